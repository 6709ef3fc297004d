#include "engine/platform/sys/sdl/GlBatchProgram.h"

#include <cstdio>
#include <vector>

namespace sys {

namespace {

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

const char* const kFragmentSource = R"(#version 330 core
in vec4 vColour;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uColourAdd;
// Per dimension: surface size / stored size where the texture holds only the
// image part of its surface (0 where it holds the whole), and half a texel of
// the surface. Such a coordinate is first wrapped as repeating over the whole
// surface would wrap it, into [-half texel, 1 - half texel), so that filtering
// reads the same texels there: the image's, or the transparent border that
// stands in for the padding.
uniform vec2 uStoredScale;
uniform vec2 uHalfTexel;
out vec4 fragColour;
vec2 StoredUv(vec2 uv) {
    vec2 wrapped = (uv - floor(uv + uHalfTexel)) * uStoredScale;
    return vec2(uStoredScale.x != 0.0 ? wrapped.x : uv.x, uStoredScale.y != 0.0 ? wrapped.y : uv.y);
}
void main() {
    vec4 t = uTextured != 0 ? texture(uTexture, StoredUv(vUv)) : vec4(1.0);
    vec3 rgb = uColourAdd != 0 ? min(t.rgb + vColour.rgb, vec3(1.0)) : t.rgb * vColour.rgb;
    float a = t.a * vColour.a;
    // The alpha test passes 8-bit alpha >= 1.
    if (a * 255.0 < 0.5) discard;
    fragColour = vec4(rgb, a);
}
)";

GlShaderName Compile(GLenum kind, const char* source) {
    GlShaderName shader(glCreateShader(kind));
    glShaderSource(shader.Get(), 1, &source, nullptr);
    glCompileShader(shader.Get());
    GLint ok = 0;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader.Get(), GL_INFO_LOG_LENGTH, &length);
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
    storedScale = glGetUniformLocation(program_.Get(), "uStoredScale");
    halfTexel = glGetUniformLocation(program_.Get(), "uHalfTexel");
    return true;
}

}  // namespace sys
