/*
 * Ties the platform's lifetime to the records: each constructor takes a reference and the
 * destructor drops one, while Poll lets the platform write its next event straight into the
 * record.
 */
#include "engine/core/InputEventRecord.h"

c_DRUX* InputEventRecord::sPlatform = nullptr;

InputEventRecord::InputEventRecord() { sPlatform = AcquireDrux(1); }

InputEventRecord::InputEventRecord(const InputEventRecord& other)
    : type(other.type), key(other.key), flags(other.flags), character(other.character),
      wheel(other.wheel), x(other.x), y(other.y) {
    // The destructor drops one reference per record, so a copy must take its own.
    sPlatform = AcquireDrux(1);
}

InputEventRecord::~InputEventRecord() {
    if (sPlatform) sPlatform->DropRef();
}

bool InputEventRecord::Poll() { return sPlatform && sPlatform->NextInputEvent(this); }

bool InputEventRecord::IsPress(int k) const {
    return (type == DRUX_EVENT_KEYPRESS || type == DRUX_EVENT_BUTTONPRESS) && key == k;
}
