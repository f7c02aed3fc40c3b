#pragma once

#include <string>

namespace Zarno {

// A linked GLSL ES 3.00 program. Needs a current GL context for every call.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the compiler's log in `error`.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
    unsigned id() const { return id_; }
    // The uniform's location, -1 when the program has none by that name (the GL then ignores sets).
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

}  // namespace Zarno
