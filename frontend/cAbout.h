// The credits. For now a screen that updates and draws nothing; its
// behaviour comes with the work that builds this screen.
#pragma once

#include "engine/core/druxWidget.h"

class cAbout : public druxWidget {
public:
    // The credits are read from "<baseName>.txt".
    explicit cAbout(const char* baseName) : baseName_(baseName ? baseName : "") {}
    const char* BaseName() const { return baseName_; }

    bool Update(float) override { return false; }

private:
    const char* baseName_;
};
