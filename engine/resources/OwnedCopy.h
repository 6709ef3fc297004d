// Copies of shared sprites and animations for objects that colour, flip or
// play a picture on their own (resources taken by name are shared by every
// user). A name nobody declared, or a null source, gives null: the owner
// leaves that picture out and runs its logic as usual.
#pragma once

#include <memory>

class druxAnimation;
class druxSprite;

std::unique_ptr<druxSprite> OwnedCopy(const druxSprite* shared);
std::unique_ptr<druxAnimation> OwnedCopy(const druxAnimation* shared);

// Looked up in gResMgr; null without a manager.
std::unique_ptr<druxSprite> OwnedSpriteCopy(const char* name);
std::unique_ptr<druxAnimation> OwnedAnimationCopy(const char* name);
