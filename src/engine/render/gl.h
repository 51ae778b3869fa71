// OpenGL ES objects that free themselves, for the modules that draw. None may outlive the context.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/math.h"

namespace Engine::Gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &id); }
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// The version line and high precision are put before both sources, then `prelude`. Throws the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    Program(Program&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }  // which passes over 0

    void Use() const { glUseProgram(id); }

    // The program must be in use. A uniform that it lacks is passed over.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const Vec4> values) const;

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id;
};

/// Binds the buffer and replaces its content.
template <class Items>
void Upload(GLenum target, const Buffer& buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

/// Describes the bound array buffer to the bound vertex array: records of nothing but floats, with `widths` of them for
/// each attribute from `firstLocation` on, starting at record `firstRecord`. A divisor of 1 advances once an instance.
void SetFloatAttributes(std::initializer_list<int> widths, GLuint firstLocation = 0, GLuint divisor = 0,
                        size_t firstRecord = 0);

/// Binds the texture, and gives it linear filtering, clamped edges and one level of undefined texels.
void Allocate(const Texture& texture, GLenum internalFormat, Vec2i size);

/// Whether the driver draws on the processor, without a GPU. Asks the context current at the first call.
bool DrawsOnProcessor();
/// Whether the driver works out a derivative for each row and each column of a square of two by two pixels apart, as
/// llvmpipe does, rather than one for the whole square.
bool DerivesByRowAndColumn();

}  // namespace Engine::Gl
