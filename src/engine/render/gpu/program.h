// Engine-private: a linked GL program with its uniform locations looked up once.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine::gpu {

class Program {
public:
    // `defines` goes right after the version line (e.g. "#define SHADOW_TAPS 4\n"). Throws with the
    // compiler's log when a stage does not compile or the program does not link.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    int Location(const char* name);
    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, Vec2 v);
    void Set(const char* name, Vec3 v);
    void Set(const char* name, Vec4 v);
    void Set(const char* name, const Mat4& m);
    void Set(const char* name, Color c) { Set(name, c.ToVec4()); }

private:
    unsigned _id = 0;
    std::unordered_map<std::string, int> _locations;
};

}  // namespace engine::gpu
