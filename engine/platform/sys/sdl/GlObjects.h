// Owning wrappers for OpenGL object names: each deletes its object when it
// goes, and moves but never copies. They must go while their context is
// current; the device that made them outlives them.
#pragma once

#include <epoxy/gl.h>

#include <SDL.h>

#include <utility>

namespace sys {

// Holds one object name, with 0 meaning empty. What to call for deletion comes from Deleter, a
// stateless functor made on the spot, so a wrapper stores nothing but the GLuint. Different
// deleters also make different types: a buffer name cannot be moved into a texture name.
template <typename Deleter>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint id) : id_(id) {}
    ~GlName() { Reset(); }
    GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        // Without this check a self-move would delete the object and leave the name at 0.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint Get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Can be repeated: the first call deletes and zeroes the name, later ones find 0 and do
    // nothing.
    void Reset() {
        if (id_) Deleter{}(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

// Kinds made by glGen* are deleted through a count and an array; the address of the by-value
// parameter serves as an array of one.
struct GlTextureDeleter {
    void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
struct GlBufferDeleter {
    void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct GlVertexArrayDeleter {
    void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct GlFramebufferDeleter {
    void operator()(GLuint id) const { glDeleteFramebuffers(1, &id); }
};
struct GlRenderbufferDeleter {
    void operator()(GLuint id) const { glDeleteRenderbuffers(1, &id); }
};
struct GlSamplerDeleter {
    void operator()(GLuint id) const { glDeleteSamplers(1, &id); }
};
// GL only flags a shader that is still attached to a program and deletes it once detached, so this
// name may go right after linking.
struct GlShaderDeleter {
    void operator()(GLuint id) const { glDeleteShader(id); }
};
struct GlProgramDeleter {
    void operator()(GLuint id) const { glDeleteProgram(id); }
};

using GlTextureName = GlName<GlTextureDeleter>;
using GlBufferName = GlName<GlBufferDeleter>;
using GlVertexArrayName = GlName<GlVertexArrayDeleter>;
using GlFramebufferName = GlName<GlFramebufferDeleter>;
using GlRenderbufferName = GlName<GlRenderbufferDeleter>;
using GlSamplerName = GlName<GlSamplerDeleter>;
using GlShaderName = GlName<GlShaderDeleter>;
using GlProgramName = GlName<GlProgramDeleter>;

// Makes one object through its glGen* entry point.
template <typename Name>
Name MakeGlName(void (*generate)(GLsizei, GLuint*)) {
    // Starts at 0, so a call that writes no name yields an empty wrapper, which tests false.
    GLuint id = 0;
    generate(1, &id);
    return Name(id);
}
inline GlTextureName MakeGlTexture() { return MakeGlName<GlTextureName>(glGenTextures); }
inline GlBufferName MakeGlBuffer() { return MakeGlName<GlBufferName>(glGenBuffers); }
inline GlVertexArrayName MakeGlVertexArray() { return MakeGlName<GlVertexArrayName>(glGenVertexArrays); }
inline GlFramebufferName MakeGlFramebuffer() { return MakeGlName<GlFramebufferName>(glGenFramebuffers); }
inline GlRenderbufferName MakeGlRenderbuffer() { return MakeGlName<GlRenderbufferName>(glGenRenderbuffers); }
inline GlSamplerName MakeGlSampler() { return MakeGlName<GlSamplerName>(glGenSamplers); }

// The context of one window; deleted last, after every object made in it.
class GlContext {
public:
    GlContext() = default;
    explicit GlContext(SDL_GLContext context) : context_(context) {}
    // Members are destroyed in reverse order, so an owner that keeps GL names beside its context
    // must declare the context first.
    ~GlContext() {
        if (context_) SDL_GL_DeleteContext(context_);
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    SDL_GLContext Get() const { return context_; }

private:
    SDL_GLContext context_ = nullptr;
};

}  // namespace sys
