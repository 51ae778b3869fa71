/*
 * Builds shader programs, describes vertex records, allocates textures and recognises drivers that
 * draw on the processor. Program's constructor attaches both stages through Attach and judges them
 * by the link result alone, as a stage that did not compile cannot link. The driver questions
 * share one lower-case name, read once and kept for the whole run.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

/// Returns the compiler's log when it fails.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL wants the version first, so the prelude can only follow it. The copy also ends in a
    // null, which a string_view does not promise.
    const std::string text = std::string("#version 300 es\nprecision highp float;\n").append(prelude).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : id(glCreateProgram()) {
    std::string problems = Attach(id, GL_VERTEX_SHADER, prelude, vertexSource);
    problems += Attach(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[2048] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // after its log has been read.
    glDeleteProgram(id);
    throw std::runtime_error("A shader does not compile: " + problems + log);
}

void Program::Set(const char* name, std::span<const Vec4> values) const {
    // front() needs at least one element, so an empty span sets nothing.
    if (!values.empty()) glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void SetFloatAttributes(std::initializer_list<int> widths, GLuint firstLocation, GLuint divisor, size_t firstRecord) {
    const size_t stride = std::accumulate(widths.begin(), widths.end(), 0) * sizeof(float);
    // For widths {3, 2} the stride is 20 bytes. With firstRecord 2 the first attribute starts at
    // byte 40 and the second at 52.
    size_t offset = firstRecord * stride;
    GLuint location = firstLocation;
    for (const int width : widths) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              // GL takes an offset into the bound buffer as a pointer.
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        glVertexAttribDivisor(location++, divisor);
        offset += width * sizeof(float);
    }
}

void Allocate(const Texture& texture, GLenum internalFormat, Vec2i size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: another size needs a new texture, not a second call.
    glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

namespace {

/// The driver's name in lower case, read from the context current at the first call.
const std::string& Renderer() {
    static const std::string renderer = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // Null when no context is current; the empty name is then kept, and both questions below
        // answer false from then on.
        std::string lower = name ? name : "";
        // The lambda takes unsigned char because tolower is undefined for negative values.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower;
    }();
    return renderer;
}

}  // namespace

bool DrawsOnProcessor() {
    static const bool onProcessor =
        std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                            [](const char* kind) { return Renderer().find(kind) != std::string::npos; });
    return onProcessor;
}

bool DerivesByRowAndColumn() { return Renderer().find("llvmpipe") != std::string::npos; }

}  // namespace Engine::Gl
