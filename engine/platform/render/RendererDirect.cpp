// Direct device access for code that draws in three dimensions itself:
// device transforms and states, custom passes, caller-owned buffers.
#include <algorithm>

#include "engine/platform/render/Renderer.h"
#include "engine/platform/render/ScreenProjection.h"
#include "engine/platform/render/VertexFormat.h"

// Gives three-dimensional drawing code a way to the device beside the 2-D batch. Binding a
// texture, changing the blend mode and beginning a custom pass flush the queued primitives first;
// the depth and ambient settings go straight to the device. A caller's buffer is a numbered entry
// with a CPU copy: locking hands out the copy, unlocking uploads it, and drawing uses the device's
// buffer. After a custom pass, EndCustomPass puts back the matrices and the texture that the batch
// relies on.
Device3D* Renderer::Direct3DDevice() { return gpu_ ? &device3d_ : nullptr; }

void Renderer::SetDeviceTransform(int kind, const Matrix4& m) {
    if (!gpu_) return;
    switch (kind) {
        case DEVICE_TRANSFORM_WORLD: SetWorld(m); break;
        case DEVICE_TRANSFORM_VIEW: SetView(m); break;
        case DEVICE_TRANSFORM_PROJECTION: SetProjection(m); break;
        default: break;
    }
}

// Answers from the renderer's stored matrices, so it works without a device. An unknown kind reads
// as identity here and is ignored by SetDeviceTransform.
Matrix4 Renderer::DeviceTransform(int kind) const {
    switch (kind) {
        case DEVICE_TRANSFORM_WORLD: return world_;
        case DEVICE_TRANSFORM_VIEW: return view_;
        case DEVICE_TRANSFORM_PROJECTION: return projection_;
        default: return MatrixIdentity();
    }
}

void Renderer::SetDeviceDepthWrite(bool on) {
    if (gpu_) gpu_->SetDepthWrite(on);
}

// At once and without a flush: queued primitives are drawn with the depth
// test in force when the batch is flushed.
void Renderer::EnableDepthTest(bool on) {
    if (gpu_) gpu_->SetDepthTest(on);
}

void Renderer::SetAmbientColor(uint32_t colour) {
    if (gpu_) gpu_->SetAmbient(colour);
}

void Renderer::BindTexture(TextureHandle texture) {
    if (!gpu_) return;
    Flush();
    // The batch's own texture_ stays as it was, and EndCustomPass binds that one again.
    BindDeviceTexture(IsNoTexture(texture) ? nullptr : texture);
}

void Renderer::ApplyBlendMode(int blend) {
    if (!gpu_) return;
    Flush();
    ApplyBlend(blend);
}

void Renderer::BeginCustomPass() {
    // A second begin before the end is ignored, so the flush and the unbinding happen once per
    // pass.
    if (!gpu_ || customPass_) return;
    Flush();
    customPass_ = true;
    BindDeviceTexture(nullptr);
}

// The projection is the letter-boxed one of the back buffer in use, which is
// right in full screen as well as in a window.
void Renderer::EndCustomPass() {
    if (!gpu_) return;
    customPass_ = false;
    SetProjection(LetterboxProjection(backW_, backH_));
    SetView(MatrixIdentity());
    SetWorld(MatrixIdentity());
    // BeginCustomPass unbound the texture and the pass may have bound others, while texture_ still
    // names the batch's choice.
    BindDeviceTexture(texture_);
}

DeviceBufferObject* Renderer::FindBuffer(const void* handle) const {
    // The handle stands for a number and is not followed as a pointer, so a stale one finds no
    // entry.
    const auto it = buffers_.find(NumberOfBuffer(handle));
    return it == buffers_.end() ? nullptr : it->second.get();
}

BufferNumber Renderer::KeepBuffer(std::unique_ptr<DeviceBufferObject> buffer) {
    // Counting up before use makes the first number 1, so 0 is not given to a buffer.
    const BufferNumber number = ++lastBuffer_;
    buffers_.emplace(number, std::move(buffer));
    return number;
}

VertexBufferObject* Renderer::AllocVertexBuffer(unsigned vertexFormat, int count) {
    // A size of 0 marks a format that cannot be used, and the allocation is refused below. With a
    // stride of 24, 100 vertices take 2,400 bytes.
    const int stride = VertexFormatSize(vertexFormat);
    if (!gpu_ || count <= 0 || stride == 0) return nullptr;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(count);
    auto gpuBuffer = gpu_->CreateBuffer(false, bytes, true);
    if (!gpuBuffer) return nullptr;
    auto vb = std::make_unique<DeviceBufferObject>();
    vb->index = false;
    vb->vertexFormat = vertexFormat;
    vb->count = count;
    vb->stride = stride;
    // Locking exposes this zeroed copy; its contents reach the device's buffer at the first
    // unlock.
    vb->memory.assign(bytes, 0);
    vb->gpu = std::move(gpuBuffer);
    return BufferHandle<VertexBufferObject>(KeepBuffer(std::move(vb)));
}

IndexBufferObject* Renderer::AllocIndexBuffer(int count, bool dynamic) {
    if (!gpu_ || count <= 0) return nullptr;
    // Indices are 16 bits wide: 6 of them take 12 bytes, and none can name a vertex above 65,535.
    const size_t bytes = static_cast<size_t>(count) * sizeof(uint16_t);
    auto gpuBuffer = gpu_->CreateBuffer(true, bytes, dynamic);
    if (!gpuBuffer) return nullptr;
    auto ib = std::make_unique<DeviceBufferObject>();
    ib->index = true;
    ib->count = count;
    ib->stride = sizeof(uint16_t);
    ib->memory.assign(bytes, 0);
    ib->gpu = std::move(gpuBuffer);
    return BufferHandle<IndexBufferObject>(KeepBuffer(std::move(ib)));
}

// Erasing the entry frees the CPU copy too, so a pointer from LockBuffer ends with it.
void Renderer::ReleaseBuffer(const void* handle) { buffers_.erase(NumberOfBuffer(handle)); }

void* Renderer::LockBuffer(const void* handle) {
    DeviceBufferObject* found = FindBuffer(handle);
    if (!found) return nullptr;
    found->locked = true;
    return found->memory.data();
}

void Renderer::UnlockBuffer(const void* handle) {
    DeviceBufferObject* found = FindBuffer(handle);
    if (!found || !found->locked) return;
    // The lock records no range, so the whole copy is uploaded even after a small change.
    gpu_->WriteBuffer(*found->gpu, found->memory.data(), found->memory.size());
    found->locked = false;
}

void Renderer::DrawVertexBuffer(int kind, const VertexBufferObject* vb, unsigned vertexFormat, int count) {
    if (!gpu_ || !frameOpen_) return;
    DeviceBufferObject* found = FindBuffer(vb);
    VertexLayout layout;
    // The layout comes from the format passed in, not from the one stored at allocation.
    if (!found || found->index || !VertexFormatLayout(vertexFormat, &layout)) return;
    GpuPrimitive primitive;
    int primitives = 0, vertices = 0;
    // Seven vertices make 3 lines from 6 of them, 2 triangles from 6, or a strip or fan of 5
    // triangles from all 7. Two vertices make no fan, and nothing is drawn.
    switch (kind) {
        case 0: primitive = GpuPrimitive::Points; primitives = count; vertices = count; break;
        case 1: primitive = GpuPrimitive::Lines; primitives = count / 2; vertices = 2 * primitives; break;
        case 2: primitive = GpuPrimitive::LineStrip; primitives = count - 1; vertices = count; break;
        case 3: primitive = GpuPrimitive::TriangleFan; primitives = count - 2; vertices = count; break;
        case 4: primitive = GpuPrimitive::TriangleStrip; primitives = count - 2; vertices = count; break;
        case 5: primitive = GpuPrimitive::Triangles; primitives = count / 3; vertices = 3 * primitives; break;
        default: return;
    }
    // Never read past the caller's buffer.
    if (primitives <= 0 || static_cast<size_t>(vertices) * layout.stride > found->memory.size()) return;
    gpu_->DrawBuffer(primitive, *found->gpu, layout, vertices, primitives);
}
