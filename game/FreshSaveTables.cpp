/*
 * Fills the record tables of a save by building a numbered key for each entry and parsing or
 * copying the text found under it. Scores, times and names take the same path through
 * NumberedText.
 */
#include "game/FreshSaveTables.h"

#include <cstdio>
#include <cstring>

#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "game/SaveBlock.h"
#include "game/TextNumber.h"

namespace {

// The text of "<stem>_<nn>".
const char* NumberedText(druxResMgr* texts, const char* stem, int n) {
    // An empty text lets the callers parse and copy as usual, giving zeros and empty names.
    if (!texts) return "";
    // The longest key built here, such as "BestLevelScorePlayer_01", takes 24 bytes with its NUL.
    char key[48];
    std::snprintf(key, sizeof key, "%s_%02d", stem, n);
    return texts->TextByName(key);
}

}  // namespace

void FreshSaveTables(SaveBlock& save, druxResMgr* texts) {
    std::memcpy(save.magic, kSaveMagic, sizeof save.magic);
    save.format1 = kRecordFormat1;
    save.format2 = kRecordFormat2;
    // Texts are numbered from 1 and the arrays from 0, so "BestTop10Score_01" fills element 0.
    for (int n = 1; n <= kTopTenCount; ++n) {
        save.top10Score[n - 1] = LeadingInt(NumberedText(texts, "BestTop10Score", n));
        script::CopyCut(save.top10Name[n - 1], kRecordTextSize, NumberedText(texts, "BestTop10ScorePlayer", n));
    }
    for (int n = 1; n <= kLevelCount; ++n) {
        save.bestScore[n - 1] = LeadingInt(NumberedText(texts, "BestLevelScore", n));
        script::CopyCut(save.bestScoreName[n - 1], kRecordTextSize, NumberedText(texts, "BestLevelScorePlayer", n));
        save.bestTime[n - 1] = LeadingFloat(NumberedText(texts, "BestLevelTime", n));
        script::CopyCut(save.bestTimeName[n - 1], kRecordTextSize, NumberedText(texts, "BestLevelTimePlayer", n));
    }
}
