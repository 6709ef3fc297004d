// A panel's own copy of a named picture with its hot spot moved to the
// centre, so that it grows and shrinks about its middle; null when the
// name is not declared.
#pragma once

#include <memory>

class druxSprite;

std::unique_ptr<druxSprite> CentredCopy(const char* name);
