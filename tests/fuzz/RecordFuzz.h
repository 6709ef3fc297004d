// Fuzz inputs reach the player-file readers as the file itself, in an
// application-data folder of the run's own; after a load every field that
// other parts index by must be in range and every text terminated.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ProfileBlock.h"
#include "game/RecordLayout.h"
#include "game/SaveBlock.h"

namespace fuzz {

class RecordFolder {
public:
    static RecordFolder& Get() {
        static RecordFolder folder;
        return folder;
    }

    // The first input byte shapes the file, so that the fuzzer reaches the
    // fields and not only the head check: bit 0 puts a valid head in front,
    // bits 1-2 pad the rest with zeros (1) or repeat it (2) to the record's
    // size. Gives false when the file could not be written.
    bool WriteShaped(const char* name, const uint8_t* data, size_t size, const char (&magic)[8],
                     size_t recordSize) const {
        std::vector<uint8_t> file;
        const uint8_t mode = size ? data[0] : 0;
        if (size) ++data, --size;
        if (mode & 1) {
            file.insert(file.end(), magic, magic + 8);
            for (int32_t word : {kRecordFormat1, kRecordFormat2}) {
                uint8_t b[4];
                std::memcpy(b, &word, 4);
                file.insert(file.end(), b, b + 4);
            }
        }
        file.insert(file.end(), data, data + size);
        const int fill = (mode >> 1) & 3;
        if (fill == 1 && file.size() < recordSize) file.resize(recordSize, 0);
        if (fill == 2 && size > 0)
            for (size_t i = 0; file.size() < recordSize; ++i) file.push_back(data[i % size]);
        std::filesystem::create_directories(folder_);
        std::FILE* f = std::fopen((folder_ / name).c_str(), "wb");
        if (!f) return false;
        const bool ok = file.empty() || std::fwrite(file.data(), 1, file.size(), f) == file.size();
        return std::fclose(f) == 0 && ok;
    }

    // Files moved aside pile up otherwise.
    void Clear() const {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    ~RecordFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    RecordFolder() {
        char pattern[] = "/tmp/tavril-fuzz-records-XXXXXX";
        if (::mkdtemp(pattern)) root_ = pattern;
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
        folder_ = root_ / "Tavril2";
    }

    std::filesystem::path root_, folder_;
};

inline bool Terminated(const char (&text)[kRecordTextSize]) { return std::memchr(text, 0, sizeof text) != nullptr; }

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "out of range after a load: %s\n", what);
    std::abort();
}

inline void CheckProfile(const ProfileBlock& p) {
    Require(Terminated(p.playerName) && Terminated(p.levelMusic) && Terminated(p.levelAquarium), "profile text");
    Require(p.currentLevel >= 0 && p.currentLevel < kLevelCount, "currentLevel");
    Require(p.levelsReached >= 0 && p.levelsReached <= kLevelCount, "levelsReached");
    Require(p.levelState >= LEVELSTATE_NONE && p.levelState <= LEVELSTATE_PLAYING, "levelState");
    Require(p.hasSavedGame <= 1, "hasSavedGame");
    for (int32_t cup : p.levelCup) Require(cup >= 0 && cup <= 3, "levelCup");
    for (int32_t badge : p.achievementLevel) Require(badge >= 0 && badge <= 3, "achievementLevel");
    for (const SavedCell& c : p.savedCells)
        Require(c.pearl >= 0 && c.pearl <= 1 && c.gold >= 0 && c.gold <= 2 && c.ground >= 0 && c.ground <= 5 &&
                    c.chain >= 0 && c.chain <= 3 && c.pieceKind >= 0 && c.pieceKind < kPieceKindCount,
                "savedCells");
}

inline void CheckSave(const SaveBlock& s) {
    Require(s.currentSlot >= -1 && s.currentSlot < kPlayerSlots, "currentSlot");
    for (const auto& name : s.top10Name) Require(Terminated(name), "top10Name");
    for (const auto& name : s.bestTimeName) Require(Terminated(name), "bestTimeName");
    for (const auto& name : s.bestScoreName) Require(Terminated(name), "bestScoreName");
}

}  // namespace fuzz
