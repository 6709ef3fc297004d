// Placeholder: filled in by the work that builds this part of the platform.
#pragma once

class DRUX_Impl;

class InputState {
public:
    explicit InputState(DRUX_Impl& owner) : owner_(owner) {}

private:
    [[maybe_unused]] DRUX_Impl& owner_;
};
