/*
 * Puts a headless backend under the shared engine instance, runs its main loop for a set number of
 * frames and builds input events. The engine is given plain function pointers, so the test's
 * handlers sit in one global that trampolines call; the whole process shares them.
 */
#include "HeadlessEngine.h"

namespace test {

HeadlessPlatform::HeadlessPlatform() {
    AcquireDrux(1);
    drux_ = gDruxInstance;
    // A platform left open must be closed before its backend is replaced.
    if (drux_->HasWindow()) drux_->ClosePlatform();
    auto backend = sys::CreateHeadlessBackend();
    // Taken before the move: the engine owns the backend from then on.
    backend_ = backend.get();
    drux_->UseBackend(std::move(backend));
}

HeadlessPlatform::~HeadlessPlatform() {
    if (drux_->HasWindow()) drux_->ClosePlatform();
    drux_->DropRef();
}

namespace {

LoopHandlers gHandlers;

// One instance for each handler, since the callback has no argument to tell which one is meant. An
// empty handler answers false.
template <std::function<bool()> LoopHandlers::*member>
bool Trampoline() {
    const auto& fn = gHandlers.*member;
    return fn ? fn() : false;
}

void InstallOne(c_DRUX& drux, int state, const std::function<bool()>& fn, DruxCallback trampoline) {
    // An empty handler leaves the state as it was; a trampoline installed earlier then finds no
    // function and returns false.
    if (fn) drux.ChangeState(state, ToStateValue(trampoline));
}

}  // namespace

void InstallHandlers(c_DRUX& drux, LoopHandlers handlers) {
    gHandlers = std::move(handlers);
    InstallOne(drux, DRUX_STATE_ONFRAME, gHandlers.frame, &Trampoline<&LoopHandlers::frame>);
    InstallOne(drux, DRUX_STATE_ONDRAW, gHandlers.draw, &Trampoline<&LoopHandlers::draw>);
    InstallOne(drux, DRUX_STATE_ONCLOSE, gHandlers.close, &Trampoline<&LoopHandlers::close>);
    InstallOne(drux, DRUX_STATE_ONACTIVATE, gHandlers.activate, &Trampoline<&LoopHandlers::activate>);
    InstallOne(drux, DRUX_STATE_ONDEACTIVATE, gHandlers.deactivate, &Trampoline<&LoopHandlers::deactivate>);
    InstallOne(drux, DRUX_STATE_ONDEVICERESET, gHandlers.deviceReset, &Trampoline<&LoopHandlers::deviceReset>);
}

int RunFrames(c_DRUX& drux, int frames, std::function<bool()> onFrame) {
    int count = 0;
    // Refers to locals of this call, so it is cleared before returning. With frames at 3, passes 1
    // and 2 return false and pass 3 returns true, which ends the loop.
    gHandlers.frame = [&count, frames, &onFrame] {
        ++count;
        const bool stop = onFrame ? onFrame() : false;
        return stop || count >= frames;
    };
    drux.ChangeState(DRUX_STATE_ONFRAME, ToStateValue(&Trampoline<&LoopHandlers::frame>));
    // Zero or fewer frames skip the loop, which would otherwise run one pass before the count is
    // checked.
    if (frames > 0) drux.RunMainLoop();
    gHandlers.frame = nullptr;
    return count;
}

namespace {

sys::Event Make(sys::Event::Kind kind) {
    sys::Event e;
    e.kind = kind;
    return e;
}

}  // namespace

sys::Event KeyDown(int vk, int character, bool repeat) {
    sys::Event e = Make(sys::Event::Kind::KeyDown);
    e.vk = vk;
    e.character = character;
    e.repeat = repeat;
    return e;
}

sys::Event KeyUp(int vk, int character) {
    sys::Event e = Make(sys::Event::Kind::KeyUp);
    e.vk = vk;
    e.character = character;
    return e;
}

sys::Event MouseMove(int x, int y) {
    sys::Event e = Make(sys::Event::Kind::MouseMove);
    e.x = x;
    e.y = y;
    return e;
}

sys::Event ButtonDown(int button, int x, int y, bool doubleClick) {
    sys::Event e = Make(sys::Event::Kind::ButtonDown);
    e.button = button;
    e.x = x;
    e.y = y;
    e.doubleClick = doubleClick;
    return e;
}

sys::Event ButtonUp(int button, int x, int y) {
    sys::Event e = Make(sys::Event::Kind::ButtonUp);
    e.button = button;
    e.x = x;
    e.y = y;
    return e;
}

sys::Event Wheel(int notches, int x, int y) {
    sys::Event e = Make(sys::Event::Kind::Wheel);
    e.notches = notches;
    e.x = x;
    e.y = y;
    return e;
}

sys::Event WindowEvent(sys::Event::Kind kind) { return Make(kind); }

}  // namespace test
