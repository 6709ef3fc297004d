// Sound wrapper object handed out by c_DRUX::CreateSoundObject. It holds one
// sound handle; its own operations do nothing (the queries answer false and
// the level 0). c_DRUX::ReleaseSoundObject unloads the sound and deletes it.
#pragma once

class DRUX_SOUND2 {
public:
    virtual void StartSound(int loop) = 0;
    virtual void StopSound() = 0;
    virtual void PauseSound() = 0;
    virtual void ResumeSound() = 0;
    virtual bool IsSoundPlaying() = 0;
    virtual bool IsSoundPaused() = 0;
    virtual void SetSoundLevel(float level) = 0;
    virtual float SoundLevel() = 0;

protected:
    virtual ~DRUX_SOUND2() = default;  // deleted only through ReleaseSoundObject
};
