// The machine beneath the engine: window, events, clock, drawing device and
// audio device. DRUX_Impl stands on this one interface; each backend lives in
// its own folder:
//   sys/sdl/       SDL2 + OpenGL 3.3 core, for players;
//   sys/headless/  no window, a virtual millisecond clock, scripted input,
//                  recorded GPU work and silent audio, for tests.
// Game code never includes this header: it reaches the machine through c_DRUX.
#pragma once

#include <cstdint>
#include <memory>

// Placeholder: the drawing device the renderer stands on (OpenGL on the SDL
// backend, a recorder on the headless one). Filled in with the renderer.
class GpuDevice {
public:
    virtual ~GpuDevice() = default;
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
