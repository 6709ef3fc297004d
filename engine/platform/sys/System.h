// The machine beneath the engine: window, events, clock, drawing device and
// audio device. DRUX_Impl stands on this one interface; each backend lives in
// its own folder:
//   sys/sdl/       SDL2 + OpenGL 3.3 core, for players;
//   sys/headless/  no window, a virtual millisecond clock, scripted input,
//                  recorded GPU work and silent audio, for tests.
// Game code never includes this header: it reaches the machine through c_DRUX.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/platform/DrawRecords.h"
#include "engine/platform/render/Matrix4.h"

// ---------------------------------------------------------------------------
// The drawing device the renderer stands on: OpenGL 3.3 core on the SDL
// backend, a recorder on the headless one. It is deliberately small and
// stateful in the fixed-function manner the renderer was designed around:
// states stay set until changed, and a draw uses whatever is set at that
// moment. The renderer decides when to change a state; a device never drops
// or merges calls, so the recorder's log shows exactly what was asked.
//
// Coordinates: rectangles are in pixels of the bound target with the origin
// at its top-left corner. Matrices follow Matrix4's conventions (row vectors,
// depth 0..1); a device maps them onto its own clip space.

enum class TexelFormat : uint8_t {
    Argb8,  // 32-bit 0xAARRGGBB words
    Xrgb8,  // as Argb8, alpha ignored (reads as opaque)
    Dxt1,   // 4x4 blocks of 8 bytes
    Dxt3,   // 4x4 blocks of 16 bytes, explicit alpha
    Dxt5,   // 4x4 blocks of 16 bytes, interpolated alpha
};

inline bool IsCompressed(TexelFormat f) { return f == TexelFormat::Dxt1 || f == TexelFormat::Dxt3 || f == TexelFormat::Dxt5; }

// A texture of the device. TextureHandle points at one of these: the handle
// the game passes around is the device's texture itself.
struct GpuTexture {
    virtual ~GpuTexture() = default;
    int width = 0, height = 0;  // level 0
    int levels = 1;
    TexelFormat format = TexelFormat::Argb8;
    bool renderTarget = false;
};

// An off-screen target: a colour texture, and a depth buffer of its own when
// asked for one.
struct GpuTarget {
    virtual ~GpuTarget() = default;
    GpuTexture* colour = nullptr;  // owned by the target
    int width = 0, height = 0;
    bool depth = false;
};

// A buffer the caller fills (vertices or 16-bit indices).
struct GpuBuffer {
    virtual ~GpuBuffer() = default;
    size_t bytes = 0;
    bool index = false;
};

struct GpuRect {
    int x = 0, y = 0, w = 0, h = 0;
};

enum class GpuTransform : uint8_t { World, View, Projection };

enum class GpuPrimitive : uint8_t {
    Points,
    Lines,          // list
    LineStrip,
    Triangles,      // list
    TriangleStrip,
    TriangleFan,
    IndexedQuads,   // triangle list through the quad index table
};

// Where the attributes sit in a caller's vertex: the position is always three
// floats at offset 0; a missing colour reads as opaque white, a missing
// texture coordinate as (0, 0).
struct VertexLayout {
    int stride = 24;
    int colourOffset = 12;  // -1: none
    int uvOffset = 16;      // -1: none
};

class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    virtual int MaxTextureSize() const = 0;
    virtual bool SupportsCompressed() const = 0;  // DXT1/3/5
    virtual bool ScreenHasDepth() const = 0;
    // The back buffer's size in pixels; set by the renderer from the drawable.
    virtual void SetScreenSize(int w, int h) = 0;

    // Textures. Levels: 1, or the full chain. For the 32-bit formats
    // `texels` holds the whole of level 0 (width x height words); null gives
    // a texture of transparent black. Compressed textures start without
    // content: WriteCompressed fills them level by level.
    virtual std::unique_ptr<GpuTexture> CreateTexture(int w, int h, TexelFormat format, int levels,
                                                      const uint32_t* texels) = 0;
    // A single-level 32-bit texture of w x h whose top-left imageW x imageH
    // texels are `texels` (imageW words a row) and whose rest is transparent
    // black, as a loaded image sits on its power-of-two surface. It reads,
    // writes and samples as that whole surface; a device may store only the
    // image until something is written into the rest.
    virtual std::unique_ptr<GpuTexture> CreateImageTexture(int w, int h, TexelFormat format, int imageW, int imageH,
                                                           const uint32_t* texels) = 0;
    // A rectangle of level 0 of a 32-bit texture; `pitch` in words.
    virtual void WriteTexels(GpuTexture& texture, int x, int y, int w, int h, const uint32_t* texels,
                             int pitch) = 0;
    virtual void WriteCompressed(GpuTexture& texture, int level, const uint8_t* blocks, size_t bytes) = 0;
    virtual void GenerateMipmaps(GpuTexture& texture) = 0;
    // The whole of level 0 of a 32-bit texture, width x height words.
    virtual bool ReadTexels(const GpuTexture& texture, uint32_t* out) = 0;

    // Targets. The new target's colour is transparent black and its depth 1.
    virtual std::unique_ptr<GpuTarget> CreateTarget(int w, int h, bool depth) = 0;
    // Null binds the screen. The viewport becomes the whole of the target.
    virtual void BindTarget(GpuTarget* target) = 0;

    // Fixed-function state.
    // Source factor source alpha; destination inverse source alpha or one.
    virtual void SetAlphaBlend(bool inverseSourceAlpha) = 0;
    // Texture colour added to the vertex colour (saturating), or multiplied.
    virtual void SetColourAdd(bool add) = 0;
    virtual void SetDepthWrite(bool on) = 0;
    virtual void SetDepthTest(bool on) = 0;  // less-or-equal when on
    virtual void SetLinearFilter(bool linear) = 0;
    virtual void SetAmbient(uint32_t colour) = 0;  // lighting stays off: kept for the record
    virtual void BindTexture(GpuTexture* texture) = 0;  // null: none (reads as white)
    virtual void SetTransform(GpuTransform which, const Matrix4& m) = 0;
    virtual void SetViewport(const GpuRect& rect) = 0;

    // Geometry. The quad index table is set once after creation.
    virtual void SetQuadIndices(const uint16_t* indices, int count) = 0;
    // Draws `primitives` primitives from `vertexCount` vertices starting at
    // the first (for IndexedQuads four vertices and six indices a quad).
    virtual void DrawBatch(GpuPrimitive primitive, const VertexRecord* vertices, int vertexCount,
                           int primitives) = 0;
    virtual std::unique_ptr<GpuBuffer> CreateBuffer(bool index, size_t bytes, bool dynamic) = 0;
    virtual void WriteBuffer(GpuBuffer& buffer, const void* data, size_t bytes) = 0;
    virtual void DrawBuffer(GpuPrimitive primitive, GpuBuffer& vertices, const VertexLayout& layout,
                            int vertexCount, int primitives) = 0;

    // Clears the rectangle, or the whole viewport when rect is null.
    virtual void Clear(const GpuRect* rect, bool colour, uint32_t argb, bool depth, float z, bool stencil) = 0;
    // A rectangle of the screen's back buffer, top row first, rect.w x rect.h
    // 0xAARRGGBB words.
    virtual bool ReadScreen(const GpuRect& rect, uint32_t* out) = 0;
    virtual void Present() = 0;
    virtual bool SetSwapInterval(int interval) = 0;
};

namespace sys {

// The one event type every input passes through. Backends translate what
// they receive into it, so tests inject and replay the same stream.
struct Event {
    enum class Kind : uint8_t {
        None,
        KeyDown,       // vk, scancode, repeat, character
        KeyUp,         // vk, scancode, character
        MouseMove,     // x, y
        ButtonDown,    // button, x, y, doubleClick
        ButtonUp,      // button, x, y
        Wheel,         // notches (positive away from the user), x, y
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
        MouseEnter,
        MouseLeave,
        CloseRequest,  // window close button, Alt+F4 from the window manager
        Expose,
        SizeChanged,   // width, height: the new drawable size
    };
    Kind kind = Kind::None;
    int vk = 0;          // Windows virtual-key code 1..255
    int scancode = 0;
    bool repeat = false;  // key auto-repeat
    int character = 0;   // code page 1251 character of a key press, 0 if none
    int button = 0;      // 1 left, 2 right, 4 middle
    bool doubleClick = false;
    int x = 0, y = 0;    // window client coordinates
    int notches = 0;
    int width = 0, height = 0;
    int lockMods = 0;    // DRUX_MOD_CAPSON | SCROLLON | NUMON toggled at the moment
};

// Where the audio system sends its mix.
enum class AudioOutput : uint8_t {
    None,      // no device: every audio call is harmless and silent
    Default,   // the system's default output device
    Loopback,  // a device that mixes only when asked to render (tests)
};

struct WindowConfig {
    const char* title = "";  // code page 1251
    bool fullscreen = true;
    int width = 1024;        // client size when windowed
    int height = 768;
    bool depthBuffer = false;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;

    // Millisecond tick source: unsigned, wraps after 49 days.
    virtual uint32_t Ticks() = 0;
    virtual void Sleep1ms() = 0;
    // Called while the frame loop spins waiting for the clock to move.
    virtual void SpinWait() = 0;

    // Window
    virtual bool OpenWindow(const WindowConfig& config) = 0;
    virtual void CloseWindow() = 0;
    // Takes the window off the screen at once after a granted close; the
    // window itself goes with CloseWindow, after the drawing device.
    virtual void HideWindow() = 0;
    virtual bool HasWindow() const = 0;
    virtual void* NativeWindow() const = 0;
    virtual void SetTitle(const char* cp1251Title) = 0;
    virtual void SetIcon(int iconId) = 0;
    virtual bool SetFullscreen(bool on) = 0;
    virtual void DrawableSize(int* w, int* h) const = 0;
    virtual void DesktopSize(int* w, int* h) const = 0;
    virtual void SetCursorVisible(bool visible) = 0;

    // Input
    virtual bool PollEvent(Event* out) = 0;
    virtual void CaptureMouse(bool on) = 0;
    virtual void WarpMouse(int x, int y) = 0;
    virtual void MouseWindowPosition(int* x, int* y) const = 0;
    virtual bool MouseHasFocus() const = 0;

    // Power: battery percent, -1 on mains, -2 unknown.
    virtual int PowerStatus() = 0;
    virtual void ShowMessageBox(const char* caption, const char* text) = 0;
    // Opens target with the desktop's default application; true when that
    // was started. Never goes through a shell command line.
    virtual bool OpenWithShell(const char* target) = 0;

    // Drawing device; null until the window exists.
    virtual GpuDevice* Gpu() = 0;
    virtual void Present() = 0;
    virtual bool SetSwapInterval(int interval) = 0;

    // Audio: whether the audio system should open a real output device.
    virtual bool AudioOutputWanted() const = 0;
    // Which device the audio system opens.
    virtual AudioOutput AudioOutputKind() const {
        return AudioOutputWanted() ? AudioOutput::Default : AudioOutput::None;
    }
};

std::unique_ptr<Backend> CreateSdlBackend();
class HeadlessBackend;
std::unique_ptr<HeadlessBackend> CreateHeadlessBackend();

}  // namespace sys
