// The batch renderer and its textures, draw targets and direct device path.
//
// Everything the game draws arrives here as lines, triangles and quads (or as
// vertices written straight into the batch through ReserveBatch). Primitives
// of one kind, texture and blend mode collect in one CPU array of 10,000
// vertices and go to the drawing device in one call when any of these change,
// when the array is full, when a transform changes or when the frame ends.
// Device state is changed only when it differs, so the draw-call and
// state-change counts are the same on every device.
//
// The renderer stands on GpuDevice (OpenGL, or the headless recorder) and
// never touches a window itself: the platform core creates the window and
// calls CreateDevice, and must call ReleaseDevice before the window (and the
// device with it) goes away.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/render/BufferObjects.h"
#include "engine/platform/render/Device3D.h"
#include "engine/platform/DrawRecords.h"
#include "engine/platform/render/DrawTarget.h"
#include "engine/platform/render/Matrix4.h"
#include "engine/platform/sys/System.h"

class DRUX_Impl;
class DRUX_TEX;
class DRUX_TEX_Impl;
struct ImageData;

class Renderer {
public:
    static constexpr int kBatchVertices = 10000;
    static constexpr int kQuadCapacity = kBatchVertices / DRUX_PRIM_QUADS;  // 2,500

    explicit Renderer(DRUX_Impl& owner);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- seams the platform core calls ---
    // Once the window (and so the backend's drawing device) exists. Reads the
    // drawable size, builds the quad index table, sets every state and clears
    // the screen. The swap interval is the platform core's to set.
    bool CreateDevice();
    // Releases every texture, target and buffer; before the window closes.
    void ReleaseDevice();
    bool DeviceExists() const { return gpu_ != nullptr; }
    bool FrameOpen() const { return frameOpen_; }
    // Full-screen switch, vertical-sync change, window size change: re-creates
    // the draw targets' textures empty, re-reads the drawable size, recomputes
    // the projection and calls the device-reset callback. Returns the callback's answer (true without one); on false the
    // next BeginDraw fails once, so one frame is not drawn.
    bool ResetDevice();
    // The drawable's new size from a size-changed event; a size other than the
    // one in use resets the device (so callers need not call ResetDevice too).
    void OnDrawableSizeChanged(int w, int h);
    // Flushes and sets the sampler filter; the caller stores the state.
    void SetSmoothFilter(bool on);
    // The back buffer in use (the input mapping follows it); before the device
    // exists, the windowed size states.
    void BackBufferSize(int* w, int* h) const;
    // The device this renderer draws on, null while none exists.
    GpuDevice* Gpu() const { return gpu_; }

    // --- 2-D batch ---
    bool BeginDraw(DrawTarget* target, bool keepView);
    void EndDraw(bool clearBars);
    void ClearTarget(uint32_t colour);
    void ClearBuffers(uint32_t colour, bool colourBuffer, bool depth, bool stencil);
    void DrawLine(float x1, float y1, float x2, float y2, uint32_t colour, float z);
    void DrawTriangle(const TriangleRecord* tri);
    void DrawQuad(const QuadRecord* quad);
    // Null without an open frame or for a kind other than lines, triangles or
    // quads. The capacity in primitives goes to *capacity (when given).
    VertexRecord* ReserveBatch(int kind, TextureHandle texture, int blend, int* capacity);
    // The number of primitives written, clamped to the batch's capacity.
    void CommitBatch(int count);
    void SetClipRect(int x, int y, int w, int h);
    void SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale);
    void Flush();

    // --- draw targets ---
    DrawTarget* CreateDrawTarget(int w, int h, bool depth);
    void ReleaseDrawTarget(DrawTarget* target);
    TextureHandle DrawTargetTexture(DrawTarget* target) const;

    // --- textures ---
    TextureHandle CreateBlankTexture(int w, int h);
    // A picture read by a file name that a live texture was read by, with the
    // same mipmap choice, is that texture again: each load takes a reference
    // and each ReleaseTexture gives one back, the last freeing it. Pictures
    // in memory, and a texture once written into, are never shared.
    TextureHandle LoadImageTexture(const void* nameOrData, int size, bool mipmaps);
    void ReleaseTexture(TextureHandle texture);
    // What a name reads may change with the search sources: later loads read
    // the file again. Textures already loaded stay as they are.
    void ForgetImageNames() { imagesByName_.clear(); }
    int TextureWidth(TextureHandle texture, bool asLoaded) const;
    int TextureHeight(TextureHandle texture, bool asLoaded) const;
    // A CPU copy of level 0 whose rows are surface width x 4 bytes apart
    // (always: callers rely on that pitch); the result points at (x, y).
    // Null for compressed textures, draw targets' textures, a texture already
    // locked, or a rectangle outside the surface. Unlocking copies the locked
    // rectangle back unless the lock was read-only.
    uint32_t* LockTexturePixels(TextureHandle texture, bool readOnly, int x, int y, int w, int h);
    void UnlockTexturePixels(TextureHandle texture);
    DRUX_TEX* CreateTexObject(int w, int h);
    DRUX_TEX* LoadTexObject(const void* nameOrData, int size, bool mipmaps);
    void ReleaseTexObject(DRUX_TEX* tex);
    void SaveScreenshot(const char* fileName);

    // --- direct device path ---
    Device3D* Direct3DDevice();
    void BeginCustomPass();
    void EndCustomPass();
    void SetAmbientColor(uint32_t colour);
    void EnableDepthTest(bool on);
    void BindTexture(TextureHandle texture);
    // Flushes first, so queued primitives keep the mode they were queued with.
    void ApplyBlendMode(int blend);
    VertexBufferObject* AllocVertexBuffer(unsigned vertexFormat, int count);
    IndexBufferObject* AllocIndexBuffer(int count, bool dynamic);
    // A handle of either kind; one never given, or already released, is
    // ignored.
    void ReleaseBuffer(const void* handle);
    void* LockBuffer(const void* handle);
    void UnlockBuffer(const void* handle);
    void DrawVertexBuffer(int kind, const VertexBufferObject* vb, unsigned vertexFormat, int count);

    // Used by Device3D.
    void SetDeviceTransform(int kind, const Matrix4& m);
    Matrix4 DeviceTransform(int kind) const;
    void SetDeviceDepthWrite(bool on);

private:
    enum class TextureOwner : uint8_t { Image, Blank, Object, Target };
    struct TextureEntry {
        std::unique_ptr<GpuTexture> texture;  // null for a target's colour: the target owns it
        TextureOwner owner = TextureOwner::Image;
        int imageW = 0, imageH = 0;  // loaded images only: the file's own size
        int references = 1;          // loaded images only: loads not yet released
        std::string nameKey;         // loaded by name: its key in imagesByName_
        bool locked = false, lockReadOnly = false;
        GpuRect lockRect;
        std::vector<uint32_t> lockCopy;
    };

    static int Capacity(int kind) { return kBatchVertices / kind; }
    bool ScreenDepth() const;
    bool TargetNeedsDepthBuffer(bool depth) const;
    void TargetSize(const DrawTarget* target, int* w, int* h) const;
    void ApplyBaselineStates();
    void BindCurrentTarget();
    void SetProjection(const Matrix4& m);
    void SetView(const Matrix4& m);
    void SetWorld(const Matrix4& m);
    void ApplyBlend(int blend);
    void BindDeviceTexture(TextureHandle texture);
    GpuTexture* Resolve(TextureHandle texture) const;
    const TextureEntry* Find(TextureHandle texture) const;
    TextureEntry* Find(TextureHandle texture);
    // Flushes and switches the batch; the device follows the blend mode and
    // texture where they change.
    void SwitchBatch(int kind, TextureHandle texture, int blend);
    bool ResetWithSize(int w, int h);
    std::unique_ptr<GpuTexture> TextureFromSource(const void* nameOrData, int size, bool mipmaps, int* imageW,
                                                  int* imageH);
    std::unique_ptr<GpuTexture> TextureFromImage(const uint8_t* data, size_t size, bool mipmaps, int* imageW,
                                                 int* imageH);
    std::unique_ptr<GpuTexture> UploadImage(ImageData& image, bool mipmaps);
    void ForgetTexture(TextureHandle texture);
    void Unshare(TextureHandle texture, TextureEntry& entry);
    TextureHandle Register(std::unique_ptr<GpuTexture> texture, TextureOwner owner, int imageW, int imageH);
    void RegisterTarget(DrawTarget& target);
    DrawTarget* FindTarget(const DrawTarget* target) const;
    DeviceBufferObject* FindBuffer(const void* handle) const;
    BufferNumber KeepBuffer(std::unique_ptr<DeviceBufferObject> buffer);
    DRUX_TEX_Impl* MakeTexObject(TextureHandle texture, int imageW, int imageH);

    DRUX_Impl& owner_;
    GpuDevice* gpu_ = nullptr;
    Device3D device3d_{*this};
    int backW_ = 0, backH_ = 0;

    // batch
    std::unique_ptr<VertexRecord[]> batch_;
    bool frameOpen_ = false;
    int count_ = 0;
    int kind_ = DRUX_PRIM_QUADS;
    int blend_ = DRUX_BLENDBIT_ALPHABLEND;
    TextureHandle texture_ = nullptr;
    GpuTexture* deviceTexture_ = nullptr;  // what the device has bound
    bool skipFrame_ = false;
    bool customPass_ = false;

    DrawTarget* current_ = nullptr;  // null: the screen
    Matrix4 world_, view_, projection_;

    std::unordered_map<const GpuTexture*, TextureEntry> textures_;
    std::unordered_map<std::string, GpuTexture*> imagesByName_;
    std::vector<std::unique_ptr<DrawTarget>> targets_;
    std::vector<std::unique_ptr<DRUX_TEX_Impl>> texObjects_;
    std::unordered_map<BufferNumber, std::unique_ptr<DeviceBufferObject>> buffers_;
    BufferNumber lastBuffer_ = 0;  // kept across devices: a number is never given twice
};
