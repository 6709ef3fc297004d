// Placeholder: the batch renderer and textures. The seams the platform's
// open/close, states and frame loop call are fixed here.
#pragma once

class DRUX_Impl;

class Renderer {
public:
    explicit Renderer(DRUX_Impl& owner) : owner_(owner) {}

    // Called by OpenPlatform once the window exists, and by ClosePlatform.
    bool CreateDevice() { return true; }
    void ReleaseDevice() {}
    bool DeviceExists() const { return false; }
    bool FrameOpen() const { return false; }
    // Full-screen switch, vertical-sync change, window size change: re-create
    // the draw targets' textures empty, re-read the drawable size, recompute
    // the projection and the input mapping, call the device-reset callback.
    // Returns the callback's answer (false: the next BeginDraw fails once).
    bool ResetDevice() { return true; }
    void OnDrawableSizeChanged(int, int) {}
    void SetSmoothFilter(bool) {}
    // The back buffer of the current presentation set (input mapping).
    void BackBufferSize(int* w, int* h) const { *w = 1024; *h = 768; }

private:
    [[maybe_unused]] DRUX_Impl& owner_;
};
