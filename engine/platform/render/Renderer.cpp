// Device life, frames, the batch and its states.
#include "engine/platform/render/Renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/render/ScreenProjection.h"
#include "engine/platform/render/TexObject.h"

Renderer::Renderer(DRUX_Impl& owner)
    : owner_(owner),
      batch_(std::make_unique<VertexRecord[]>(kBatchVertices)),
      world_(MatrixIdentity()),
      view_(MatrixIdentity()),
      projection_(MatrixIdentity()) {}

Renderer::~Renderer() { ReleaseDevice(); }

bool Renderer::ScreenDepth() const { return owner_.State().depthBuffer && gpu_ && gpu_->ScreenHasDepth(); }

void Renderer::TargetSize(const DrawTarget* target, int* w, int* h) const {
    if (target) {
        *w = target->width;
        *h = target->height;
    } else {
        *w = backW_;
        *h = backH_;
    }
}

void Renderer::BackBufferSize(int* w, int* h) const {
    if (gpu_) {
        *w = backW_;
        *h = backH_;
    } else {
        *w = owner_.State().width;
        *h = owner_.State().height;
    }
}

// --- device life -----------------------------------------------------------

bool Renderer::CreateDevice() {
    if (gpu_) return true;
    if (!owner_.Backend().HasWindow()) return false;
    gpu_ = owner_.Backend().Gpu();
    if (!gpu_) return false;
    owner_.State().colourBits = 32;
    owner_.Backend().DrawableSize(&backW_, &backH_);
    gpu_->SetScreenSize(backW_, backH_);

    std::vector<uint16_t> indices(static_cast<size_t>(kQuadCapacity) * 6);
    for (int q = 0; q < kQuadCapacity; ++q) {
        const auto base = static_cast<uint16_t>(4 * q);
        uint16_t* i = &indices[static_cast<size_t>(q) * 6];
        i[0] = base;
        i[1] = static_cast<uint16_t>(base + 1);
        i[2] = static_cast<uint16_t>(base + 2);
        i[3] = static_cast<uint16_t>(base + 2);
        i[4] = static_cast<uint16_t>(base + 3);
        i[5] = base;
    }
    gpu_->SetQuadIndices(indices.data(), static_cast<int>(indices.size()));

    frameOpen_ = false;
    skipFrame_ = false;
    customPass_ = false;
    current_ = nullptr;
    projection_ = LetterboxProjection(backW_, backH_);
    view_ = MatrixIdentity();
    world_ = MatrixIdentity();
    ApplyBaselineStates();
    ClearTarget(0);
    return true;
}

// The states every device starts (and restarts) with. The batch's blend mode
// 2 means no depth writes, and the device agrees from the start, so sprites
// drawn before the first 3-D object cannot write depth and hide it.
void Renderer::ApplyBaselineStates() {
    count_ = 0;
    kind_ = DRUX_PRIM_QUADS;
    blend_ = DRUX_BLENDBIT_ALPHABLEND;
    texture_ = nullptr;
    deviceTexture_ = nullptr;
    BindCurrentTarget();
    gpu_->SetAlphaBlend(true);
    gpu_->SetColourAdd(false);
    gpu_->SetDepthWrite(false);
    gpu_->SetDepthTest(current_ ? current_->depth : ScreenDepth());
    gpu_->SetLinearFilter(owner_.State().smoothFilter);
    gpu_->BindTexture(nullptr);
    gpu_->SetTransform(GpuTransform::World, world_);
    gpu_->SetTransform(GpuTransform::View, view_);
    gpu_->SetTransform(GpuTransform::Projection, projection_);
}

void Renderer::BindCurrentTarget() { gpu_->BindTarget(current_ ? current_->gpu.get() : nullptr); }

void Renderer::ReleaseDevice() {
    if (!gpu_) return;
    frameOpen_ = false;
    count_ = 0;
    if (current_) gpu_->BindTarget(nullptr);
    gpu_->BindTexture(nullptr);
    current_ = nullptr;
    deviceTexture_ = nullptr;
    texture_ = nullptr;
    for (auto& object : texObjects_) object->Forget();
    textures_.clear();
    imagesByName_.clear();
    targets_.clear();
    buffers_.clear();
    gpu_ = nullptr;
}

bool Renderer::ResetDevice() {
    if (!gpu_) return false;
    int w = 0, h = 0;
    owner_.Backend().DrawableSize(&w, &h);
    return ResetWithSize(w, h);
}

void Renderer::OnDrawableSizeChanged(int w, int h) {
    if (!gpu_ || w <= 0 || h <= 0 || (w == backW_ && h == backH_)) return;
    ResetWithSize(w, h);
}

bool Renderer::ResetWithSize(int w, int h) {
    // A reset never falls inside a frame (the states that cause one are
    // refused then); should one, its queued primitives are dropped.
    frameOpen_ = false;
    customPass_ = false;
    count_ = 0;
    if (w > 0 && h > 0) {
        backW_ = w;
        backH_ = h;
    }
    gpu_->SetScreenSize(backW_, backH_);
    gpu_->BindTarget(nullptr);
    // The device lets go of every texture a target is about to replace before
    // any is freed: the bound one may well be a target's.
    gpu_->BindTexture(nullptr);
    deviceTexture_ = nullptr;
    for (auto& target : targets_) {
        textures_.erase(target->Texture());
        target->gpu = gpu_->CreateTarget(target->width, target->height, TargetNeedsDepthBuffer(target->depth));
        if (target->gpu) RegisterTarget(*target);
    }
    // A target whose texture could not be re-created cannot stay bound.
    if (current_ && !current_->gpu) current_ = nullptr;
    if (!current_) projection_ = LetterboxProjection(backW_, backH_);
    world_ = MatrixIdentity();
    ApplyBaselineStates();

    const DruxCallback callback = owner_.State().onDeviceReset;
    const bool answer = callback ? callback() : true;
    skipFrame_ = !answer;
    return answer;
}

void Renderer::SetSmoothFilter(bool on) {
    if (!gpu_) return;
    Flush();
    gpu_->SetLinearFilter(on);
}

// --- transforms ------------------------------------------------------------

void Renderer::SetProjection(const Matrix4& m) {
    projection_ = m;
    gpu_->SetTransform(GpuTransform::Projection, m);
}

void Renderer::SetView(const Matrix4& m) {
    view_ = m;
    gpu_->SetTransform(GpuTransform::View, m);
}

void Renderer::SetWorld(const Matrix4& m) {
    world_ = m;
    gpu_->SetTransform(GpuTransform::World, m);
}

void Renderer::SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale) {
    if (!gpu_) return;
    Flush();
    SetView(ViewTransform(x, y, dx, dy, rotation, hscale, vscale));
}

void Renderer::SetClipRect(int x, int y, int w, int h) {
    if (!gpu_) return;
    int tw = 0, th = 0;
    TargetSize(current_, &tw, &th);
    if (w == 0) {
        x = 0;
        y = 0;
        w = tw;
        h = th;
    } else {
        if (x < 0) {
            w += x;
            x = 0;
        }
        if (y < 0) {
            h += y;
            y = 0;
        }
        w = std::min(w, tw - x);
        h = std::min(h, th - y);
    }
    Flush();
    // An empty rectangle would give a projection dividing by zero: keep the
    // old viewport instead.
    if (w <= 0 || h <= 0) return;
    gpu_->SetViewport({x, y, w, h});
    SetProjection(PixelProjection(x, y, w, h));
}

// --- frames ----------------------------------------------------------------

bool Renderer::BeginDraw(DrawTarget* target, bool keepView) {
    if (!gpu_) return false;
    if (skipFrame_) {
        skipFrame_ = false;
        return false;
    }
    if (frameOpen_) return false;
    if (target != current_) {
        if (target && (!FindTarget(target) || !target->gpu)) return false;
        gpu_->BindTarget(target ? target->gpu.get() : nullptr);
        gpu_->SetDepthTest(target ? target->depth : ScreenDepth());
        current_ = target;
        if (!keepView) {
            int w = 0, h = 0;
            TargetSize(target, &w, &h);
            SetProjection(LetterboxProjection(w, h));
            SetView(MatrixIdentity());
        }
    }
    count_ = 0;
    frameOpen_ = true;
    return true;
}

void Renderer::EndDraw(bool clearBars) {
    if (!gpu_ || !frameOpen_) return;
    Flush();
    frameOpen_ = false;
    if (current_) return;  // a target is finished: nothing to present
    if (clearBars) {
        GpuRect bars[2];
        const int n = TopBottomBars(backW_, backH_, bars);
        const bool depth = ScreenDepth();
        for (int i = 0; i < n; ++i) {
            if (bars[i].w > 0 && bars[i].h > 0) gpu_->Clear(&bars[i], true, 0xFF000000u, depth, 1.0f, false);
        }
    }
    owner_.Backend().Present();
}

// Clears act on the device at once and do not flush: primitives already
// queued are drawn over the cleared target at the next flush.
void Renderer::ClearTarget(uint32_t colour) {
    if (!gpu_) return;
    const bool depth = current_ ? current_->depth : ScreenDepth();
    gpu_->Clear(nullptr, true, colour, depth, 1.0f, false);
}

void Renderer::ClearBuffers(uint32_t colour, bool colourBuffer, bool depth, [[maybe_unused]] bool stencil) {
    if (!gpu_) return;
    // Depth whenever the screen has a depth buffer (a target then has one
    // standing in for it) or the bound target has its own. No target has a
    // stencil buffer, so there is never one to clear.
    const bool hasDepth = ScreenDepth() || (current_ && current_->depth);
    const bool clearDepth = depth && hasDepth;
    if (!colourBuffer && !clearDepth) return;
    gpu_->Clear(nullptr, colourBuffer, colour, clearDepth, 1.0f, false);
}

// --- the batch -------------------------------------------------------------

void Renderer::Flush() {
    if (!frameOpen_ || !gpu_) return;
    if (count_ > 0) {
        switch (kind_) {
            case DRUX_PRIM_LINES: gpu_->DrawBatch(GpuPrimitive::Lines, batch_.get(), count_ * 2, count_); break;
            case DRUX_PRIM_TRIANGLES:
                gpu_->DrawBatch(GpuPrimitive::Triangles, batch_.get(), count_ * 3, count_);
                break;
            default: gpu_->DrawBatch(GpuPrimitive::IndexedQuads, batch_.get(), count_ * 4, count_); break;
        }
    }
    count_ = 0;
}

// Blend bits are applied one by one, each only where it differs.
void Renderer::ApplyBlend(int blend) {
    const int changed = blend ^ blend_;
    if (changed & DRUX_BLENDBIT_ALPHABLEND) gpu_->SetAlphaBlend((blend & DRUX_BLENDBIT_ALPHABLEND) != 0);
    if (changed & DRUX_BLENDBIT_ZWRITE) gpu_->SetDepthWrite((blend & DRUX_BLENDBIT_ZWRITE) != 0);
    if (changed & DRUX_BLENDBIT_COLORADD) gpu_->SetColourAdd((blend & DRUX_BLENDBIT_COLORADD) != 0);
    blend_ = blend;
}

void Renderer::BindDeviceTexture(TextureHandle texture) {
    GpuTexture* resolved = Resolve(texture);
    if (resolved == deviceTexture_) return;
    gpu_->BindTexture(resolved);
    deviceTexture_ = resolved;
}

void Renderer::SwitchBatch(int kind, TextureHandle texture, int blend) {
    Flush();
    kind_ = kind;
    if (blend != blend_) ApplyBlend(blend);
    if (texture != texture_) {
        BindDeviceTexture(texture);
        texture_ = texture;
    }
}

void Renderer::DrawLine(float x1, float y1, float x2, float y2, uint32_t colour, float z) {
    if (!frameOpen_) return;
    // Lines are never textured: the device unbinds the texture as well, also
    // one bound through BindTexture, which the batch's record does not show.
    if (kind_ != DRUX_PRIM_LINES || count_ >= Capacity(DRUX_PRIM_LINES) || texture_ != nullptr ||
        blend_ != DRUX_BLENDBIT_ALPHABLEND || deviceTexture_ != nullptr) {
        SwitchBatch(DRUX_PRIM_LINES, nullptr, DRUX_BLENDBIT_ALPHABLEND);
        BindDeviceTexture(nullptr);
    }
    VertexRecord* v = &batch_[static_cast<size_t>(count_) * 2];
    v[0] = {x1, y1, z, colour, 0.0f, 0.0f};
    v[1] = {x2, y2, z, colour, 0.0f, 0.0f};
    ++count_;
}

void Renderer::DrawTriangle(const TriangleRecord* tri) {
    if (!frameOpen_ || !tri) return;
    const TextureHandle texture = IsNoTexture(tri->texture) ? nullptr : tri->texture;
    if (kind_ != DRUX_PRIM_TRIANGLES || count_ >= Capacity(DRUX_PRIM_TRIANGLES) || texture != texture_ ||
        tri->blend != blend_) {
        SwitchBatch(DRUX_PRIM_TRIANGLES, texture, tri->blend);
    }
    std::memcpy(&batch_[static_cast<size_t>(count_) * 3], tri->v, sizeof tri->v);
    ++count_;
}

void Renderer::DrawQuad(const QuadRecord* quad) {
    if (!frameOpen_ || !quad) return;
    const TextureHandle texture = IsNoTexture(quad->texture) ? nullptr : quad->texture;
    if (kind_ != DRUX_PRIM_QUADS || count_ >= kQuadCapacity || texture != texture_ || quad->blend != blend_) {
        SwitchBatch(DRUX_PRIM_QUADS, texture, quad->blend);
    }
    std::memcpy(&batch_[static_cast<size_t>(count_) * 4], quad->v, sizeof quad->v);
    ++count_;
}

VertexRecord* Renderer::ReserveBatch(int kind, TextureHandle texture, int blend, int* capacity) {
    if (!frameOpen_) return nullptr;
    if (kind != DRUX_PRIM_LINES && kind != DRUX_PRIM_TRIANGLES && kind != DRUX_PRIM_QUADS) return nullptr;
    SwitchBatch(kind, IsNoTexture(texture) ? nullptr : texture, blend);
    if (capacity) *capacity = Capacity(kind);
    return batch_.get();
}

void Renderer::CommitBatch(int count) {
    if (!frameOpen_) return;
    count_ = std::clamp(count, 0, Capacity(kind_));
}
