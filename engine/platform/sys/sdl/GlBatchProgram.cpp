/*
 * Builds the one shader program that batch and buffer draws share. Build() compiles both sources
 * through Compile(), links them, then looks up the uniform locations, which the device reads from
 * the public fields to upload its state. It needs a current OpenGL context.
 */
#include "engine/platform/sys/sdl/GlBatchProgram.h"

#include <cstdio>
#include <vector>

namespace sys {

namespace {

// The three locations must equal kAttribPosition, kAttribColour and kAttribUv, by which the device
// sets up its vertex arrays.
const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUv;
// Row vectors, as the game's matrices are written: position times matrix.
uniform mat4 uTransform;
out vec4 vColour;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPosition, 1.0) * uTransform;
    vColour = aColour;
    vUv = aUv;
}
)";

// With texture 0.7 and vertex 0.6, adding gives min(1.3, 1) = 1 and modulating gives 0.42. Alpha
// 0.0015 is 0.38 of 255 and is discarded, while 0.002 is 0.51 and stays. A discarded fragment
// writes no depth either.
const char* const kFragmentSource = R"(#version 330 core
in vec4 vColour;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uColourAdd;
out vec4 fragColour;
void main() {
    vec4 t = uTextured != 0 ? texture(uTexture, vUv) : vec4(1.0);
    vec3 rgb = uColourAdd != 0 ? min(t.rgb + vColour.rgb, vec3(1.0)) : t.rgb * vColour.rgb;
    float a = t.a * vColour.a;
    // The alpha test passes 8-bit alpha >= 1.
    if (a * 255.0 < 0.5) discard;
    fragColour = vec4(rgb, a);
}
)";

// Returns an empty name on failure, which Build() tests for.
GlShaderName Compile(GLenum kind, const char* source) {
    GlShaderName shader(glCreateShader(kind));
    glShaderSource(shader.Get(), 1, &source, nullptr);
    glCompileShader(shader.Get());
    GLint ok = 0;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader.Get(), GL_INFO_LOG_LENGTH, &length);
        // At least one zero byte, so an empty log still prints as a terminated string.
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader.Get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        std::fprintf(stderr, "shader does not compile: %s\n", log.data());
        shader.Reset();
    }
    return shader;
}

}  // namespace

bool GlBatchProgram::Build() {
    const GlShaderName vertex = Compile(GL_VERTEX_SHADER, kVertexSource);
    const GlShaderName fragment = Compile(GL_FRAGMENT_SHADER, kFragmentSource);
    if (!vertex || !fragment) return false;
    program_ = GlProgramName(glCreateProgram());
    glAttachShader(program_.Get(), vertex.Get());
    glAttachShader(program_.Get(), fragment.Get());
    glLinkProgram(program_.Get());
    // The linked program keeps its own code; once detached, the shader objects can go when the two
    // local names do.
    glDetachShader(program_.Get(), vertex.Get());
    glDetachShader(program_.Get(), fragment.Get());
    GLint ok = 0;
    glGetProgramiv(program_.Get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_.Get(), sizeof log, nullptr, log);
        std::fprintf(stderr, "shader program does not link: %s\n", log);
        program_.Reset();
        return false;
    }
    transform = glGetUniformLocation(program_.Get(), "uTransform");
    textured = glGetUniformLocation(program_.Get(), "uTextured");
    colourAdd = glGetUniformLocation(program_.Get(), "uColourAdd");
    sampler = glGetUniformLocation(program_.Get(), "uTexture");
    return true;
}

}  // namespace sys
