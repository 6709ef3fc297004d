// The engine interface: every part of the game reaches the machine (window,
// frame loop, renderer, textures, input, files, audio, timer, random numbers)
// through this one abstract class. There is exactly one implementation,
// DRUX_Impl, and one reference-counted instance reached through AcquireDrux.
#pragma once

#include <cstdint>

#include "engine/platform/DrawRecords.h"

class DrawTarget;
class DRUX_TEX;
class DRUX_SOUND2;
class Device3D;
struct InputEventRecord;
struct VertexBufferObject;
struct IndexBufferObject;

// Platform states, the first argument of ChangeState and QueryState.
enum : int {
    DRUX_STATE_FULLSCREEN = 1,
    DRUX_STATE_DEPTHBUFFER = 2,
    DRUX_STATE_SMOOTHFILTER = 3,
    DRUX_STATE_AUDIO = 4,
    DRUX_STATE_RUNINBACKGROUND = 5,
    DRUX_STATE_HIDECURSOR = 6,
    DRUX_STATE_ONFRAME = 7,
    DRUX_STATE_ONDRAW = 8,
    DRUX_STATE_ONDEACTIVATE = 9,
    DRUX_STATE_ONACTIVATE = 10,
    DRUX_STATE_ONDEVICERESET = 11,
    DRUX_STATE_ONCLOSE = 12,
    DRUX_STATE_WINDOW = 13,
    DRUX_STATE_PARENTWINDOW = 14,
    DRUX_STATE_WIDTH = 15,
    DRUX_STATE_HEIGHT = 16,
    DRUX_STATE_COLORBITS = 17,
    DRUX_STATE_FRAMERATE = 18,
    DRUX_STATE_BATTERY = 19,
    DRUX_STATE_ICONID = 20,
    DRUX_STATE_CAPTION = 21,
};

// Input event kinds (InputEventRecord::type).
enum : int {
    DRUX_EVENT_KEYPRESS = 1,
    DRUX_EVENT_KEYRELEASE = 2,
    DRUX_EVENT_BUTTONPRESS = 3,
    DRUX_EVENT_BUTTONRELEASE = 4,
    DRUX_EVENT_POINTERMOVE = 5,
    DRUX_EVENT_WHEELTURN = 6,
};

// Modifier bits of an input event (InputEventRecord::flags).
enum : int {
    DRUX_MOD_SHIFT = 0x01,
    DRUX_MOD_CTRL = 0x02,
    DRUX_MOD_ALT = 0x04,
    DRUX_MOD_CAPSON = 0x08,
    DRUX_MOD_SCROLLON = 0x10,
    DRUX_MOD_NUMON = 0x20,
    DRUX_MOD_AUTOREPEAT = 0x40,  // a held key's repeat, or the second press of a double click
};

// Mouse buttons, which are also their key codes.
enum : int {
    DRUX_BUTTON_LEFT = 1,
    DRUX_BUTTON_RIGHT = 2,
    DRUX_BUTTON_MIDDLE = 4,
};

// A state value is pointer-sized: callbacks, window handles and the caption
// pointer travel through it as well as bools and ints.
using DruxStateValue = intptr_t;

// Every platform callback (frame, draw, focus, device reset, close).
using DruxCallback = bool (*)();

template <typename T>
inline DruxStateValue ToStateValue(T* p) { return reinterpret_cast<DruxStateValue>(p); }
inline DruxStateValue ToStateValue(DruxCallback cb) { return reinterpret_cast<DruxStateValue>(cb); }

class c_DRUX {
public:
    virtual void DropRef() = 0;
    virtual bool OpenPlatform() = 0;
    virtual void ClosePlatform() = 0;
    virtual bool RunMainLoop() = 0;
    virtual void ChangeState(int id, DruxStateValue value) = 0;
    virtual DruxStateValue QueryState(int id) = 0;

    // 2-D batch renderer
    virtual bool BeginDraw(DrawTarget* target) = 0;
    virtual void EndDraw() = 0;
    virtual void ClearTarget(uint32_t colour) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, uint32_t colour, float z) = 0;
    virtual void DrawTriangle(const TriangleRecord* tri) = 0;
    virtual void DrawQuad(const QuadRecord* quad) = 0;
    virtual VertexRecord* ReserveBatch(int kind, TextureHandle texture, int blend, int* capacity) = 0;
    virtual void CommitBatch(int count) = 0;
    virtual void SetClipRect(int x, int y, int w, int h) = 0;
    virtual void SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale,
                                  float vscale) = 0;

    // draw targets and textures
    virtual DrawTarget* CreateDrawTarget(int w, int h, bool depth) = 0;
    virtual void ReleaseDrawTarget(DrawTarget* target) = 0;
    virtual TextureHandle DrawTargetTexture(DrawTarget* target) = 0;
    virtual TextureHandle CreateBlankTexture(int w, int h) = 0;
    // size 0: nameOrData is a file name read through the search sources;
    // otherwise it points at size bytes of image data in memory. A name read
    // again while a texture read by it is held (with the same mipmap choice)
    // gives that texture again, so every load is given back by one
    // ReleaseTexture and nobody writes into a picture read by name.
    virtual TextureHandle LoadImageTexture(const void* nameOrData, int size, bool mipmaps) = 0;
    virtual void ReleaseTexture(TextureHandle texture) = 0;
    virtual int TextureWidth(TextureHandle texture, bool asLoaded) = 0;
    virtual int TextureHeight(TextureHandle texture, bool asLoaded) = 0;
    // Points at texel (x, y) of level 0; rows are always the surface width
    // x 4 bytes apart (TextureWidth(texture, false) texels).
    virtual uint32_t* LockTexturePixels(TextureHandle texture, bool readOnly, int x, int y, int w, int h) = 0;
    virtual void UnlockTexturePixels(TextureHandle texture) = 0;

    // timer
    virtual float ElapsedSeconds() = 0;
    virtual float FrameSeconds() = 0;
    virtual int FramesPerSecond() = 0;

    // input
    virtual void MousePosition(float* x, float* y) = 0;
    virtual void MoveCursorTo(float x, float y) = 0;
    virtual int WheelNotches() = 0;
    virtual bool MouseInWindow() = 0;
    virtual bool KeyWentDown(int key) = 0;
    virtual bool KeyWentUp(int key) = 0;
    // Went down and then came up again within this frame: a tap, told from
    // the release of an earlier press followed by a new one.
    virtual bool KeyWentDownThenUp(int key) = 0;
    virtual bool KeyIsDown(int key) = 0;
    virtual const char* KeyLabel(int key) = 0;
    virtual int LastKey() = 0;
    virtual int LastChar() = 0;
    virtual bool NextInputEvent(InputEventRecord* out) = 0;

    // files and search sources
    virtual unsigned char* ReadWholeFile(const char* name, int* size) = 0;
    virtual void FreeFileData(unsigned char* data) = 0;
    virtual bool MountSource(const char* path, bool listOnly) = 0;
    virtual void UnmountSource(const char* path) = 0;
    virtual void UnmountAllSources() = 0;

    // sounds
    virtual int LoadSound(const char* name) = 0;
    virtual void UnloadSound(int handle) = 0;
    virtual void UnloadAllSounds() = 0;
    virtual void StartSound(int handle, bool loop) = 0;
    virtual void StartSoundCopy(int handle) = 0;
    virtual void StopSound(int handle) = 0;
    virtual void SetAudioPaused(bool paused) = 0;
    virtual void PauseSound(int handle) = 0;
    virtual bool IsSoundPaused(int handle) = 0;
    virtual bool IsSoundPlaying(int handle) = 0;
    virtual void SetSoundLevel(int handle, float level) = 0;
    virtual float SoundLevel(int handle) = 0;
    virtual void SetSoundMasterVolume(float volume) = 0;
    virtual float SoundMasterVolume() = 0;

    // music and one-shot streams
    virtual void PlayOneShot(const char* name, float volume) = 0;
    virtual int OpenMusic(const char* name) = 0;
    virtual void CloseMusic(int handle) = 0;
    virtual void CloseAllMusic() = 0;
    virtual void StartMusic(int handle, bool loop, float fadeMs) = 0;
    virtual void StopMusic(int handle, float fadeMs) = 0;
    virtual void PauseMusic(int handle) = 0;
    virtual void SetMusicLevel(int handle, float level) = 0;
    virtual float MusicLevel(int handle) = 0;
    virtual bool IsMusicPaused(int handle) = 0;
    virtual bool IsMusicPlaying(int handle) = 0;
    virtual bool IsMusicFading(int handle) = 0;
    virtual void SetMusicMasterVolume(float volume) = 0;
    virtual float MusicMasterVolume() = 0;

    // random numbers, shell, screenshot
    virtual void SeedRandom(unsigned seed) = 0;
    virtual int NextRandomInt(int min, int max) = 0;
    virtual float NextRandomFloat(float min, float max) = 0;
    virtual bool ShellOpen(const char* target) = 0;
    virtual void SaveScreenshot(const char* fileName) = 0;

    // direct device access (3-D models)
    // Null while no device exists; see engine/platform/render/Device3D.h.
    virtual Device3D* Direct3DDevice() = 0;
    virtual bool BeginDrawKeepView(DrawTarget* target) = 0;
    virtual void EndDrawNoBars() = 0;
    virtual void ClearBuffers(uint32_t colour, bool colourBuffer, bool depth, bool stencil) = 0;
    virtual void EndCustomPass() = 0;
    virtual void BeginCustomPass() = 0;
    virtual void SetAmbientColor(uint32_t colour) = 0;
    virtual void EnableDepthTest(bool on) = 0;
    virtual void BindTexture(TextureHandle texture) = 0;
    virtual void ApplyBlendMode(int blend) = 0;
    virtual VertexBufferObject* AllocVertexBuffer(unsigned vertexFormat, int count) = 0;
    virtual void ReleaseVertexBuffer(VertexBufferObject* vb) = 0;
    virtual void* LockVertexBuffer(VertexBufferObject* vb) = 0;
    virtual void UnlockVertexBuffer(VertexBufferObject* vb) = 0;
    virtual IndexBufferObject* AllocIndexBuffer(int count, bool dynamic) = 0;
    virtual void ReleaseIndexBuffer(IndexBufferObject* ib) = 0;
    virtual void* LockIndexBuffer(IndexBufferObject* ib) = 0;
    virtual void UnlockIndexBuffer(IndexBufferObject* ib) = 0;
    virtual void DrawVertexBuffer(int kind, VertexBufferObject* vb, unsigned vertexFormat, int ignored,
                                  int count) = 0;

    // wrapper objects
    virtual DRUX_TEX* CreateTexObject(int w, int h) = 0;
    virtual DRUX_TEX* LoadTexObject(const void* nameOrData, int size, bool mipmaps) = 0;
    virtual void ReleaseTexObject(DRUX_TEX* tex) = 0;
    virtual DRUX_SOUND2* CreateSoundObject(const char* name) = 0;
    virtual void ReleaseSoundObject(DRUX_SOUND2* sound) = 0;

    // reserved slots: they keep their places and do nothing
    virtual void Reserved1() {}
    virtual void Reserved2(int) {}
    virtual float Reserved3() { return 0.0f; }
    virtual void Reserved4(int, int) {}
    virtual void Reserved5(int) {}
    virtual int Reserved6(int) { return 0; }
    virtual void Reserved7(int) {}
    virtual void Reserved8() {}
    virtual void Reserved9(int) {}
    virtual float Reserved10() { return 0.0f; }

protected:
    ~c_DRUX() = default;  // deleted only through DropRef
};

// Version 1 gives the instance and adds one reference; any other version
// gives null and takes no reference.
c_DRUX* AcquireDrux(int version);
c_DRUX* CreateDruxInstance();
