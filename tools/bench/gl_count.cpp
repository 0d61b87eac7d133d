// Counts every draw call the program makes: the game's own definitions of the GL draw entry points stand in
// front of the driver's (the executable's symbols win) and hand each call on to the next definition.
#include <GLES3/gl3.h>
#include <dlfcn.h>

#include "gl_count.h"

namespace bench {
namespace {
long gDrawCalls = 0;

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

long DrawCalls() { return gDrawCalls; }

}  // namespace bench

extern "C" {

GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static auto next = bench::Next<void(GL_APIENTRY*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    ++bench::gDrawCalls;
    next(mode, first, count);
}

GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static auto next = bench::Next<void(GL_APIENTRY*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    ++bench::gDrawCalls;
    next(mode, count, type, indices);
}

GL_APICALL void GL_APIENTRY glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
    static auto next = bench::Next<void(GL_APIENTRY*)(GLenum, GLint, GLsizei, GLsizei)>("glDrawArraysInstanced");
    ++bench::gDrawCalls;
    next(mode, first, count, instances);
}

GL_APICALL void GL_APIENTRY glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices,
                                                    GLsizei instances) {
    static auto next =
        bench::Next<void(GL_APIENTRY*)(GLenum, GLsizei, GLenum, const void*, GLsizei)>("glDrawElementsInstanced");
    ++bench::gDrawCalls;
    next(mode, count, type, indices, instances);
}

GL_APICALL void GL_APIENTRY glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                                                const void* indices) {
    static auto next =
        bench::Next<void(GL_APIENTRY*)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*)>("glDrawRangeElements");
    ++bench::gDrawCalls;
    next(mode, start, end, count, type, indices);
}
}
