/*
 * Draws the renderer's batches and buffers through OpenGL 3.3 core in an SDL window, while callers
 * keep top-left rectangles and 0..w clip depth. Some state setters go straight to the driver and
 * others are remembered until a draw brings the vertex array, program and uniforms up to date.
 * Textures may be stored without their padding, which the sampler, the choice of program and the
 * storage uniforms hide together. Helpers that bind a texture or framebuffer to work on it restore
 * the drawing one afterwards, because the cached state is taken to match the driver.
 */
#include "engine/platform/sys/sdl/GlDevice.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/platform/sys/sdl/GlBatchProgram.h"
#include "engine/platform/sys/sdl/GlObjects.h"

namespace sys {

namespace {

// The inherited width and height are the surface callers address; storedW and storedH are what the
// driver holds. A 640 x 480 image on a 1024 x 512 surface is stored as 640 x 480 and is padded in
// both dimensions.
struct GlTexture final : GpuTexture {
    GlTextureName name;
    // Kept because StoreWholeSurface and WriteCompressed specify the image again and must name the
    // same format.
    GLenum internalFormat = GL_RGBA8;
    // What the texture object holds: the whole surface, or only the image in
    // its top-left corner when the rest is padding (see CreateImageTexture).
    int storedW = 0, storedH = 0;
    bool PaddedX() const { return storedW < width; }
    bool PaddedY() const { return storedH < height; }
    // What a read of the padding gives: transparent black, which a texture
    // without alpha reads as opaque black.
    uint32_t PaddingTexel() const { return internalFormat == GL_RGB8 ? 0xFF000000u : 0u; }
};

// Owns its texture; the inherited colour pointer refers to that texture and is valid only while
// the target lives. depthBuffer stays empty for a target made without depth.
struct GlTarget final : GpuTarget {
    GlFramebufferName fbo;
    GlRenderbufferName depthBuffer;
    std::unique_ptr<GlTexture> texture;
};

struct GlBuffer final : GpuBuffer {
    GlBufferName name;
};

// Whether sampling the stored texels alone reads, for every coordinate of
// these vertices, what the whole surface would: where the texture is stored
// short of its surface, within [-half texel, 1 - half texel] of the surface.
// There filtering meets the image's texels and the padding's (the sampler's
// transparent border) as the surface's first repeat does; a coordinate past
// it can reach the image's texels of the next repeat. Interpolation keeps a
// primitive's coordinates between its vertices'.
bool StaysInFirstRepeat(const GlTexture& t, const VertexRecord* vertices, int count) {
    const bool paddedX = t.PaddedX(), paddedY = t.PaddedY();
    // Whole textures leave here without a look at the vertices, so only padded ones pay for the
    // scan.
    if (!paddedX && !paddedY) return true;
    const float halfX = 0.5f / float(t.width), halfY = 0.5f / float(t.height);
    // For a width of 1024 the range is about -0.00049 to 0.99951. At u = 1 exactly, linear
    // filtering would blend texels 1023 and 0 equally, and texel 0 would be missing past the
    // stored image. A NaN fails the comparison and so selects the wrapping program.
    const auto within = [](float c, float half) { return c >= -half && c <= 1.0f - half; };
    for (int i = 0; i < count; ++i) {
        if (paddedX && !within(vertices[i].u, halfX)) return false;
        if (paddedY && !within(vertices[i].v, halfY)) return false;
    }
    return true;
}

// GL_RGB8 makes sampling return alpha 1 whatever the top byte of the texel word holds. Dxt1 takes
// the RGBA variant, so that its transparent texels stay transparent.
GLenum InternalFormat(TexelFormat format) {
    switch (format) {
        case TexelFormat::Xrgb8: return GL_RGB8;
        case TexelFormat::Dxt1: return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
        case TexelFormat::Dxt3: return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
        case TexelFormat::Dxt5: return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
        default: return GL_RGBA8;
    }
}

// IndexedQuads would fall to the default as well, but DrawBatch handles it before asking for a
// mode.
GLenum Mode(GpuPrimitive primitive) {
    switch (primitive) {
        case GpuPrimitive::Points: return GL_POINTS;
        case GpuPrimitive::Lines: return GL_LINES;
        case GpuPrimitive::LineStrip: return GL_LINE_STRIP;
        case GpuPrimitive::TriangleStrip: return GL_TRIANGLE_STRIP;
        case GpuPrimitive::TriangleFan: return GL_TRIANGLE_FAN;
        default: return GL_TRIANGLES;
    }
}

// The driver keeps an error flag until it is read. Emptying the flags before a group of calls
// makes the glGetError after it report on that group alone.
void ClearErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Direct3D-style clip space has depth 0..w; OpenGL's is -w..w. Appending
// this maps one onto the other, so window depth stays z / 1000 either way.
const Matrix4 kDepthToGl = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, -1, 1}}};
// OpenGL keeps framebuffer objects bottom-up. Drawing into them upside down
// puts the logical top row first in memory, where texture coordinate v = 0
// reads it back, so a target's texture is drawn the right way up.
const Matrix4 kFlipY = {{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

// Needs its context current for each driver call; Init makes it so. The members are destroyed in
// reverse order of declaration, so the textures, buffers and programs declared after context_ go
// while the context still exists.
class GlDevice final : public GpuDevice {
public:
    GlDevice(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~GlDevice() override = default;

    bool Init();

    int MaxTextureSize() const override { return maxTextureSize_; }
    bool SupportsCompressed() const override { return compressed_; }
    bool ScreenHasDepth() const override { return screenDepth_; }
    void SetScreenSize(int w, int h) override;

    std::unique_ptr<GpuTexture> CreateTexture(int w, int h, TexelFormat format, int levels,
                                              const uint32_t* texels) override;
    std::unique_ptr<GpuTexture> CreateImageTexture(int w, int h, TexelFormat format, int imageW, int imageH,
                                                   const uint32_t* texels) override;
    void WriteTexels(GpuTexture& texture, int x, int y, int w, int h, const uint32_t* texels, int pitch) override;
    void WriteCompressed(GpuTexture& texture, int level, const uint8_t* blocks, size_t bytes) override;
    void GenerateMipmaps(GpuTexture& texture) override;
    bool ReadTexels(const GpuTexture& texture, uint32_t* out) override;

    std::unique_ptr<GpuTarget> CreateTarget(int w, int h, bool depth) override;
    void BindTarget(GpuTarget* target) override;

    void SetAlphaBlend(bool inverseSourceAlpha) override;
    void SetColourAdd(bool add) override;
    void SetDepthWrite(bool on) override;
    void SetDepthTest(bool on) override;
    void SetLinearFilter(bool linear) override;
    // The shaders have no ambient term, so the colour changes nothing here.
    void SetAmbient(uint32_t) override {}
    void BindTexture(GpuTexture* texture) override;
    void SetTransform(GpuTransform which, const Matrix4& m) override;
    void SetViewport(const GpuRect& rect) override;

    void SetQuadIndices(const uint16_t* indices, int count) override;
    void DrawBatch(GpuPrimitive primitive, const VertexRecord* vertices, int vertexCount, int primitives) override;
    std::unique_ptr<GpuBuffer> CreateBuffer(bool index, size_t bytes, bool dynamic) override;
    void WriteBuffer(GpuBuffer& buffer, const void* data, size_t bytes) override;
    void DrawBuffer(GpuPrimitive primitive, GpuBuffer& vertices, const VertexLayout& layout, int vertexCount,
                    int primitives) override;

    void Clear(const GpuRect* rect, bool colour, uint32_t argb, bool depth, float z, bool stencil) override;
    bool ReadScreen(const GpuRect& rect, uint32_t* out) override;
    // The back buffer's contents are undefined after the swap, so a ReadScreen of this frame has
    // to come before it.
    void Present() override { SDL_GL_SwapWindow(window_); }
    // SDL returns 0 on success; an interval the driver refuses gives false.
    bool SetSwapInterval(int interval) override { return SDL_GL_SetSwapInterval(interval) == 0; }

private:
    int TargetHeight() const { return target_ ? target_->height : screenH_; }
    // A top-left rectangle of the bound target in OpenGL's window coordinates.
    GpuRect ToGl(const GpuRect& r) const { return {r.x, target_ ? r.y : TargetHeight() - r.y - r.h, r.w, r.h}; }
    void ApplyViewport();
    void UseVertexArray(GLuint vao);
    // Makes the plain or the wrapping program current with this draw's
    // transform, texture storage and colour operation.
    void UseProgram(bool wrapsStored);
    void RebindDrawnTexture() const;
    void RebindTarget() const;
    // A texture object of w x h that stores its top-left storedW x storedH
    // texels (texels, or zeros when null; nothing yet for a compressed one).
    std::unique_ptr<GlTexture> MakeTexture(int w, int h, TexelFormat format, int levels, int storedW, int storedH,
                                           const uint32_t* texels);
    // The sampler for how the texture is stored.
    void UseSamplerOf(const GlTexture* texture);
    // The stored texels of level 0, imageW x imageH words.
    std::vector<uint32_t> ReadStored(const GlTexture& texture) const;
    // From then on the texture object holds its whole surface.
    void StoreWholeSurface(GlTexture& texture);

    // Not owned: the window has to outlive the device.
    SDL_Window* window_;
    GlContext context_;  // deleted last
    // Each one remembers its own uploaded uniforms, so switching between them does not force
    // uploads of unchanged values.
    GlBatchProgram plainProgram_, wrappingProgram_;
    // Null until the first draw, which agrees with Build leaving no program current.
    GlBatchProgram* program_ = nullptr;  // the current one
    // batchVao_ gets its vertex layout once, in Init; bufferVao_ is given the layout of the buffer
    // at hand on each DrawBuffer.
    GlVertexArrayName batchVao_, bufferVao_;
    GlBufferName batchVbo_, quadIbo_;
    // One sampler per kind of padding, indexed by PaddedX | PaddedY << 1: a
    // dimension stored short of its surface reads the transparent border
    // past the image instead of repeating.
    GlSamplerName samplers_[4];
    // -1 matches no kind, so the first UseSamplerOf really binds.
    int boundSampler_ = -1;

    int maxTextureSize_ = 0;
    bool compressed_ = false;
    bool screenDepth_ = false;
    int screenW_ = 0, screenH_ = 0;

    // Borrowed, null for the screen. It also decides whether y is flipped in the matrix or in the
    // rectangles.
    GlTarget* target_ = nullptr;
    GpuRect viewport_;
    // Borrowed, and read again at each draw and rebind, so a bound texture has to stay alive until
    // another one, or null, is bound.
    const GlTexture* texture_ = nullptr;
    // Mirrors the driver's vertex array binding; a glBindVertexArray that does not update it would
    // make UseVertexArray skip a needed bind.
    GLuint vao_ = 0;
    // Starts as the driver's default does. Clears force the mask on and need this value to put it
    // back.
    bool depthWrite_ = true;
    bool colourAdd_ = false;
    Matrix4 transforms_[3];
    bool transformDirty_ = true;
    // World x view x projection as the programs take it, and which of its
    // values that is: each program uploads it when it has an older one.
    Matrix4 transform_;
    // Incremented before the first upload, so programs see 1 first; their own 0 means nothing
    // uploaded.
    unsigned transformVersion_ = 0;
};

// False leaves the device half set up, and the caller must drop it. The context has to be current
// before anything else here runs, and the samplers have to exist before one is bound or filtered.
bool GlDevice::Init() {
    if (!context_.Get() || SDL_GL_MakeCurrent(window_, context_.Get()) != 0) return false;
    // epoxy gives the version as major * 10 + minor, so 33 is 3.3, the first with sampler objects
    // in core.
    if (epoxy_gl_version() < 33) return false;
    if (!plainProgram_.Build(false) || !wrappingProgram_.Build(true)) return false;
    ClearErrors();

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    compressed_ = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    // Reading the error here also clears it, so a screen without depth, on which the query may
    // fail, does not fail the check at the end of Init.
    screenDepth_ = glGetError() == GL_NO_ERROR && depthBits > 0;
    // The size in pixels, which on high-density displays can exceed the window's size.
    SDL_GL_GetDrawableSize(window_, &screenW_, &screenH_);
    viewport_ = {0, 0, screenW_, screenH_};

    for (Matrix4& m : transforms_) m = MatrixIdentity();
    // Unit 0 is the only unit used, by texture binds, by glBindSampler and by the shaders' sampler
    // uniform.
    glActiveTexture(GL_TEXTURE0);

    const GLfloat transparent[4] = {0, 0, 0, 0};
    // Bit 0 stands for x and bit 1 for y: kind 1 has a border in x and still repeats in y, kind 0
    // repeats in both. The border has alpha 0, but a texture without alpha still samples as
    // opaque, which agrees with PaddingTexel.
    for (int kind = 0; kind < 4; ++kind) {
        samplers_[kind] = MakeGlSampler();
        const GLuint sampler = samplers_[kind].Get();
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, (kind & 1) ? GL_CLAMP_TO_BORDER : GL_REPEAT);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, (kind & 2) ? GL_CLAMP_TO_BORDER : GL_REPEAT);
        glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, transparent);
    }
    UseSamplerOf(nullptr);
    // Writes to all four samplers, so it has to follow the loop that makes them.
    SetLinearFilter(true);

    // The batch: one buffer refilled at each flush, the vertex laid out as the
    // game writes it (24 bytes: xyz, 0xAARRGGBB, uv).
    batchVao_ = MakeGlVertexArray();
    batchVbo_ = MakeGlBuffer();
    quadIbo_ = MakeGlBuffer();
    glBindVertexArray(batchVao_.Get());
    vao_ = batchVao_.Get();
    // glVertexAttribPointer records the buffer bound at that moment, so this bind has to precede
    // the attribute calls. DrawBatch later refills the same buffer, and the layout stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_.Get());
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(VertexRecord), nullptr);
    glEnableVertexAttribArray(kAttribColour);
    // GL_BGRA as the size reads the little-endian 0xAARRGGBB word as r, g, b, a.
    glVertexAttribPointer(kAttribColour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(VertexRecord),
                          reinterpret_cast<const void*>(offsetof(VertexRecord, colour)));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, sizeof(VertexRecord),
                          reinterpret_cast<const void*>(offsetof(VertexRecord, u)));
    // The index buffer binding belongs to the vertex array, so it is made while batchVao_ is bound
    // and comes back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_.Get());
    bufferVao_ = MakeGlVertexArray();

    // Blending stays on for good; SetAlphaBlend changes only the destination factor.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);  // the other API's default, on which the game's depth use relies
    // The vertical flip for targets reverses the winding of triangles, so culling by winding would
    // treat targets and the screen differently.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return glGetError() == GL_NO_ERROR;
}

void GlDevice::SetScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
    // With a target bound only the size is stored; BindTarget(nullptr) applies it later.
    if (!target_) {
        viewport_ = {0, 0, w, h};
        ApplyViewport();
    }
}

void GlDevice::ApplyViewport() {
    // On a screen 600 high, a viewport at y = 0 with height 100 goes to y = 500. In a target y
    // passes through unchanged, because its contents are drawn upside down.
    const GpuRect r = ToGl(viewport_);
    glViewport(r.x, r.y, r.w, r.h);
}

// Creating, writing and reading textures all bind to the unit that draws use. Without this call
// afterwards the next draw would sample the texture last worked on.
void GlDevice::RebindDrawnTexture() const { glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->name.Get() : 0); }

void GlDevice::RebindTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, target_ ? target_->fbo.Get() : 0); }

void GlDevice::UseSamplerOf(const GlTexture* texture) {
    // No texture counts as kind 0; the shader does not sample then, so the choice has no visible
    // effect.
    const int kind = texture ? (texture->PaddedX() ? 1 : 0) | (texture->PaddedY() ? 2 : 0) : 0;
    if (kind != boundSampler_) {
        glBindSampler(0, samplers_[kind].Get());
        boundSampler_ = kind;
    }
}

std::unique_ptr<GpuTexture> GlDevice::CreateTexture(int w, int h, TexelFormat format, int levels,
                                                    const uint32_t* texels) {
    return MakeTexture(w, h, format, levels, w, h, texels);
}

std::unique_ptr<GpuTexture> GlDevice::CreateImageTexture(int w, int h, TexelFormat format, int imageW, int imageH,
                                                         const uint32_t* texels) {
    // An image that fills its surface has no padding to leave out and takes the ordinary path.
    // Otherwise texels holds imageW x imageH words with no gap between rows.
    if (imageW >= w && imageH >= h) return CreateTexture(w, h, format, 1, texels);
    return MakeTexture(w, h, format, 1, imageW, imageH, texels);
}

// Returns null when the driver reports an error, such as a size it cannot take or too little
// memory; the half-made texture is then released with t.
std::unique_ptr<GlTexture> GlDevice::MakeTexture(int w, int h, TexelFormat format, int levels, int storedW,
                                                 int storedH, const uint32_t* texels) {
    auto t = std::make_unique<GlTexture>();
    t->width = w;
    t->height = h;
    t->levels = levels;
    t->format = format;
    t->internalFormat = InternalFormat(format);
    t->storedW = storedW;
    t->storedH = storedH;
    t->name = MakeGlTexture();
    ClearErrors();
    glBindTexture(GL_TEXTURE_2D, t->name.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Without this limit the driver expects a full mipmap chain, and a texture with fewer levels
    // would be incomplete under the samplers' mipmap filters.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    if (!IsCompressed(format)) {
        std::vector<uint32_t> zeros;
        // A null pointer would leave the contents undefined, so zeros are uploaded explicitly.
        // Compressed textures get their storage level by level from WriteCompressed.
        if (!texels) zeros.assign(static_cast<size_t>(storedW) * storedH, 0u);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(t->internalFormat), storedW, storedH, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, texels ? texels : zeros.data());
    }
    // Done before the error test, so that the failing path restores the binding too.
    RebindDrawnTexture();
    if (glGetError() != GL_NO_ERROR) return nullptr;
    return t;
}

std::vector<uint32_t> GlDevice::ReadStored(const GlTexture& texture) const {
    // glGetTexImage writes the whole level, so the room must follow the stored size and not the
    // surface size.
    std::vector<uint32_t> texels(static_cast<size_t>(texture.storedW) * texture.storedH);
    glBindTexture(GL_TEXTURE_2D, texture.name.Get());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    RebindDrawnTexture();
    return texels;
}

// Reads the image back, lays it in the top-left corner of a padding-filled surface and uploads
// that under the same texture name, so pointers to the texture stay good. With 640 stored of 1024,
// row 1 moves from word 640 to word 1024. The read-back is slow, but happens once per texture, as
// the sizes are equal afterwards.
void GlDevice::StoreWholeSurface(GlTexture& texture) {
    const std::vector<uint32_t> image = ReadStored(texture);
    std::vector<uint32_t> surface(static_cast<size_t>(texture.width) * texture.height, texture.PaddingTexel());
    for (int row = 0; row < texture.storedH; ++row) {
        std::copy_n(&image[static_cast<size_t>(row) * texture.storedW], texture.storedW,
                    &surface[static_cast<size_t>(row) * texture.width]);
    }
    glBindTexture(GL_TEXTURE_2D, texture.name.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(texture.internalFormat), texture.width, texture.height, 0,
                 GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, surface.data());
    RebindDrawnTexture();
    // Changed only now, because the copy above still needed the old sizes. The next draw computes
    // its storage scale from these and gets 1.
    texture.storedW = texture.width;
    texture.storedH = texture.height;
    // A bound texture must switch from the border sampler to the repeating one at once, since no
    // new BindTexture need follow.
    if (texture_ == &texture) UseSamplerOf(&texture);
}

// Writes level 0 only. pitch counts texels, not bytes, as GL_UNPACK_ROW_LENGTH does.
void GlDevice::WriteTexels(GpuTexture& texture, int x, int y, int w, int h, const uint32_t* texels, int pitch) {
    auto& t = static_cast<GlTexture&>(texture);
    // Texels written into the padding must show: the surface is stored whole.
    if (x + w > t.storedW || y + h > t.storedH) StoreWholeSurface(t);
    glBindTexture(GL_TEXTURE_2D, t.name.Get());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    // Back to 0, which means tightly packed rows; MakeTexture and StoreWholeSurface upload on that
    // assumption.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    RebindDrawnTexture();
}

void GlDevice::WriteCompressed(GpuTexture& texture, int level, const uint8_t* blocks, size_t bytes) {
    auto& t = static_cast<GlTexture&>(texture);
    glBindTexture(GL_TEXTURE_2D, t.name.Get());
    // Allocates the level and fills it in one call. A side does not shrink below 1: level 7 of a
    // 256 x 64 texture is 2 x 1. The driver rejects a byte count that does not fit that size and
    // format.
    glCompressedTexImage2D(GL_TEXTURE_2D, level, t.internalFormat, std::max(1, t.width >> level),
                           std::max(1, t.height >> level), 0, static_cast<GLsizei>(bytes), blocks);
    RebindDrawnTexture();
}

// Derives the smaller levels from level 0, up to the maximum level set at creation, so level 0 has
// to be written first.
void GlDevice::GenerateMipmaps(GpuTexture& texture) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GlTexture&>(texture).name.Get());
    glGenerateMipmap(GL_TEXTURE_2D);
    RebindDrawnTexture();
}

// out needs room for width * height words, padding included, even when less is stored. Compressed
// textures are refused.
bool GlDevice::ReadTexels(const GpuTexture& texture, uint32_t* out) {
    if (IsCompressed(texture.format)) return false;
    const auto& t = static_cast<const GlTexture&>(texture);
    ClearErrors();
    if (!t.PaddedX() && !t.PaddedY()) {
        glBindTexture(GL_TEXTURE_2D, t.name.Get());
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out);
        RebindDrawnTexture();
        return glGetError() == GL_NO_ERROR;
    }
    // Rebuilds the surface in out only; the texture itself stays stored short.
    const std::vector<uint32_t> image = ReadStored(t);
    std::fill_n(out, static_cast<size_t>(t.width) * t.height, t.PaddingTexel());
    for (int row = 0; row < t.storedH; ++row) {
        std::copy_n(&image[static_cast<size_t>(row) * t.storedW], t.storedW, out + static_cast<size_t>(row) * t.width);
    }
    return glGetError() == GL_NO_ERROR;
}

// Returns null when the framebuffer is incomplete or the driver reports an error. Either way the
// previously bound target is current again on return.
std::unique_ptr<GpuTarget> GlDevice::CreateTarget(int w, int h, bool depth) {
    auto target = std::make_unique<GlTarget>();
    target->width = w;
    target->height = h;
    target->depth = depth;
    target->texture = std::make_unique<GlTexture>();
    GlTexture& t = *target->texture;
    t.width = w;
    t.height = h;
    // No alpha, as the screen has none: a captured screen draws opaque.
    t.format = TexelFormat::Xrgb8;
    t.internalFormat = GL_RGB8;
    t.storedW = w;
    t.storedH = h;
    t.renderTarget = true;
    t.name = MakeGlTexture();
    target->colour = &t;

    ClearErrors();
    glBindTexture(GL_TEXTURE_2D, t.name.Get());
    // There is a single level, and the mipmap filters need the texture to say so to count as
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The contents are undefined here; the clear below fills them once the framebuffer is
    // complete.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    RebindDrawnTexture();
    target->fbo = MakeGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.name.Get(), 0);
    if (depth) {
        target->depthBuffer = MakeGlRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, target->depthBuffer.Get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depthBuffer.Get());
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A new target starts empty: transparent black, depth 1.
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the depth mask, so with depth writes off the new depth buffer would keep
        // undefined values. The mask is restored after the clear.
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
        glDepthMask(depthWrite_ ? GL_TRUE : GL_FALSE);
    }
    RebindTarget();
    if (!complete || glGetError() != GL_NO_ERROR) return nullptr;
    return target;
}

// Resets the viewport to the full target, so a SetViewport for the new target has to come after
// it. target_ is assigned first because the viewport conversion and the height both read it.
void GlDevice::BindTarget(GpuTarget* target) {
    target_ = static_cast<GlTarget*>(target);
    RebindTarget();
    viewport_ = {0, 0, target_ ? target_->width : screenW_, TargetHeight()};
    ApplyViewport();
    transformDirty_ = true;  // the flip goes with the target
}

void GlDevice::SetAlphaBlend(bool inverseSourceAlpha) {
    // GL_ONE keeps the destination in full, so the source, scaled by its alpha, is added on top.
    glBlendFunc(GL_SRC_ALPHA, inverseSourceAlpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

// Only remembered; the next draw passes it to whichever program it uses.
void GlDevice::SetColourAdd(bool add) { colourAdd_ = add; }

void GlDevice::SetDepthWrite(bool on) {
    depthWrite_ = on;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
}

// With the test disabled OpenGL writes no depth either, so SetDepthWrite(true) takes effect only
// while the test is on.
void GlDevice::SetDepthTest(bool on) {
    if (on) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
}

// All four samplers change together, so a later BindTexture that switches sampler keeps the
// filter.
void GlDevice::SetLinearFilter(bool linear) {
    // Mipmapped textures take the nearest level (no blending between levels).
    for (const GlSamplerName& sampler : samplers_) {
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_MIN_FILTER,
                            linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
    }
}

// The sampler depends on how the texture is stored, so both are updated together. Null unbinds,
// and the draws that follow read white.
void GlDevice::BindTexture(GpuTexture* texture) {
    texture_ = static_cast<const GlTexture*>(texture);
    RebindDrawnTexture();
    UseSamplerOf(texture_);
}

// The product is formed at the next draw, so setting world, view and projection in a row costs one
// rebuild.
void GlDevice::SetTransform(GpuTransform which, const Matrix4& m) {
    transforms_[static_cast<int>(which)] = m;
    transformDirty_ = true;
}

void GlDevice::SetViewport(const GpuRect& rect) {
    viewport_ = rect;
    ApplyViewport();
}

void GlDevice::SetQuadIndices(const uint16_t* indices, int count) {
    // The element buffer target belongs to the bound vertex array. With bufferVao_ current, the
    // indices would not reach quadIbo_.
    UseVertexArray(batchVao_.Get());
    // Two bytes per 16-bit index. The call replaces the earlier list, and it has to happen before
    // the first IndexedQuads batch.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * 2, indices, GL_STATIC_DRAW);
}

void GlDevice::UseVertexArray(GLuint vao) {
    if (vao_ == vao) return;
    glBindVertexArray(vao);
    vao_ = vao;
}

void GlDevice::UseProgram(bool wrapsStored) {
    GlBatchProgram* const program = wrapsStored ? &wrappingProgram_ : &plainProgram_;
    // The uniform setters below write to the current program, so the switch has to come first.
    if (program != program_) {
        glUseProgram(program->Id());
        program_ = program;
    }
    // Dirty means the product is stale, while the version tells which program still lacks it. If
    // both kinds are used after one change, the matrix is built once and uploaded twice.
    if (transformDirty_) {
        Matrix4 m = MatrixMultiply(transforms_[static_cast<int>(GpuTransform::World)],
                                   transforms_[static_cast<int>(GpuTransform::View)]);
        m = MatrixMultiply(m, transforms_[static_cast<int>(GpuTransform::Projection)]);
        // Turns depth z into 2z - w: z = 0 becomes -w and z = w stays w. Vectors are rows, so a
        // matrix multiplied on the right applies later, and both corrections must follow the
        // projection.
        m = MatrixMultiply(m, kDepthToGl);
        if (target_) m = MatrixMultiply(m, kFlipY);
        transform_ = m;
        ++transformVersion_;
        transformDirty_ = false;
    }
    program->SetTransform(transform_, transformVersion_);
    program->SetTextured(texture_ != nullptr);
    program->SetColourAdd(colourAdd_);
    // Without a texture the shader does not sample, so the storage values may stay as they are.
    // For 640 stored of 1024 the scale is 1.6 and the half texel about 0.00049.
    if (texture_) {
        const GlTexture& t = *texture_;
        program->SetStorage(float(t.width) / float(t.storedW), float(t.height) / float(t.storedH),
                            0.5f / float(t.width), 0.5f / float(t.height));
    }
}

void GlDevice::DrawBatch(GpuPrimitive primitive, const VertexRecord* vertices, int vertexCount, int primitives) {
    UseVertexArray(batchVao_.Get());
    // The vertices are at hand here, so the costlier program is taken only when a coordinate
    // really leaves the first repeat.
    UseProgram(texture_ && !StaysInFirstRepeat(*texture_, vertices, vertexCount));
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_.Get());
    // A fresh store each flush: the driver need not wait for the last draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount) * sizeof(VertexRecord), vertices, GL_STREAM_DRAW);
    if (primitive == GpuPrimitive::IndexedQuads) {
        // Each quad is two triangles, so 10 quads read 60 indices from the list given to
        // SetQuadIndices, which must be at least that long. Being 16-bit, the indices reach vertex
        // 65535 at most.
        glDrawElements(GL_TRIANGLES, primitives * 6, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(Mode(primitive), 0, vertexCount);
    }
}

// Reserves the bytes without filling them; the contents are undefined until WriteBuffer. Null
// means the driver could not provide the store.
std::unique_ptr<GpuBuffer> GlDevice::CreateBuffer(bool index, size_t bytes, bool dynamic) {
    auto b = std::make_unique<GlBuffer>();
    b->bytes = bytes;
    b->index = index;
    b->name = MakeGlBuffer();
    ClearErrors();
    // Index buffers are never bound to a vertex array: they go through the
    // copy-write target, which leaves every vertex array untouched.
    glBindBuffer(GL_COPY_WRITE_BUFFER, b->name.Get());
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    if (glGetError() != GL_NO_ERROR) return nullptr;
    return b;
}

void GlDevice::WriteBuffer(GpuBuffer& buffer, const void* data, size_t bytes) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, static_cast<GlBuffer&>(buffer).name.Get());
    // Writes from the start and cuts off what does not fit: 300 bytes into a 256-byte buffer write
    // 256.
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(std::min(bytes, buffer.bytes)), data);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

// The vertex count alone sets how much is drawn. Positions are read from offset 0 of each vertex;
// a negative colour or uv offset means the vertex has none.
void GlDevice::DrawBuffer(GpuPrimitive primitive, GpuBuffer& vertices, const VertexLayout& layout, int vertexCount,
                          int) {
    UseVertexArray(bufferVao_.Get());
    // The buffer's coordinates are not at hand: any may leave the first repeat.
    UseProgram(texture_ && layout.uvOffset >= 0 && (texture_->PaddedX() || texture_->PaddedY()));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GlBuffer&>(vertices).name.Get());
    // The layout is set anew on each call because all buffers share bufferVao_, which still holds
    // the previous buffer's pointers and enabled attributes.
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, layout.stride, nullptr);
    if (layout.colourOffset >= 0) {
        glEnableVertexAttribArray(kAttribColour);
        glVertexAttribPointer(kAttribColour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, layout.stride,
                              reinterpret_cast<const void*>(static_cast<intptr_t>(layout.colourOffset)));
    } else {
        glDisableVertexAttribArray(kAttribColour);
        // A disabled array reads this constant for each vertex. White leaves the texture's colour
        // unchanged when the two are multiplied.
        glVertexAttrib4f(kAttribColour, 1, 1, 1, 1);
    }
    if (layout.uvOffset >= 0) {
        glEnableVertexAttribArray(kAttribUv);
        glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, layout.stride,
                              reinterpret_cast<const void*>(static_cast<intptr_t>(layout.uvOffset)));
    } else {
        glDisableVertexAttribArray(kAttribUv);
        glVertexAttrib2f(kAttribUv, 0, 0);
    }
    glDrawArrays(Mode(primitive), 0, vertexCount);
}

void GlDevice::Clear(const GpuRect* rect, bool colour, uint32_t argb, bool depth, float z, bool stencil) {
    const GpuRect r = ToGl(rect ? *rect : viewport_);
    // glClear ignores the viewport, so the scissor rectangle is what limits it, to rect or else to
    // the current viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.w, r.h);
    GLbitfield mask = 0;
    if (colour) {
        // Splits the 0xAARRGGBB word: 0x80FF0000 gives red 1, green 0, blue 0 and alpha 128/255,
        // about 0.5.
        glClearColor(static_cast<float>(argb >> 16 & 0xFF) / 255.0f, static_cast<float>(argb >> 8 & 0xFF) / 255.0f,
                     static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // Clears write depth whatever the depth-write state says.
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil) {
        glClearStencil(0);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    if (mask) glClear(mask);
    // Restored whether or not depth was cleared; leaving it on would let later draws write depth
    // against the state set.
    glDepthMask(depthWrite_ ? GL_TRUE : GL_FALSE);
    glDisable(GL_SCISSOR_TEST);
}

// Reads the screen's back buffer even while a target is bound. out receives rect.w * rect.h words,
// top row first, with alpha forced to 255.
bool GlDevice::ReadScreen(const GpuRect& rect, uint32_t* out) {
    if (rect.w <= 0 || rect.h <= 0) return false;
    ClearErrors();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    std::vector<uint32_t> rows(static_cast<size_t>(rect.w) * rect.h);
    // On a screen 600 high, a rectangle at y = 10 with height 20 starts at row 570 counted from
    // the bottom.
    glReadPixels(rect.x, screenH_ - rect.y - rect.h, rect.w, rect.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    // Binds both the read and the draw side again, so the read side does not stay on the screen
    // while a target is in use.
    RebindTarget();
    // OpenGL reads bottom-up; the screen has no alpha worth keeping.
    for (int y = 0; y < rect.h; ++y) {
        // With height 20, output row 0 comes from row 19 of what was read.
        const uint32_t* src = &rows[static_cast<size_t>(rect.h - 1 - y) * rect.w];
        for (int x = 0; x < rect.w; ++x) out[static_cast<size_t>(y) * rect.w + x] = src[x] | 0xFF000000u;
    }
    return glGetError() == GL_NO_ERROR;
}

}  // namespace

// SDL applies these when it creates the window and the context, so the call has to come before
// both. The colour and depth sizes are minimums; Init asks the driver whether there really is
// depth.
void PrepareGlAttributes(bool depthBuffer) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // The core profile draws only with a vertex array bound, which is why the device keeps its own
    // two.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBuffer ? 16 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GpuDevice> CreateGlDevice(SDL_Window* window, bool) {
    if (!window) return nullptr;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "no OpenGL 3.3 context: %s\n", SDL_GetError());
        return nullptr;
    }
    // The device takes over the context here, so when Init fails, dropping the device also deletes
    // the context.
    auto device = std::make_unique<GlDevice>(window, context);
    if (!device->Init()) {
        std::fprintf(stderr, "the OpenGL device could not be set up\n");
        return nullptr;
    }
    return device;
}

}  // namespace sys
