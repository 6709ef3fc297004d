// Placeholder: sounds, music streams and one-shot streams. The seams the
// platform's open/close, states and frame loop call are fixed here.
#pragma once

class DRUX_Impl;

class AudioSystem {
public:
    explicit AudioSystem(DRUX_Impl& owner) : owner_(owner) {}

    bool Open() { return true; }
    void Close() {}
    bool IsOpen() const { return false; }
    // Runs on every pass of the frame loop: fades, stream refills, freeing
    // finished one-shot streams. Must stay cheap.
    void Update(float) {}

private:
    [[maybe_unused]] DRUX_Impl& owner_;
};
