/*
 * Turns a text script into frame records, loads the numbered pictures they name, and shows one
 * frame at a time by changing the sprite's texture, source rectangle and hot spot. The constructor
 * runs Parse, LoadPictures and ShowFrame(0) in that order, because each needs what the one before
 * it left behind. Later frame changes also go through ShowFrame: ApplyMode and Advance ask play
 * for a frame number and pass it on.
 */
#include "engine/draw/druxAnimZOT.h"

#include <cstdio>

#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxTokenizer.h"

druxAnimZOT::druxAnimZOT(const char* fileName) : druxSprite(TextureHandle{}, 0, 0, 0, 0) {
    SetTint(0xFFFFFFFFu);
    SetDepth(0.0f);
    play.mode = PLAY_LOOP;
    // Starts at zero so that a file that cannot be read leaves nothing to show.
    play.frameCount = 0;
    if (platform && fileName) {
        int size = 0;
        unsigned char* data = platform->ReadWholeFile(fileName, &size);
        if (data) {
            Parse(reinterpret_cast<char*>(data), size);
            platform->FreeFileData(data);
        }
    }
    LoadPictures();
    play.playing = false;
    play.step = 1;
    ShowFrame(0);
}

druxAnimZOT::~druxAnimZOT() {
    if (!platform) return;
    for (TextureHandle t : pictures)
        if (!IsNoTexture(t)) platform->ReleaseTexture(t);
}

void druxAnimZOT::Parse(char* text, int length) {
    druxTokenizer tok;
    tok.Init(nullptr, text, length);
    const char* const start = text;
    for (int kind = tok.NextToken(); kind != TOK_END; kind = tok.NextToken()) {
        if (kind != TOK_ANIMATION) continue;
        tok.NextToken();  // normally "{"
        // Shares kind with the outer loop, so that a text ending inside the block can be told from
        // a closing brace afterwards.
        for (kind = tok.NextToken(); kind != TOK_CLOSE && kind != TOK_END; kind = tok.NextToken()) {
            switch (kind) {
            case TOK_TEXTURE:
                script::CopyCut(pictureBase, sizeof pictureBase, script::NextValue(tok));
                break;
            case TOK_HOTSPOT:
                originX = script::ParseFloat(script::NextValue(tok));
                originY = script::ParseFloat(script::NextValue(tok));
                break;
            case TOK_FRAMES: {
                const int n = script::ParseInt(script::NextValue(tok));
                // The count is independent of the RECT lines: a count of 5 with three RECT lines
                // makes frames 3 and 4 zero frames in ShowFrame.
                play.frameCount = n < 1 ? 0 : n;
                break;
            }
            case TOK_FPS:
                play.frameTime = FramePlayback::FrameTimeOf(script::ParseFloat(script::NextValue(tok)));
                break;
            case TOK_BLEND:
                quad.blend = script::ReadBlendList(tok, start, 0);
                break;
            case TOK_COLOR:
                script::NextValue(tok);
                SetTint(static_cast<uint32_t>(tok.TokenAsHex()));
                break;
            case TOK_MODE:
                play.mode = script::ReadModeList(tok, start, 0);
                break;
            case TOK_RECT: {
                ZotFrameRecord f;
                // One statement per value keeps the reads in file order; as arguments of a single
                // call they could be evaluated in any order.
                f.picture = script::ParseInt(script::NextValue(tok));
                f.offsetX = script::ParseFloat(script::NextValue(tok));
                f.offsetY = script::ParseFloat(script::NextValue(tok));
                f.x = script::ParseFloat(script::NextValue(tok));
                f.y = script::ParseFloat(script::NextValue(tok));
                f.w = script::ParseFloat(script::NextValue(tok));
                f.h = script::ParseFloat(script::NextValue(tok));
                frames.Append(f);
                break;
            }
            default:
                break;
            }
        }
        if (kind == TOK_END) break;
    }
}

void druxAnimZOT::LoadPictures() {
    if (!platform) return;
    int loaded = -1;
    for (const ZotFrameRecord& f : frames) {
        // Each frame loads at most one picture, the next in number: frames naming 0, 0, 1, 1, 2
        // load pictures 0, 1 and 2 once each.
        if (f.picture <= loaded) continue;
        // Pictures are numbered in order of first use: a jump in the
        // numbering leaves the skipped slots empty.
        ++loaded;
        char name[64];
        // snprintf returns the length the full name would have had, so a result of 64 or more
        // means it was cut.
        const int length = std::snprintf(name, sizeof name, "%s%i.png", pictureBase, loaded);
        // A name cut to its 64 bytes names no file of the series: no picture.
        const bool whole = length > 0 && length < int(sizeof name);
        // A failed name still takes a slot, which keeps a picture's number equal to its index.
        pictures.Append(whole ? platform->LoadImageTexture(name, 0, false) : TextureHandle{});
    }
}

void druxAnimZOT::ShowFrame(int n) {
    if (play.frameCount < 1) return;
    n = play.Wrap(n);
    play.currentFrame = n;
    // Indexes come from the file: a frame past the RECT lines is a zero
    // frame, a picture past the loaded ones is no texture.
    const ZotFrameRecord f = n < frames.Count() ? frames.Get(n) : ZotFrameRecord{};
    const TextureHandle picture =
        (f.picture >= 0 && f.picture < pictures.Count()) ? pictures.Get(f.picture) : TextureHandle{};
    ChangeTexture(picture);
    SetSourceRect(f.x, f.y, f.w, f.h, true);
    // A mirrored frame measures its hot spot from the opposite edge: with originX 50, offsetX 10
    // and w 30 it is 40 unflipped and 10 + 30 - 50 = -10 flipped, which is w - 40.
    hotX = flipX ? f.offsetX + w - originX : originX - f.offsetX;
    hotY = flipY ? f.offsetY + h - originY : originY - f.offsetY;
    // Every shown frame starts its time afresh; anything left in the timer is dropped.
    play.timer = 0.0f;
}

void druxAnimZOT::ApplyMode(int mode) { ShowFrame(play.BeginMode(mode)); }

void druxAnimZOT::StartPlaying() {
    play.playing = true;
    ApplyMode(play.mode);
}

void druxAnimZOT::Advance(float dt) {
    int next;
    // next has no value of its own here, so it is read only when play reports a frame change.
    if (play.Advance(dt, &next)) ShowFrame(next);
}
