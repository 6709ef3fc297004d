// Platform open and close, the frame loop, the timer, random numbers and
// shell open.
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/OsServices.h"

uint32_t gRandomSeed = 0;

bool DRUX_Impl::OpenPlatform() {
    if (HasWindow()) return true;
    sys::Backend& backend = Backend();

    sys::WindowConfig config;
    config.title = states_.caption;
    config.fullscreen = !states_.windowed;
    config.width = states_.width;
    config.height = states_.height;
    config.depthBuffer = states_.depthBuffer;
    if (!backend.OpenWindow(config)) return false;
    closed_ = false;
    focused_ = true;
    minimized_ = false;
    mouseInside_ = backend.MouseHasFocus();
    cursorShown_ = -1;
    if (states_.iconId) backend.SetIcon(states_.iconId);

    SeedRandom(0);
    states_.battery = backend.PowerStatus();

    int mx = 0, my = 0;
    backend.MouseWindowPosition(&mx, &my);
    input_.Reset(mx, my);

    if (!render_.CreateDevice()) {
        ClosePlatform();
        return false;
    }
    states_.colourBits = 32;
    backend.SetSwapInterval(states_.frameRate < 0 ? 1 : 0);

    audio_.Open();
    MountSource(programFolder_.c_str(), false);

    elapsedSeconds_ = 0.0f;
    frameSeconds_ = 0.0f;
    framesPerSecond_ = 0;
    framesThisSecond_ = 0;
    sinceLastFrame_ = 0;
    lastFrame_ = secondStart_ = backend.Ticks();
    return true;
}

void DRUX_Impl::ClosePlatform() {
    input_.Clear();
    input_.ReleaseAllHeld();
    if (audio_.IsOpen()) audio_.Close();
    render_.ReleaseDevice();
    if (backend_) backend_->CloseWindow();
    active_ = false;
}

bool DRUX_Impl::RunMainLoop() {
    if (!HasWindow() || closed_ || !states_.onFrame) return false;
    sys::Backend& backend = *backend_;
    // Without a window manager no focus event may ever come: the window
    // counts as active from the start.
    active_ = true;
    RefreshCursor();
    quit_ = false;

    while (!quit_) {
        sys::Event e;
        while (!quit_ && backend.PollEvent(&e)) HandleEvent(e);
        if (quit_) break;

        input_.RefreshMouseInWindow(backend.MouseHasFocus());
        audio_.Update(frameSeconds_);

        if (!active_ && !states_.runInBackground) {
            backend.Sleep1ms();
            continue;
        }
        while (backend.Ticks() == lastFrame_) backend.SpinWait();
        const uint32_t d = backend.Ticks() - lastFrame_;
        if (d >= static_cast<uint32_t>(frameDelayMs_)) {
            RunOneFrame(d);
        } else if (frameDelayMs_ == 0 || d + 3 >= static_cast<uint32_t>(frameDelayMs_)) {
            backend.SpinWait();
        } else {
            backend.Sleep1ms();
        }
    }

    input_.Clear();
    active_ = false;
    return true;
}

void DRUX_Impl::RunOneFrame(uint32_t d) {
    sys::Backend& backend = *backend_;
    sinceLastFrame_ = d;
    float delta = static_cast<float>(d) / 1000.0f;
    // A long stall (loading, a dragged window) advances the game by one
    // ordinary frame instead of a leap.
    if (delta > 0.2f) delta = frameDelayMs_ ? static_cast<float>(frameDelayMs_) / 1000.0f : 0.01f;
    frameSeconds_ = delta;
    elapsedSeconds_ += delta;

    const uint32_t now = backend.Ticks();
    lastFrame_ = now;
    if (now - secondStart_ > 1000u) {
        framesPerSecond_ = framesThisSecond_;
        framesThisSecond_ = 0;
        secondStart_ = now;
        states_.battery = backend.PowerStatus();
        os::ReapFinishedProcesses();
    } else {
        ++framesThisSecond_;
    }

    if (states_.onFrame && states_.onFrame()) {
        quit_ = true;
        return;
    }
    if (states_.onDraw) states_.onDraw();
    input_.EndFrame();
}

void DRUX_Impl::SwitchFullscreen(bool on) {
    states_.windowed = !on;
    backend_->SetFullscreen(on);
    states_.colourBits = 32;
    render_.ResetDevice();
}

void DRUX_Impl::SetFrameRate(int rate) {
    // Vertical sync only changes with the sign of the rate; it needs a device
    // reset, as a change of presentation would.
    if (render_.DeviceExists() && (states_.frameRate < 0) != (rate < 0)) {
        backend_->SetSwapInterval(rate < 0 ? 1 : 0);
        render_.ResetDevice();
    }
    states_.frameRate = rate;
    frameDelayMs_ = rate > 0 ? 1000 / rate : 0;
}

float DRUX_Impl::ElapsedSeconds() { return elapsedSeconds_; }
float DRUX_Impl::FrameSeconds() { return frameSeconds_; }
int DRUX_Impl::FramesPerSecond() { return framesPerSecond_; }

void DRUX_Impl::SeedRandom(unsigned seed) { gRandomSeed = seed ? seed : Backend().Ticks(); }

int DRUX_Impl::NextRandomInt(int min, int max) {
    gRandomSeed = gRandomSeed * 214013u + 2531011u;
    // Outside the contract, but it must not fail (a modulo by zero would).
    if (max < min) return min;
    const uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u;
    const uint32_t mixed = gRandomSeed ^ (gRandomSeed >> 15);
    const uint32_t offset = range ? mixed % range : mixed;  // range 0: the whole int span
    return static_cast<int>(static_cast<uint32_t>(min) + offset);
}

float DRUX_Impl::NextRandomFloat(float min, float max) {
    gRandomSeed = gRandomSeed * 214013u + 2531011u;
    const uint32_t spread = (gRandomSeed >> 16) * 65537u;
    const float factor = static_cast<float>(spread) * (1.0f / 4294967296.0f);
    return min + (max - min) * factor;
}

bool DRUX_Impl::ShellOpen(const char* target) {
    // A target is only ever something to open, never an option of the opener.
    if (!target || !target[0] || target[0] == '-') return false;
    return Backend().OpenWithShell(target);
}
