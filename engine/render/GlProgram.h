#pragma once
#include <string>

namespace engine {

// A linked vertex + fragment shader program. Needs a current OpenGL 3.3 context.
class GlProgram {
public:
    GlProgram() = default;
    // Throws std::runtime_error with the compiler's log, naming `what`.
    GlProgram(const std::string& what, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return id_; }
    int Uniform(const char* name) const;  // -1 when the program has none of that name
    void Use() const;

private:
    unsigned id_ = 0;
};

}  // namespace engine
