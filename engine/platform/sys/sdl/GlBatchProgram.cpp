/*
 * Builds one GLSL program out of two fixed sources and feeds its uniforms. A short header line put
 * before both sources selects the plain or the wrapping variant, so the two kinds share the rest
 * of their text. Build has to succeed first, since it finds the uniform locations the setters
 * write to. Each setter then compares its value with the last one this program received and calls
 * the driver only on a difference, which works because uniform values stay with the program while
 * another one is current.
 */
#include "engine/platform/sys/sdl/GlBatchProgram.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace sys {

namespace {

// Each source follows a first line that gives its version and says which
// kind of program it is (WRAPS_STORED 0 or 1).
const char* const kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUv;
// Row vectors, as the game's matrices are written: position times matrix.
uniform mat4 uTransform;
// Per dimension: surface size / stored size, 1 where the texture holds its
// whole surface.
uniform vec2 uStoredScale;
out vec4 vColour;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPosition, 1.0) * uTransform;
    vColour = aColour;
#if WRAPS_STORED
    vUv = aUv;
#else
    // Scaling is linear, so scaled here it reaches each fragment as the
    // stored texels' coordinate, sampled as it comes.
    vUv = aUv * uStoredScale;
#endif
}
)";

// Worked example of the wrap: a surface 1024 wide that stores 640 texels has scale 1.6, so u =
// 1.25 wraps to 0.25 and becomes 0.4, which is stored texel 256, the same as 0.25 of 1024. A
// dimension with scale 1 keeps its coordinate and is left to the sampler's repeat. In the alpha
// test, texture alpha 100/255 times vertex alpha 1/255 comes to 0.39 of 255 and is discarded, so
// it writes no depth either.
const char* const kFragmentSource = R"(
in vec4 vColour;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uColourAdd;
#if WRAPS_STORED
// Where the texture holds only the image part of its surface, a coordinate is
// first wrapped as repeating over the whole surface would wrap it, into
// [-half texel, 1 - half texel), so that filtering reads the same texels
// there: the image's, or the transparent border that stands in for the
// padding.
uniform vec2 uStoredScale;
uniform vec2 uHalfTexel;
vec2 SampledUv(vec2 uv) {
    vec2 wrapped = (uv - floor(uv + uHalfTexel)) * uStoredScale;
    return mix(uv, wrapped, notEqual(uStoredScale, vec2(1.0)));
}
#else
vec2 SampledUv(vec2 uv) { return uv; }
#endif
out vec4 fragColour;
void main() {
    vec4 t = uTextured != 0 ? texture(uTexture, SampledUv(vUv)) : vec4(1.0);
    vec3 rgb = uColourAdd != 0 ? min(t.rgb + vColour.rgb, vec3(1.0)) : t.rgb * vColour.rgb;
    float a = t.a * vColour.a;
    // The alpha test passes 8-bit alpha >= 1.
    if (a * 255.0 < 0.5) discard;
    fragColour = vec4(rgb, a);
}
)";

// Returns an empty name on failure, which Build tests for, after printing the driver's log.
GlShaderName Compile(GLenum kind, const char* header, const char* source) {
    GlShaderName shader(glCreateShader(kind));
    // The driver reads both strings as one text. The header goes first because #version must
    // precede all other code.
    const char* const parts[2] = {header, source};
    glShaderSource(shader.Get(), 2, parts, nullptr);
    glCompileShader(shader.Get());
    GLint ok = 0;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader.Get(), GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so that printing works even when the driver reports an empty
        // log.
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader.Get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        std::fprintf(stderr, "shader does not compile: %s\n", log.data());
        shader.Reset();
    }
    return shader;
}

}  // namespace

bool GlBatchProgram::Build(bool wrapsStored) {
    const char* const header = wrapsStored ? "#version 330 core\n#define WRAPS_STORED 1\n"
                                           : "#version 330 core\n#define WRAPS_STORED 0\n";
    const GlShaderName vertex = Compile(GL_VERTEX_SHADER, header, kVertexSource);
    const GlShaderName fragment = Compile(GL_FRAGMENT_SHADER, header, kFragmentSource);
    // Tested only after both compiles, so that errors in both stages are printed in one run.
    if (!vertex || !fragment) return false;
    program_ = GlProgramName(glCreateProgram());
    glAttachShader(program_.Get(), vertex.Get());
    glAttachShader(program_.Get(), fragment.Get());
    glLinkProgram(program_.Get());
    // The linked program no longer needs the shader objects; once detached, nothing in the program
    // keeps them alive.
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
    // A uniform the linked program does not use gets location -1, as uHalfTexel does in the plain
    // kind.
    transform_ = glGetUniformLocation(program_.Get(), "uTransform");
    textured_ = glGetUniformLocation(program_.Get(), "uTextured");
    colourAdd_ = glGetUniformLocation(program_.Get(), "uColourAdd");
    storedScale_ = glGetUniformLocation(program_.Get(), "uStoredScale");
    halfTexel_ = glGetUniformLocation(program_.Get(), "uHalfTexel");
    // Every texture is drawn from unit 0.
    glUseProgram(program_.Get());
    // The value is stored in the program, so setting it once is enough. glUniform writes to the
    // current program, hence the brief glUseProgram around it.
    glUniform1i(glGetUniformLocation(program_.Get(), "uTexture"), 0);
    glUseProgram(0);
    return true;
}

// Compares version numbers instead of sixteen floats. A program that sat out several matrix
// changes still holds an old version and uploads the newest matrix when it is next used.
void GlBatchProgram::SetTransform(const Matrix4& m, unsigned transformVersion) {
    if (transformVersion == transformVersion_) return;
    // Row-major storage read as rows (transpose = true): the shader then
    // multiplies the row vector by the matrix, exactly as written.
    glUniformMatrix4fv(transform_, 1, GL_TRUE, &m.m[0][0]);
    transformVersion_ = transformVersion;
}

// The remembered value starts at -1, which is neither 0 nor 1, so the first call uploads.
void GlBatchProgram::SetTextured(bool textured) {
    const int value = textured ? 1 : 0;
    if (value == uploadedTextured_) return;
    glUniform1i(textured_, value);
    uploadedTextured_ = value;
}

void GlBatchProgram::SetColourAdd(bool add) {
    const int value = add ? 1 : 0;
    if (value == uploadedColourAdd_) return;
    glUniform1i(colourAdd_, value);
    uploadedColourAdd_ = value;
}

void GlBatchProgram::SetStorage(float scaleX, float scaleY, float halfTexelX, float halfTexelY) {
    const float storage[4] = {scaleX, scaleY, halfTexelX, halfTexelY};
    // Exact float comparison is enough, since the same texture sizes give the same bits. A real
    // scale is above 0, so the initial zeros do not match.
    if (std::equal(storage, storage + 4, uploadedStorage_)) return;
    glUniform2f(storedScale_, scaleX, scaleY);
    // The plain kind has no use for it: the driver ignores location -1.
    glUniform2f(halfTexel_, halfTexelX, halfTexelY);
    std::copy_n(storage, 4, uploadedStorage_);
}

}  // namespace sys
