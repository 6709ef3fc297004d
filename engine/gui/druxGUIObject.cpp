/*
 * Gives each widget one counted platform reference, taken in the constructor and dropped in the
 * destructor, and harmless default handlers. A handler's false lets the manager try its next one,
 * and an id is reported only after a true.
 */
#include "engine/gui/druxGUIObject.h"

#include "engine/platform/c_DRUX.h"

c_DRUX* druxGUIObject::platform_ = nullptr;

druxGUIObject::druxGUIObject(int id_, bool passive_) : id(id_), passive(passive_) { platform_ = AcquireDrux(1); }

druxGUIObject::~druxGUIObject() {
    if (platform_) platform_->DropRef();
}

void druxGUIObject::Update(float /*dt*/) {}
void druxGUIObject::SetKeyboardFocus(bool /*focused*/) {}
void druxGUIObject::SetHover(bool /*on*/) {}
bool druxGUIObject::OnMouseMove(float /*x*/, float /*y*/) { return false; }
bool druxGUIObject::OnLeftButton(bool /*down*/) { return false; }
bool druxGUIObject::OnRightButton(bool /*down*/) { return false; }
bool druxGUIObject::OnWheel(int /*notches*/) { return false; }
bool druxGUIObject::OnKey(int /*key*/, int /*character*/) { return false; }
