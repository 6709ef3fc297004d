// The one implementation of the engine interface. Its operations are spread
// over one source file per area, each standing on a module object:
//   DRUX_Impl.cpp          instance, reference count, platform states
//   DRUX_ImplPlatform.cpp  open/close, frame loop, timer, random numbers,
//                          shell open
//   DRUX_ImplWindow.cpp    window events: activation, cursor, keys, close
//   DRUX_ImplInput.cpp     input queries            (InputState)
//   DRUX_ImplRender.cpp    renderer and textures    (Renderer)
//   DRUX_ImplFiles.cpp     files and search sources (SearchPath)
//   DRUX_ImplAudio.cpp     sounds, music, streams   (AudioSystem)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/audio/AudioSystem.h"
#include "engine/platform/input/InputState.h"
#include "engine/platform/render/Renderer.h"
#include "engine/platform/files/SearchPath.h"
#include "engine/platform/c_DRUX.h"
#include "engine/platform/sys/System.h"

class DRUX_Impl final : public c_DRUX {
public:
    DRUX_Impl();
    ~DRUX_Impl();

    // The backend used by the next OpenPlatform; SDL unless a test chose the
    // headless one. Must be called while the platform is closed.
    void UseBackend(std::unique_ptr<sys::Backend> backend);
    sys::Backend& Backend();

    Renderer& Render() { return render_; }
    InputState& Input() { return input_; }
    SearchPath& Files() { return files_; }
    AudioSystem& Audio() { return audio_; }

    void DropRef() override;
    bool OpenPlatform() override;
    void ClosePlatform() override;
    bool RunMainLoop() override;
    void ChangeState(int id, DruxStateValue value) override;
    DruxStateValue QueryState(int id) override;

    bool BeginDraw(DrawTarget* target) override;
    void EndDraw() override;
    void ClearTarget(uint32_t colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, uint32_t colour, float z) override;
    void DrawTriangle(const TriangleRecord* tri) override;
    void DrawQuad(const QuadRecord* quad) override;
    VertexRecord* ReserveBatch(int kind, TextureHandle texture, int blend, int* capacity) override;
    void CommitBatch(int count) override;
    void SetClipRect(int x, int y, int w, int h) override;
    void SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale,
                          float vscale) override;

    DrawTarget* CreateDrawTarget(int w, int h, bool depth) override;
    void ReleaseDrawTarget(DrawTarget* target) override;
    TextureHandle DrawTargetTexture(DrawTarget* target) override;
    TextureHandle CreateBlankTexture(int w, int h) override;
    TextureHandle LoadImageTexture(const void* nameOrData, int size, bool mipmaps) override;
    void ReleaseTexture(TextureHandle texture) override;
    int TextureWidth(TextureHandle texture, bool asLoaded) override;
    int TextureHeight(TextureHandle texture, bool asLoaded) override;
    uint32_t* LockTexturePixels(TextureHandle texture, bool readOnly, int x, int y, int w, int h) override;
    void UnlockTexturePixels(TextureHandle texture) override;

    float ElapsedSeconds() override;
    float FrameSeconds() override;
    int FramesPerSecond() override;

    void MousePosition(float* x, float* y) override;
    void MoveCursorTo(float x, float y) override;
    int WheelNotches() override;
    bool MouseInWindow() override;
    bool KeyWentDown(int key) override;
    bool KeyWentUp(int key) override;
    bool KeyWentDownThenUp(int key) override;
    bool KeyIsDown(int key) override;
    const char* KeyLabel(int key) override;
    int LastKey() override;
    int LastChar() override;
    bool NextInputEvent(InputEventRecord* out) override;

    unsigned char* ReadWholeFile(const char* name, int* size) override;
    void FreeFileData(unsigned char* data) override;
    bool MountSource(const char* path, bool listOnly) override;
    void UnmountSource(const char* path) override;
    void UnmountAllSources() override;

    int LoadSound(const char* name) override;
    void UnloadSound(int handle) override;
    void UnloadAllSounds() override;
    void StartSound(int handle, bool loop) override;
    void StartSoundCopy(int handle) override;
    void StopSound(int handle) override;
    void SetAudioPaused(bool paused) override;
    void PauseSound(int handle) override;
    bool IsSoundPaused(int handle) override;
    bool IsSoundPlaying(int handle) override;
    void SetSoundLevel(int handle, float level) override;
    float SoundLevel(int handle) override;
    void SetSoundMasterVolume(float volume) override;
    float SoundMasterVolume() override;

    void PlayOneShot(const char* name, float volume) override;
    int OpenMusic(const char* name) override;
    void CloseMusic(int handle) override;
    void CloseAllMusic() override;
    void StartMusic(int handle, bool loop, float fadeMs) override;
    void StopMusic(int handle, float fadeMs) override;
    void PauseMusic(int handle) override;
    void SetMusicLevel(int handle, float level) override;
    float MusicLevel(int handle) override;
    bool IsMusicPaused(int handle) override;
    bool IsMusicPlaying(int handle) override;
    bool IsMusicFading(int handle) override;
    void SetMusicMasterVolume(float volume) override;
    float MusicMasterVolume() override;

    void SeedRandom(unsigned seed) override;
    int NextRandomInt(int min, int max) override;
    float NextRandomFloat(float min, float max) override;
    bool ShellOpen(const char* target) override;
    void SaveScreenshot(const char* fileName) override;

    Device3D* Direct3DDevice() override;
    bool BeginDrawKeepView(DrawTarget* target) override;
    void EndDrawNoBars() override;
    void ClearBuffers(uint32_t colour, bool colourBuffer, bool depth, bool stencil) override;
    void EndCustomPass() override;
    void BeginCustomPass() override;
    void SetAmbientColor(uint32_t colour) override;
    void EnableDepthTest(bool on) override;
    void BindTexture(TextureHandle texture) override;
    void ApplyBlendMode(int blend) override;
    VertexBufferObject* AllocVertexBuffer(unsigned vertexFormat, int count) override;
    void ReleaseVertexBuffer(VertexBufferObject* vb) override;
    void* LockVertexBuffer(VertexBufferObject* vb) override;
    void UnlockVertexBuffer(VertexBufferObject* vb) override;
    IndexBufferObject* AllocIndexBuffer(int count, bool dynamic) override;
    void ReleaseIndexBuffer(IndexBufferObject* ib) override;
    void* LockIndexBuffer(IndexBufferObject* ib) override;
    void UnlockIndexBuffer(IndexBufferObject* ib) override;
    void DrawVertexBuffer(int kind, VertexBufferObject* vb, unsigned vertexFormat, int ignored,
                          int count) override;

    DRUX_TEX* CreateTexObject(int w, int h) override;
    DRUX_TEX* LoadTexObject(const void* nameOrData, int size, bool mipmaps) override;
    void ReleaseTexObject(DRUX_TEX* tex) override;
    DRUX_SOUND2* CreateSoundObject(const char* name) override;
    void ReleaseSoundObject(DRUX_SOUND2* sound) override;

    // Platform state, public to the module objects of the other areas.
    struct States {
        DruxCallback onFrame = nullptr, onDraw = nullptr, onDeactivate = nullptr, onActivate = nullptr,
                     onDeviceReset = nullptr, onClose = nullptr;
        int iconId = 0;
        char caption[256] = "Drux Engine";
        int width = 1024, height = 768, colourBits = 32;
        bool windowed = false, depthBuffer = false, smoothFilter = true, audio = true;
        int frameRate = 0;
        bool hideCursor = true, runInBackground = false;
        DruxStateValue parentWindow = 0;  // stored only; the system never runs as a child window
        int battery = -2;
    };
    States& State() { return states_; }
    bool Active() const { return active_; }
    bool HasWindow() const { return backend_ && backend_->HasWindow(); }
    int FrameDelayMs() const { return frameDelayMs_; }
    // The folder of the program file, with a trailing '/'.
    const std::string& ProgramFolder() const { return programFolder_; }

    // The millisecond clock of the frame loop and of every game timer.
    uint32_t Ticks() { return Backend().Ticks(); }

private:
    // Window events: what the window procedure receives.
    void HandleEvent(const sys::Event& e);
    void HandleKeyDown(const sys::Event& e);
    void HandleCloseRequest();
    void SetFocusState(bool focused, bool minimized);
    void RefreshCursor();
    void SwitchFullscreen(bool on);
    void SetFrameRate(int rate);
    void RunOneFrame(uint32_t d);

    std::unique_ptr<sys::Backend> backend_;
    bool active_ = false;
    States states_;
    std::string programFolder_;
    Renderer render_;
    InputState input_;
    SearchPath files_;
    AudioSystem audio_;

    // Window state as the events tell it.
    bool focused_ = true, minimized_ = false, mouseInside_ = true;
    bool quit_ = false;    // ends the running frame loop
    bool closed_ = false;  // a close was granted: no further frame loop
    int cursorShown_ = -1;    // what the backend was last told: -1 nothing yet

    // Clocks (milliseconds of the one tick source) and frame statistics.
    float elapsedSeconds_ = 0.0f, frameSeconds_ = 0.0f;
    int frameDelayMs_ = 0;
    int framesPerSecond_ = 0;
    uint32_t lastFrame_ = 0, secondStart_ = 0, sinceLastFrame_ = 0;
    int framesThisSecond_ = 0;
};

// The state of the platform's random generator.
extern uint32_t gRandomSeed;

extern DRUX_Impl* gDruxInstance;
extern int gDruxRefCount;
