/*
 * Compiles GLSL text into linked GL programs and sets their uniforms. The constructor runs both
 * stages through Compile, links them and throws with the driver's log on failure, so a Program
 * that exists holds a linked id. Set finds its uniform through Location, which asks GL once per
 * name and keeps the answer. GL writes uniforms to the program in use, so Use must come before
 * Set.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace engine::gpu {

namespace {
GLuint Compile(GLenum type, std::string_view source, std::string_view defines) {
    // The version line must stay first; defines follow it.
    std::string text(source);
    // A source that opens with "#version 300 es" has its newline at 15, so the defines go in at
    // 16.
    std::size_t eol = text.find('\n');
    text.insert(eol == std::string::npos ? text.size() : eol + 1, defines);
    GLuint shader = glCreateShader(type);
    const char* src = text.c_str();
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so that the log reads as an empty string when the driver
        // reports length 0.
        std::vector<char> log(std::size_t(std::max(length, 1)));
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return shader;
}
}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragment, defines);
    } catch (...) {
        // No destructor runs for a constructor that throws, so the vertex shader is freed here.
        glDeleteShader(vs);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Attached shaders are only marked for deletion; they go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        glDeleteProgram(_id);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

Program::~Program() {
    if (_id) glDeleteProgram(_id);
}

void Program::Use() const { glUseProgram(_id); }

int Program::Location(const char* name) {
    auto it = _locations.find(name);
    if (it != _locations.end()) return it->second;
    int location = glGetUniformLocation(_id, name);
    // The -1 for an unknown name is kept too; glUniform calls ignore that location.
    _locations.emplace(name, location);
    return location;
}

void Program::Set(const char* name, int v) { glUniform1i(Location(name), v); }
void Program::Set(const char* name, float v) { glUniform1f(Location(name), v); }
void Program::Set(const char* name, Vec2 v) { glUniform2f(Location(name), v.x, v.y); }
void Program::Set(const char* name, Vec3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
void Program::Set(const char* name, Vec4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
void Program::Set(const char* name, const Mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::gpu
