// The renderer's hot path: 10,000 textured quads a frame through DrawQuad,
// with one texture and with two alternating ones,
//   - on the headless backend (the renderer's own CPU cost per quad),
//   - on OpenGL offscreen (Mesa's software rasteriser),
//   - beside a plain OpenGL loop drawing the same vertices in the fewest
//     calls: one upload and one draw (or one draw per quad where the texture
//     alternates), the limit on this machine.
// Every OpenGL frame ends with glFinish, so the drawing itself is timed.
// Run from a Release build: bench_render_quads --benchmark_filter=...
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "../support/GlTestBackend.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/render/ScreenProjection.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"

namespace {

// Four vertices a quad make 40,000, so the highest index, 39,999, fits the plain loop's 16-bit
// indices. Beyond 16,384 quads the cast to uint16_t would wrap and draw the wrong vertices.
constexpr int kQuads = 10000;

// The quads run 125 to a row, 8 apart, in 80 rows, 9 apart; the last, i = 9,999, starts at (992,
// 711) and ends at (998, 717). At 6 x 6 no two overlap.
std::vector<QuadRecord> MakeQuads(TextureHandle a, TextureHandle b) {
    std::vector<QuadRecord> quads(kQuads);
    for (int i = 0; i < kQuads; ++i) {
        // 6 x 6 sprites on a grid covering the logical screen
        const float x = static_cast<float>(i % 125) * 8.0f, y = static_cast<float>(i / 125) * 9.0f;
        QuadRecord& q = quads[static_cast<size_t>(i)];
        q.v[0] = {x, y, 0, 0xFFFFFFFF, 0, 0};
        q.v[1] = {x + 6, y, 0, 0xFFFFFFFF, 1, 0};
        q.v[2] = {x + 6, y + 6, 0, 0xFFFFFFFF, 1, 1};
        q.v[3] = {x, y + 6, 0, 0xFFFFFFFF, 0, 1};
        // With b given, odd quads take it, so the texture changes at every quad in draw order; a
        // null b leaves a on all of them.
        q.texture = (b && (i & 1)) ? b : a;
        q.blend = DRUX_BLENDBIT_ALPHABLEND;
    }
    return quads;
}

// One platform at a time: the engine has a single instance.
class Platform {
public:
    // The backend and the fullscreen state are set before OpenPlatform. A failed opening only
    // leaves ok_ false, so callers must ask Ok() before they draw or create textures.
    explicit Platform(bool gl) {
        drux_ = static_cast<DRUX_Impl*>(AcquireDrux(1));
        if (gl) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            drux_->UseBackend(std::make_unique<test::GlTestBackend>(1024, 768));
        } else {
            auto headless = sys::CreateHeadlessBackend();
            // The plain pointer is taken before the move, which hands ownership to UseBackend.
            headless_ = headless.get();
            drux_->UseBackend(std::move(headless));
        }
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        ok_ = drux_->OpenPlatform();
        if (ok_ && headless_) headless_->Recorder()->KeepVertices(false);
    }
    ~Platform() {
        if (drux_->HasWindow()) drux_->ClosePlatform();
        drux_->DropRef();
    }
    bool Ok() const { return ok_; }
    c_DRUX& Api() { return *drux_; }
    void EndOfFrame() {
        if (headless_) headless_->Recorder()->ForgetRecord();
        else glFinish();
    }

    // The 256 writes cover the 16 x 16 texels as one unbroken run, so a different size needs both
    // numbers changed. A null lock skips the filling.
    TextureHandle Texture(uint32_t colour) {
        const TextureHandle t = drux_->CreateBlankTexture(16, 16);
        uint32_t* p = drux_->LockTexturePixels(t, false, 0, 0, 0, 0);
        for (int i = 0; p && i < 256; ++i) p[i] = colour;
        drux_->UnlockTexturePixels(t);
        return t;
    }

private:
    DRUX_Impl* drux_;
    sys::HeadlessBackend* headless_ = nullptr;
    bool ok_ = false;
};

// Opening the platform, filling the textures and building the quads happen before the loop, so
// only the frame from BeginDraw to EndOfFrame is timed.
void DrawFrames(benchmark::State& state, bool gl) {
    Platform platform(gl);
    if (!platform.Ok()) {
        state.SkipWithError("the platform did not open");
        return;
    }
    const bool alternate = state.range(0) == 2;
    const TextureHandle a = platform.Texture(0xFFFF8040), b = alternate ? platform.Texture(0xFF4080FF) : nullptr;
    const std::vector<QuadRecord> quads = MakeQuads(a, b);
    c_DRUX& api = platform.Api();
    for (auto _ : state) {
        api.BeginDraw(nullptr);
        api.ClearTarget(0xFF000000);
        for (const QuadRecord& q : quads) api.DrawQuad(&q);
        api.EndDraw();
        platform.EndOfFrame();
    }
    // Counts quads rather than frames: a frame of 2,000 microseconds would report 5 million items
    // a second, or 200 ns a quad.
    state.SetItemsProcessed(state.iterations() * kQuads);
}

void BM_HeadlessQuads(benchmark::State& state) { DrawFrames(state, false); }
void BM_GlQuads(benchmark::State& state) { DrawFrames(state, true); }

// --- the plain OpenGL loop --------------------------------------------------

GLuint Compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

// The platform serves only to bring up an OpenGL context; the drawing goes past the engine. It is
// declared first, so it is destroyed after the OpenGL objects below are deleted.
void BM_GlPlainQuads(benchmark::State& state) {
    Platform platform(true);
    if (!platform.Ok()) {
        state.SkipWithError("the platform did not open");
        return;
    }
    const bool alternate = state.range(0) == 2;
    const std::vector<QuadRecord> quads = MakeQuads(nullptr, nullptr);
    std::vector<VertexRecord> vertices;
    vertices.reserve(4 * kQuads);
    for (const QuadRecord& q : quads) vertices.insert(vertices.end(), q.v, q.v + 4);
    std::vector<uint16_t> indices;
    for (int q = 0; q < kQuads; ++q) {
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6, 6, 7,
        // 4.
        for (int k : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint16_t>(4 * q + k));
    }

    // The same vertex layout and fragment work as the renderer's shader pair.
    const GLuint vs = Compile(GL_VERTEX_SHADER, R"(#version 330 core
layout(location = 0) in vec3 p; layout(location = 1) in vec4 c; layout(location = 2) in vec2 uv;
uniform mat4 m; out vec4 vc; out vec2 vuv;
void main() { gl_Position = vec4(p, 1.0) * m; vc = c; vuv = uv; })");
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, R"(#version 330 core
in vec4 vc; in vec2 vuv; uniform sampler2D t; out vec4 o;
void main() { vec4 x = texture(t, vuv) * vc; if (x.a * 255.0 < 0.5) discard; o = x; })");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLuint vao = 0, vbo = 0, ibo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
    glEnableVertexAttribArray(1);
    // Position takes 12 bytes, colour 4 and texture coordinates 8, which makes the stride of 24.
    // GL_BGRA matches a 0xAARRGGBB word, whose bytes lie as B, G, R, A on a little-endian machine.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 24, reinterpret_cast<const void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<const void*>(16));
    // This binding is stored in the vertex array object, so it has to be made while vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glUseProgram(program);
    // With row vectors this gives z' = 2z - w: at w = 1 depth 0 becomes -1 and depth 1 becomes 1,
    // OpenGL's clip range.
    const Matrix4 depthToGl = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, -1, 1}}};
    const Matrix4 m = MatrixMultiply(LetterboxProjection(1024, 768), depthToGl);
    // GL_TRUE transposes the row-major matrix on upload, which fits the shader's
    // vector-times-matrix order; the uniform goes to the program made current above.
    glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_TRUE, &m.m[0][0]);
    // Textures of its own, of the same size and format as the renderer's.
    GLuint names[2] = {0, 0};
    glGenTextures(2, names);
    for (int i = 0; i < 2; ++i) {
        const std::vector<uint32_t> texels(256, i ? 0xFF4080FFu : 0xFFFF8040u);
        glBindTexture(GL_TEXTURE_2D, names[i]);
        // Only level 0 is supplied and the default minifying filter reads mipmaps, so without this
        // limit the texture would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 16, 16, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    }
    glBindVertexArray(vao);
    glUseProgram(program);
    glViewport(0, 0, 1024, 768);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);

    const GLsizeiptr bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(VertexRecord));
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data(), GL_STREAM_DRAW);
        if (!alternate) {
            glBindTexture(GL_TEXTURE_2D, names[0]);
            glDrawElements(GL_TRIANGLES, 6 * kQuads, GL_UNSIGNED_SHORT, nullptr);
        } else {
            for (int q = 0; q < kQuads; ++q) {
                glBindTexture(GL_TEXTURE_2D, names[q & 1]);
                // The offset is in bytes: six indices of 2 bytes are 12 a quad, so quad 3 starts
                // at byte 36.
                glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(static_cast<intptr_t>(12 * q)));
            }
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
    glDeleteTextures(2, names);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
}

}  // namespace

BENCHMARK(BM_HeadlessQuads)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// Timed by the wall clock, as rasterising done on other threads would not show in this thread's
// CPU time.
BENCHMARK(BM_GlQuads)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GlPlainQuads)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();
