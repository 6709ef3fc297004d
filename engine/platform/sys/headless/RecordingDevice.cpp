/*
 * Stands in for a GPU by keeping a log of the calls made on it and plain memory copies of what
 * they carry; nothing is rasterised. State setters store the current target, viewport, transforms,
 * texture and blend flags, and each draw copies that state into its own record, so a state must be
 * set before the draw it is meant for. Textures of 32-bit formats hold real texels that can be
 * written and read back, while compressed textures and target colours hold none. Textures and
 * targets share one pair of live counters with the device, from which leaks can be read.
 */
#include "engine/platform/sys/headless/RecordingDevice.h"

#include <algorithm>
#include <cstring>

namespace sys {

// Held through a shared pointer by the device and by every texture and target it makes, so an
// object destroyed after the device still has a counter to decrement.
struct RecordingDevice::Liveness {
    int textures = 0;
    int targets = 0;
};

namespace {

struct RecordedTexture final : GpuTexture {
    explicit RecordedTexture(std::shared_ptr<RecordingDevice::Liveness> l) : live(std::move(l)) {}
    ~RecordedTexture() override;
    std::shared_ptr<RecordingDevice::Liveness> live;
    // Left empty for compressed formats and for a target's colour; the other methods test for
    // emptiness to tell these from textures with stored content.
    std::vector<uint32_t> texels;  // level 0 of 32-bit formats
};

struct RecordedTarget final : GpuTarget {
    explicit RecordedTarget(std::shared_ptr<RecordingDevice::Liveness> l) : live(std::move(l)) {}
    // Lowers only the target count; the colour texture is a member and lowers the texture count
    // itself when it is destroyed straight after.
    ~RecordedTarget() override { --live->targets; }
    std::shared_ptr<RecordingDevice::Liveness> live;
    std::unique_ptr<RecordedTexture> texture;
};

struct RecordedBuffer final : GpuBuffer {
    std::vector<uint8_t> data;
};

}  // namespace

RecordedTexture::~RecordedTexture() { --live->textures; }

std::unique_ptr<GpuDevice> CreateRecordingDevice() { return std::make_unique<RecordingDevice>(); }

RecordingDevice::RecordingDevice() : live_(std::make_shared<Liveness>()) {
    // A draw made before any SetTransform therefore records identity matrices.
    for (Matrix4& m : transforms_) m = MatrixIdentity();
}

RecordingDevice::~RecordingDevice() = default;

int RecordingDevice::Count(Call call) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [call](const Entry& e) { return e.call == call; }));
}

int RecordingDevice::LiveTextures() const { return live_->textures; }
int RecordingDevice::LiveTargets() const { return live_->targets; }

// Null for a null texture, one of another device's type, or one without stored texels. The result
// points into the texture itself, so it lasts no longer than the texture and shows later writes.
const std::vector<uint32_t>* RecordingDevice::Texels(const GpuTexture* texture) const {
    const auto* t = dynamic_cast<const RecordedTexture*>(texture);
    if (!t || t->texels.empty()) return nullptr;
    return &t->texels;
}

// Drops the history but not the state: bound target, texture, transforms and flags stay, so the
// next draw still records what was set before this call.
void RecordingDevice::ForgetRecord() {
    calls_.clear();
    draws_.clear();
    clears_.clear();
}

void RecordingDevice::SetScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
    // Width goes in the high 32 bits and height in the low, so 1024 x 768 logs as 1024 * 2^32 +
    // 768. The unsigned cast keeps a negative height from sign-extending over the width.
    Log(Call::SetScreenSize, static_cast<int64_t>(w) << 32 | static_cast<uint32_t>(h));
    // With an off-screen target bound the viewport belongs to that target, so a screen resize
    // leaves it alone.
    if (!target_) viewport_ = {0, 0, w, h};
}

std::unique_ptr<GpuTexture> RecordingDevice::CreateTexture(int w, int h, TexelFormat format, int levels,
                                                           const uint32_t* texels) {
    Log(Call::CreateTexture, static_cast<int64_t>(w) << 32 | static_cast<uint32_t>(h));
    auto t = std::make_unique<RecordedTexture>(live_);
    ++live_->textures;
    t->width = w;
    t->height = h;
    t->levels = levels;
    t->format = format;
    if (!IsCompressed(format)) {
        const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
        t->texels.assign(n, 0u);
        if (texels) std::memcpy(t->texels.data(), texels, n * sizeof(uint32_t));
    }
    return t;
}

std::unique_ptr<GpuTexture> RecordingDevice::CreateImageTexture(int w, int h, TexelFormat format, int imageW,
                                                                int imageH, const uint32_t* texels) {
    // The log shows this as a single CreateTexture with the surface size, not the image size.
    auto texture = CreateTexture(w, h, format, 1, nullptr);
    auto& t = static_cast<RecordedTexture&>(*texture);
    if (!t.texels.empty()) {
        for (int row = 0; row < imageH; ++row) {
            // Source rows are imageW words apart and surface rows w apart: for a 100 x 50 image on
            // a 128 x 64 surface, row 2 is read from word 200 and written at word 256. The image
            // must fit the surface, and what it does not cover stays zero.
            std::copy_n(texels + static_cast<size_t>(row) * imageW, imageW, &t.texels[static_cast<size_t>(row) * w]);
        }
    }
    return texture;
}

void RecordingDevice::WriteTexels(GpuTexture& texture, int x, int y, int w, int h, const uint32_t* texels,
                                  int pitch) {
    Log(Call::WriteTexels, static_cast<int64_t>(w) << 32 | static_cast<uint32_t>(h));
    auto& t = static_cast<RecordedTexture&>(texture);
    if (t.texels.empty()) return;
    for (int row = 0; row < h; ++row) {
        // Rows are copied without clipping, so the rectangle must lie inside level 0. In a texture
        // 64 wide, writing at x 8, y 2 starts at word 2 * 64 + 8 = 136.
        std::memcpy(&t.texels[static_cast<size_t>(y + row) * t.width + x], texels + static_cast<size_t>(row) * pitch,
                    static_cast<size_t>(w) * sizeof(uint32_t));
    }
}

void RecordingDevice::WriteCompressed(GpuTexture&, int level, const uint8_t*, size_t) {
    Log(Call::WriteCompressed, level);
}

void RecordingDevice::GenerateMipmaps(GpuTexture&) { Log(Call::GenerateMipmaps); }

bool RecordingDevice::ReadTexels(const GpuTexture& texture, uint32_t* out) {
    Log(Call::ReadTexels);
    const auto& t = static_cast<const RecordedTexture&>(texture);
    if (IsCompressed(t.format)) return false;
    if (t.texels.empty()) {
        // a target's colour: nothing is ever drawn into it here
        std::fill_n(out, static_cast<size_t>(t.width) * t.height, 0u);
    } else {
        std::copy(t.texels.begin(), t.texels.end(), out);
    }
    return true;
}

std::unique_ptr<GpuTarget> RecordingDevice::CreateTarget(int w, int h, bool depth) {
    Log(Call::CreateTarget, static_cast<int64_t>(w) << 32 | static_cast<uint32_t>(h));
    auto target = std::make_unique<RecordedTarget>(live_);
    ++live_->targets;
    // Built directly rather than through CreateTexture, so the log holds one CreateTarget and no
    // CreateTexture, though both live counts rise by one.
    target->texture = std::make_unique<RecordedTexture>(live_);
    ++live_->textures;
    target->texture->width = w;
    target->texture->height = h;
    target->texture->format = TexelFormat::Xrgb8;
    target->texture->renderTarget = true;
    target->colour = target->texture.get();
    target->width = w;
    target->height = h;
    target->depth = depth;
    return target;
}

void RecordingDevice::BindTarget(GpuTarget* target) {
    Log(Call::BindTarget, target ? 1 : 0);
    // Set before TargetRect is asked, since that reads it. The pointer is not owned, and later
    // draws and clears read through it, so the target must outlive its binding.
    target_ = target;
    viewport_ = TargetRect();
}

GpuRect RecordingDevice::TargetRect() const {
    return target_ ? GpuRect{0, 0, target_->width, target_->height} : GpuRect{0, 0, screenW_, screenH_};
}

// Like the other setters, logs the call even when the value is unchanged, so redundant state
// changes can be counted.
void RecordingDevice::SetAlphaBlend(bool inverseSourceAlpha) {
    Log(Call::SetAlphaBlend, inverseSourceAlpha);
    inverseAlpha_ = inverseSourceAlpha;
}

void RecordingDevice::SetColourAdd(bool add) {
    Log(Call::SetColourAdd, add);
    colourAdd_ = add;
}

void RecordingDevice::SetDepthWrite(bool on) {
    Log(Call::SetDepthWrite, on);
    depthWrite_ = on;
}

void RecordingDevice::SetDepthTest(bool on) {
    Log(Call::SetDepthTest, on);
    depthTest_ = on;
}

void RecordingDevice::SetLinearFilter(bool linear) {
    Log(Call::SetLinearFilter, linear);
    linear_ = linear;
}

void RecordingDevice::SetAmbient(uint32_t colour) { Log(Call::SetAmbient, colour); }

void RecordingDevice::BindTexture(GpuTexture* texture) {
    Log(Call::BindTexture, texture ? 1 : 0);
    texture_ = texture;
}

void RecordingDevice::SetTransform(GpuTransform which, const Matrix4& m) {
    Log(Call::SetTransform, static_cast<int>(which));
    transforms_[static_cast<int>(which)] = m;
}

void RecordingDevice::SetViewport(const GpuRect& rect) {
    Log(Call::SetViewport);
    viewport_ = rect;
}

void RecordingDevice::SetQuadIndices(const uint16_t* indices, int count) {
    Log(Call::SetQuadIndices, count);
    // Copied, so the caller's array need not outlive the call.
    quadIndices_.assign(indices, indices + count);
}

// Matrices and viewport are copied by value and stay as they were at the draw. The texture and
// target colour are bare pointers, good for comparing identity but not for reading once the object
// is gone.
RecordingDevice::Draw RecordingDevice::Snapshot(GpuPrimitive primitive, int vertexCount, int primitives) const {
    Draw d{};
    d.primitive = primitive;
    d.kind = 0;
    d.primitives = primitives;
    d.vertexCount = vertexCount;
    d.texture = texture_;
    d.targetColour = target_ ? target_->colour : nullptr;
    // Folds three separate flags back into one blend mask: multiply, inverse source alpha and
    // depth write on give ALPHABLEND | ZWRITE. A clear bit means the opposite setting; the depth
    // test is kept apart.
    d.blend = (colourAdd_ ? DRUX_BLENDBIT_COLORADD : 0) | (inverseAlpha_ ? DRUX_BLENDBIT_ALPHABLEND : 0) |
              (depthWrite_ ? DRUX_BLENDBIT_ZWRITE : 0);
    d.depthTest = depthTest_;
    d.linearFilter = linear_;
    d.world = transforms_[static_cast<int>(GpuTransform::World)];
    d.view = transforms_[static_cast<int>(GpuTransform::View)];
    d.projection = transforms_[static_cast<int>(GpuTransform::Projection)];
    d.viewport = viewport_;
    return d;
}

void RecordingDevice::DrawBatch(GpuPrimitive primitive, const VertexRecord* vertices, int vertexCount,
                                int primitives) {
    Log(Call::DrawBatch, primitives);
    Draw d = Snapshot(primitive, vertexCount, primitives);
    switch (primitive) {
        case GpuPrimitive::Lines: d.kind = DRUX_PRIM_LINES; break;
        case GpuPrimitive::Triangles: d.kind = DRUX_PRIM_TRIANGLES; break;
        case GpuPrimitive::IndexedQuads: d.kind = DRUX_PRIM_QUADS; break;
        // Strips, fans and points keep kind 0 from Snapshot; the primitive field still tells them
        // apart.
        default: break;
    }
    // Vertices are copied only on request; otherwise the record holds just their count.
    if (keepVertices_) d.vertices.assign(vertices, vertices + vertexCount);
    draws_.push_back(std::move(d));
}

std::unique_ptr<GpuBuffer> RecordingDevice::CreateBuffer(bool index, size_t bytes, bool) {
    Log(Call::CreateBuffer, static_cast<int64_t>(bytes));
    auto b = std::make_unique<RecordedBuffer>();
    b->bytes = bytes;
    b->index = index;
    b->data.assign(bytes, 0);
    return b;
}

void RecordingDevice::WriteBuffer(GpuBuffer& buffer, const void* data, size_t bytes) {
    Log(Call::WriteBuffer, static_cast<int64_t>(bytes));
    auto& b = static_cast<RecordedBuffer&>(buffer);
    // Copies no more than the buffer holds, while the log keeps the size that was asked for.
    std::memcpy(b.data.data(), data, std::min(bytes, b.data.size()));
}

void RecordingDevice::DrawBuffer(GpuPrimitive primitive, GpuBuffer&, const VertexLayout&, int vertexCount,
                                 int primitives) {
    Log(Call::DrawBuffer, primitives);
    // Records state and counts only: kind stays 0 and the vertex list empty, whatever the buffer
    // contains.
    draws_.push_back(Snapshot(primitive, vertexCount, primitives));
}

void RecordingDevice::Clear(const GpuRect* rect, bool colour, uint32_t argb, bool depth, float z, bool stencil) {
    Log(Call::Clear);
    // The first field remembers that no rectangle was given, and the viewport of that moment is
    // stored in its place, so the cleared area is known either way.
    clears_.push_back({rect == nullptr, rect ? *rect : viewport_, colour, argb, depth, z, stencil,
                       target_ ? target_->colour : nullptr});
}

bool RecordingDevice::ReadScreen(const GpuRect& rect, uint32_t* out) {
    Log(Call::ReadScreen);
    // Nothing is drawn, so the screen reads as transparent black whatever was cleared or drawn
    // before; out must hold rect.w * rect.h words.
    std::fill_n(out, static_cast<size_t>(rect.w) * rect.h, 0u);
    return true;
}

void RecordingDevice::Present() { Log(Call::Present); }

bool RecordingDevice::SetSwapInterval(int interval) {
    Log(Call::SetSwapInterval, interval);
    swapInterval_ = interval;
    return true;
}

}  // namespace sys
