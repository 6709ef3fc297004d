// The headless drawing device: it draws nothing and records every call, so
// tests can read what the renderer asked for. Three views of the record:
//   Calls()  every call in order, with its one int/bool argument;
//   Draws()  every draw with the states in force at that moment and, unless
//            turned off, a copy of its vertices;
//   Clears() every clear.
// It also keeps the texels of 32-bit textures, so pixel locking works and
// tests can look at what was uploaded.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/sys/System.h"

namespace sys {

class RecordingDevice final : public GpuDevice {
public:
    enum class Call : uint8_t {
        CreateTexture,
        ReleaseTexture,
        WriteTexels,
        WriteCompressed,
        GenerateMipmaps,
        ReadTexels,
        CreateTarget,
        ReleaseTarget,
        BindTarget,
        SetScreenSize,
        SetAlphaBlend,
        SetColourAdd,
        SetDepthWrite,
        SetDepthTest,
        SetLinearFilter,
        SetAmbient,
        BindTexture,
        SetTransform,
        SetViewport,
        SetQuadIndices,
        DrawBatch,
        CreateBuffer,
        WriteBuffer,
        DrawBuffer,
        Clear,
        ReadScreen,
        Present,
        SetSwapInterval,
    };

    struct Entry {
        Call call;
        int64_t value;  // the bool/int/enum argument where the call has one, else 0
    };

    struct Draw {
        GpuPrimitive primitive;
        int kind;  // DRUX_PRIM_LINES / _TRIANGLES / _QUADS for batch draws; 0 for buffer draws
        int primitives;
        int vertexCount;
        TextureHandle texture;          // bound texture, null for none
        const GpuTexture* targetColour;  // colour texture of the bound target, null for the screen
        int blend;                      // DRUX_BLENDBIT_* set the device states amount to
        bool depthTest;
        bool linearFilter;
        Matrix4 world, view, projection;
        GpuRect viewport;
        std::vector<VertexRecord> vertices;  // batch draws only, when kept
    };

    struct ClearRecord {
        bool wholeViewport;
        GpuRect rect;  // the given rectangle, or the viewport
        bool colour;
        uint32_t argb;
        bool depth;
        float z;
        bool stencil;
        const GpuTexture* targetColour;
    };

    RecordingDevice();
    ~RecordingDevice() override;

    const std::vector<Entry>& Calls() const { return calls_; }
    int Count(Call call) const;
    const std::vector<Draw>& Draws() const { return draws_; }
    const std::vector<ClearRecord>& Clears() const { return clears_; }
    int Presents() const { return Count(Call::Present); }
    const std::vector<uint16_t>& QuadIndices() const { return quadIndices_; }
    // Textures and targets alive now.
    int LiveTextures() const;
    int LiveTargets() const;
    // Level 0 of a 32-bit texture as last written (null for others).
    const std::vector<uint32_t>* Texels(const GpuTexture* texture) const;

    // Forgets the calls, draws and clears recorded so far; states stay. The
    // record keeps the room it took, so a run that forgets it every frame
    // stops allocating once it has seen its largest frame: a long run that
    // keeps everything moves its whole record each time it outgrows it.
    void ForgetRecord();
    // Benchmarks turn the vertex copies off.
    void KeepVertices(bool keep) { keepVertices_ = keep; }
    void SetMaxTextureSize(int size) { maxTextureSize_ = size; }
    void SetSupportsCompressed(bool on) { compressed_ = on; }
    void SetScreenHasDepth(bool on) { screenDepth_ = on; }

    int MaxTextureSize() const override { return maxTextureSize_; }
    bool SupportsCompressed() const override { return compressed_; }
    bool ScreenHasDepth() const override { return screenDepth_; }
    void SetScreenSize(int w, int h) override;

    std::unique_ptr<GpuTexture> CreateTexture(int w, int h, TexelFormat format, int levels,
                                              const uint32_t* texels) override;
    // Kept whole: the record holds the full surface, padding included.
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
    void SetAmbient(uint32_t colour) override;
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
    void Present() override;
    bool SetSwapInterval(int interval) override;

    // The state the device is in now.
    bool AlphaBlendInverse() const { return inverseAlpha_; }
    bool ColourAdd() const { return colourAdd_; }
    bool DepthWrite() const { return depthWrite_; }
    bool DepthTest() const { return depthTest_; }
    bool LinearFilter() const { return linear_; }
    TextureHandle BoundTexture() const { return texture_; }
    int SwapInterval() const { return swapInterval_; }
    const Matrix4& Transform(GpuTransform which) const { return transforms_[static_cast<int>(which)]; }
    const GpuRect& Viewport() const { return viewport_; }

    struct Liveness;  // counts shared with the objects handed out

private:
    void Log(Call call, int64_t value = 0) { calls_.push_back({call, value}); }
    Draw Snapshot(GpuPrimitive primitive, int vertexCount, int primitives) const;
    GpuRect TargetRect() const;

    std::vector<Entry> calls_;
    std::vector<Draw> draws_;
    std::vector<ClearRecord> clears_;
    std::vector<uint16_t> quadIndices_;
    std::shared_ptr<Liveness> live_;
    bool keepVertices_ = true;
    int maxTextureSize_ = 8192;
    bool compressed_ = true;
    bool screenDepth_ = true;
    int screenW_ = 0, screenH_ = 0;

    GpuTarget* target_ = nullptr;
    bool inverseAlpha_ = true;
    bool colourAdd_ = false;
    bool depthWrite_ = false;
    bool depthTest_ = false;
    bool linear_ = true;
    TextureHandle texture_ = nullptr;
    int swapInterval_ = 0;
    Matrix4 transforms_[3];
    GpuRect viewport_;
};

std::unique_ptr<GpuDevice> CreateRecordingDevice();

}  // namespace sys
