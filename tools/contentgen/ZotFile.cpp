/*
 * Turns an animation into the text of one ANIMATION block and names its numbered pictures, while
 * the order of those pictures is a separate check that ZotText does not run.
 */
#include "tools/contentgen/ZotFile.h"

#include "tools/contentgen/ResourceScript.h"

namespace contentgen {

std::string ZotPictureName(const std::string& base, int index) { return base + std::to_string(index) + ".png"; }

bool ZotPicturesInOrder(const ZotAnimation& a) {
    int highest = -1;
    for (const ZotFrame& f : a.frames) {
        // A frame may reuse a picture already seen or take the next new one: 0, 1, 0, 2 passes,
        // while 0, 2 fails at the 2. An empty frame list passes.
        if (f.picture > highest + 1 || f.picture < 0) return false;
        if (f.picture > highest) highest = f.picture;
    }
    return true;
}

std::string ZotText(const ZotAnimation& a) {
    std::string t = "ANIMATION {\n";
    t += "\tTEXTURE = \"" + a.pictureBase + "\"\n";
    t += "\tHOTSPOT = " + FormatNumber(a.originX) + ", " + FormatNumber(a.originY) + "\n";
    // Counts frames, not pictures, and so matches the number of RECT lines written below.
    t += "\tFRAMES = " + std::to_string(a.frames.size()) + "\n";
    t += "\tFPS = " + FormatNumber(a.fps) + "\n";
    auto list = [&](const char* key, const std::vector<std::string>& words) {
        if (words.empty()) return;
        t += "\t";
        t += key;
        for (size_t i = 0; i < words.size(); ++i) t += (i == 0 ? " = " : ", ") + words[i];
        t += "\n";
    };
    list("BLEND", a.blend);
    list("MODE", a.mode);
    if (a.colour) t += "\tCOLOR = \"" + FormatHex(*a.colour) + "\"\n";
    for (const ZotFrame& f : a.frames)
        t += "\tRECT = " + std::to_string(f.picture) + ", " + FormatNumber(f.offsetX) + ", " + FormatNumber(f.offsetY) +
             ", " + FormatNumber(f.x) + ", " + FormatNumber(f.y) + ", " + FormatNumber(f.w) + ", " +
             FormatNumber(f.h) + "\n";
    t += "}\n";
    return t;
}

}  // namespace contentgen
