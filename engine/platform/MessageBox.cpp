/*
 * Shows a message through the running instance's backend, or prints it when no instance exists.
 */
#include "engine/platform/MessageBox.h"

#include <cstdio>

#include "engine/platform/DRUX_Impl.h"

void DruxMessageBox(const char* text, const char* caption) {
    if (gDruxInstance) {
        // The backend takes the caption first, the reverse of this function.
        gDruxInstance->Backend().ShowMessageBox(caption, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
}
