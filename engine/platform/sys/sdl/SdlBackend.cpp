/*
 * Runs one window, its input and its drawing device on SDL, turning CP1251 strings into UTF-8 on
 * the way out and typed text back into CP1251. OpenWindow has to succeed before the window calls
 * have an effect, and CloseWindow undoes whatever part of it was done. Input goes from PollEvent
 * through Translate to TranslateKey or QueueText and meets in pending_, because one SDL event can
 * give no event, one or several. PlaceWindow sets size and position both at opening and when full
 * screen is switched.
 */
#include "engine/platform/sys/sdl/SdlBackend.h"

#include <string>

#include "engine/platform/OsServices.h"
#include "engine/platform/c_DRUX.h"
#include "engine/platform/sys/Cp1251.h"
#include "engine/platform/sys/sdl/GlDevice.h"
#include "engine/platform/sys/sdl/SdlKeyMap.h"
#include "engine/platform/sys/sdl/WindowIcon.h"
#include "engine/platform/sys/sdl/WindowManagerCheck.h"

namespace sys {

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() { CloseWindow(); }

bool SdlBackend::OpenWindow(const WindowConfig& config) {
    // A second call keeps the open window and ignores the new config.
    if (window_) return true;
    // A click that activates the window is also a click in the game, and
    // closing the window is a close request, not a quit of its own.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would follow the close event of the last window with SDL_QUIT, and since
    // Translate turns both into CloseRequest, one click would ask twice.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // Set only after a successful start, so that CloseWindow matches it with exactly one
    // SDL_QuitSubSystem; SDL counts the starts.
    videoStarted_ = true;

    // Kept even when opening in full screen: PlaceWindow returns to this size later.
    windowedW_ = config.width;
    windowedH_ = config.height;
    PrepareGlAttributes(config.depthBuffer);
    const std::string title = Utf8FromCp1251(config.title);
    // Made hidden, then placed, so it shows in its final place at once.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) gpu_ = CreateGlDevice(window_, config.depthBuffer);
    if (!window_ || !gpu_) {
        // Either failure unwinds everything so far, the video subsystem included, so a later call
        // can start afresh.
        CloseWindow();
        return false;
    }
    // Must be known before PlaceWindow, which chooses its method by it.
    placeItself_ = RunsWithoutWindowManager(window_);
    PlaceWindow(config.fullscreen);
    SDL_ShowWindow(window_);
    // SDL sends SDL_TEXTINPUT only while text input is on; without it TranslateKey would have just
    // the US layout to go by.
    SDL_StartTextInput();
    return true;
}

void SdlBackend::PlaceWindow(bool fullscreen) {
    if (placeItself_) {
        // Only full screen replaces the windowed size: on a 1920 by 1080 desktop a 1024 by 768
        // window becomes 1920 by 1080 at (0, 0), and later returns to 1024 by 768, because
        // windowedW_ and windowedH_ stay untouched.
        int w = windowedW_, h = windowedH_;
        if (fullscreen) DesktopSize(&w, &h);
        SDL_SetWindowBordered(window_, fullscreen ? SDL_FALSE : SDL_TRUE);
        SDL_SetWindowSize(window_, w, h);
        if (fullscreen)
            SDL_SetWindowPosition(window_, 0, 0);
        else
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Size and position belong to the windowed state, so they are set after full screen has been
    // left.
    if (!fullscreen) {
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void SdlBackend::CloseWindow() {
    // The device goes before the window, since it owns the GL context made for that window.
    gpu_.reset();
    if (window_) {
        SDL_CaptureMouse(SDL_FALSE);
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // Events left over from this window must not reach one opened later.
    pending_.clear();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted_ = false;
    }
}

void SdlBackend::HideWindow() {
    if (window_) SDL_HideWindow(window_);
}

void SdlBackend::SetTitle(const char* cp1251Title) {
    if (window_) SDL_SetWindowTitle(window_, Utf8FromCp1251(cp1251Title).c_str());
}

void SdlBackend::SetIcon(int iconId) {
    // The game names its icon by a resource id; there is one built-in icon.
    if (!window_ || iconId == 0) return;
    // The surface is ours to free: SDL_SetWindowIcon keeps a copy of its own.
    if (SDL_Surface* icon = CreateWindowIcon()) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

bool SdlBackend::SetFullscreen(bool on) {
    if (!window_) return false;
    PlaceWindow(on);
    return true;
}

// Gives 0 by 0 without a window.
void SdlBackend::DrawableSize(int* w, int* h) const {
    *w = *h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, w, h);
}


// Asks for the display the window is on, or display 0 when there is no window or SDL returns a
// negative index. If SDL knows no desktop mode, the result is 1024 by 768.
void SdlBackend::DesktopSize(int* w, int* h) const {
    SDL_DisplayMode mode;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) {
        *w = mode.w;
        *h = mode.h;
    } else {
        *w = 1024;
        *h = 768;
    }
}

void SdlBackend::SetCursorVisible(bool visible) {
    if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Reads the lock state at the time of the call, not the state stored in an event.
int SdlBackend::LockMods() const {
    const SDL_Keymod mod = SDL_GetModState();
    int bits = 0;
    if (mod & KMOD_CAPS) bits |= DRUX_MOD_CAPSON;
    if (mod & KMOD_SCROLL) bits |= DRUX_MOD_SCROLLON;
    if (mod & KMOD_NUM) bits |= DRUX_MOD_NUMON;
    return bits;
}

// Reads from SDL only while pending_ is empty, so characters already queued go out before anything
// newer. Events that Translate drops are passed over within the same call.
bool SdlBackend::PollEvent(Event* out) {
    SDL_Event ev;
    while (pending_.empty() && SDL_PollEvent(&ev)) {
        Event e;
        // To the front, because TranslateKey may just have queued further characters of the same
        // press, and the press has to come before them: for a press that typed "ab", 'b' is
        // already waiting when the event with 'a' goes in ahead of it.
        if (Translate(ev, &e)) pending_.push_front(e);
    }
    if (pending_.empty()) return false;
    *out = pending_.front();
    pending_.pop_front();
    return true;
}

void SdlBackend::QueueText(const char* utf8) {
    std::size_t length = 0;
    for (const char* s = utf8; *s; s += length) {
        const uint32_t cp = DecodeUtf8(s, &length);
        // A length of 0 would leave s where it is and loop for ever.
        if (!length) break;
        const int character = Cp1251FromUnicode(cp);
        // A character without a CP1251 code is skipped alone; the rest of the text still goes in.
        if (!character) continue;
        Event e;
        e.kind = Event::Kind::KeyDown;
        e.character = character;
        e.lockMods = LockMods();
        pending_.push_back(e);
    }
}

// Finds the key code, then the character in a fixed order: a control character first, nothing when
// Ctrl suppresses it, then the text SDL made of the press, and the US layout last. A press with
// neither code nor character gives false, as does a release without a code.
bool SdlBackend::TranslateKey(const SDL_KeyboardEvent& key, Event* out) {
    const SDL_Keycode code = key.keysym.sym;
    const int vk = VirtualKeyFromSdl(code, key.keysym.scancode);
    // Taken from the event, so they hold for the moment of the press even if it is handled later.
    KeyModifiers mods;
    mods.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    mods.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    mods.caps = (key.keysym.mod & KMOD_CAPS) != 0;
    mods.num = (key.keysym.mod & KMOD_NUM) != 0;
    mods.alt = (key.keysym.mod & KMOD_ALT) != 0;
    int character = ControlCharacterFromKey(code, vk, mods);
    const bool typesNothing = CtrlTypesNothing(code, mods);

    if (key.type == SDL_KEYDOWN) {
        // The text the window system made of this key press comes as the
        // very next event: it gives the character in the player's layout.
        SDL_Event next;
        bool hasText = false;
        // Peeks at the head of the queue whatever its type: asking for SDL_TEXTINPUT alone could
        // find text that belongs to a later key press.
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
            next.type == SDL_TEXTINPUT) {
            // Removed even when its character goes unused, as with Enter; left in the queue, it
            // would reach Translate and be typed a second time.
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            hasText = true;
        }
        if (!character && !typesNothing) {
            if (hasText) {
                std::size_t length = 0;
                character = Cp1251FromUnicode(DecodeUtf8(next.text.text, &length));
                // The first character goes with this press, the others become presses of their
                // own. A dead circumflex followed by x can give "^x": '^' stays here and 'x' is
                // queued.
                if (length && next.text.text[length]) QueueText(next.text.text + length);
            } else {
                character = AsciiFromKey(code, mods);
            }
        }
        if (!vk) {
            // A key without a code is dropped, but not what it typed.
            if (character) {
                out->kind = Event::Kind::KeyDown;
                out->character = character;
                return true;
            }
            return false;
        }
        out->kind = Event::Kind::KeyDown;
        out->repeat = key.repeat != 0;
    } else {
        // A release brings no text, so its character comes from the control codes or the US layout
        // alone.
        if (!vk) return false;
        if (!character && !typesNothing) character = AsciiFromKey(code, mods);
        out->kind = Event::Kind::KeyUp;
    }
    out->vk = vk;
    out->scancode = key.keysym.scancode;
    out->character = character;
    return true;
}

bool SdlBackend::Translate(const SDL_Event& ev, Event* out) {
    // Filled in before the switch, so mouse and window events carry it too.
    out->lockMods = LockMods();
    switch (ev.type) {
        case SDL_QUIT:
            out->kind = Event::Kind::CloseRequest;
            return true;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_CLOSE: out->kind = Event::Kind::CloseRequest; return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED: out->kind = Event::Kind::FocusGained; return true;
                case SDL_WINDOWEVENT_FOCUS_LOST: out->kind = Event::Kind::FocusLost; return true;
                case SDL_WINDOWEVENT_MINIMIZED: out->kind = Event::Kind::Minimized; return true;
                // Maximizing counts as well, since a window can go straight from minimized to
                // maximized.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: out->kind = Event::Kind::Restored; return true;
                case SDL_WINDOWEVENT_ENTER: out->kind = Event::Kind::MouseEnter; return true;
                case SDL_WINDOWEVENT_LEAVE: out->kind = Event::Kind::MouseLeave; return true;
                case SDL_WINDOWEVENT_EXPOSED: out->kind = Event::Kind::Expose; return true;
                // SDL sends this for changes made by the program too, so the resizing in
                // PlaceWindow is also reported.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out->kind = Event::Kind::SizeChanged;
                    DrawableSize(&out->width, &out->height);
                    return true;
                default: return false;
            }
        case SDL_KEYDOWN:
            // Alt+F4 closes the window as the desktop would, also where no
            // window manager takes the key first (a bare X server).
            if (ev.key.keysym.sym == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT) &&
                !(ev.key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT))) {
                // The F4 press is not passed on, but its release still arrives as a KeyUp.
                out->kind = Event::Kind::CloseRequest;
                return true;
            }
            return TranslateKey(ev.key, out);
        case SDL_KEYUP:
            return TranslateKey(ev.key, out);
        case SDL_TEXTINPUT:
            // Only text that did not directly follow a key press gets here; TranslateKey takes the
            // rest. The result is false because QueueText fills pending_ itself.
            QueueText(ev.text.text);
            return false;
        case SDL_MOUSEMOTION:
            out->kind = Event::Kind::MouseMove;
            out->x = ev.motion.x;
            out->y = ev.motion.y;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL numbers the middle button 2 and the right one 3, so its values cannot be passed
            // on as they are. Other buttons are dropped.
            int button = 0;
            switch (ev.button.button) {
                case SDL_BUTTON_LEFT: button = 1; break;
                case SDL_BUTTON_RIGHT: button = 2; break;
                case SDL_BUTTON_MIDDLE: button = 4; break;
                default: return false;
            }
            const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            out->kind = down ? Event::Kind::ButtonDown : Event::Kind::ButtonUp;
            out->button = button;
            out->x = ev.button.x;
            out->y = ev.button.y;
            // Every second click of a quick series is the double click.
            out->doubleClick = down && ev.button.clicks >= 2 && ev.button.clicks % 2 == 0;
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign, which is turned back here. Purely
            // horizontal scrolling has y at 0 and is dropped.
            int notches = ev.wheel.y;
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches == 0) return false;
            out->kind = Event::Kind::Wheel;
            out->notches = notches;
            out->x = ev.wheel.mouseX;
            out->y = ev.wheel.mouseY;
            return true;
        }
        default:
            return false;
    }
}

// While captured, motion and button events keep coming with the pointer outside the window, so a
// drag can end there.
void SdlBackend::CaptureMouse(bool on) {
    if (window_) SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

void SdlBackend::WarpMouse(int x, int y) {
    if (window_) SDL_WarpMouseInWindow(window_, x, y);
}

void SdlBackend::MouseWindowPosition(int* x, int* y) const {
    *x = *y = 0;
    if (!window_) return;
    // SDL_GetMouseState is relative to the window with mouse focus. For the other case the
    // position is worked out from the desktop: pointer (500, 300) and window (600, 200) give
    // (-100, 100).
    if (SDL_GetMouseFocus() == window_) {
        SDL_GetMouseState(x, y);
        return;
    }
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    *x = gx - wx;
    *y = gy - wy;
}

// The window_ test matters: with no window and no focus both sides would be null and compare
// equal.
bool SdlBackend::MouseHasFocus() const { return window_ && SDL_GetMouseFocus() == window_; }

// The charge in percent while on battery, -1 on mains power or without a battery, -2 when the
// state or the charge is unknown. At 57 percent it gives 57 on battery but -1 while charging.
int SdlBackend::PowerStatus() {
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY: return percent >= 0 ? percent : -2;
        case SDL_POWERSTATE_CHARGING:
        case SDL_POWERSTATE_CHARGED:
        case SDL_POWERSTATE_NO_BATTERY: return -1;
        default: return -2;
    }
}

// SDL accepts a null parent, so this also works before OpenWindow and after CloseWindow.
void SdlBackend::ShowMessageBox(const char* caption, const char* text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Utf8FromCp1251(caption).c_str(), Utf8FromCp1251(text).c_str(),
                             window_);
}

// The target is passed as one separate argument, so spaces in it do not split it.
bool SdlBackend::OpenWithShell(const char* target) {
    if (!target || !target[0]) return false;
    return os::StartProcess("xdg-open", {"xdg-open", target}, true);
}

// The drawing device owns the context: presenting and the swap interval are
// its business.
void SdlBackend::Present() {
    if (gpu_) gpu_->Present();
}

// False without a device, and also when the device refuses.
bool SdlBackend::SetSwapInterval(int interval) { return gpu_ && gpu_->SetSwapInterval(interval); }

}  // namespace sys
