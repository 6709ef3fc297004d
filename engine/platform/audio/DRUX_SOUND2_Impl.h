// The one implementation of DRUX_SOUND2.
#pragma once

#include "engine/platform/DRUX_SOUND2.h"

// Carries a sound handle behind the DRUX_SOUND2 interface: Handle gives back the number passed to
// the constructor, while the playback calls do nothing and the queries give false or 0.
class DRUX_SOUND2_Impl final : public DRUX_SOUND2 {
public:
    explicit DRUX_SOUND2_Impl(int handle) : handle_(handle) {}
    ~DRUX_SOUND2_Impl() override = default;

    void StartSound(int) override {}
    void StopSound() override {}
    void PauseSound() override {}
    void ResumeSound() override {}
    bool IsSoundPlaying() override { return false; }
    bool IsSoundPaused() override { return false; }
    void SetSoundLevel(float) override {}
    float SoundLevel() override { return 0.0f; }

    int Handle() const { return handle_; }

private:
    int handle_;
};
