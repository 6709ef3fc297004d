// A test of the player files: the application-data folder ($XDG_DATA_HOME)
// and the current folder (where "settings.txt" is read) in a scratch folder,
// both records zero as at program start, and no language texts until a test
// hands some in.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/druxResMgr.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

class RecordsTest : public ::testing::Test {
protected:
    RecordsTest();
    ~RecordsTest() override;

    // The game's folder of player files, made by the first load or save.
    std::filesystem::path Folder() const { return appData_ / "Tavril2"; }
    // Another application-data folder, which the test makes and removes.
    void UseAppDataFolder(const std::filesystem::path& folder);
    // Files in that folder.
    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;  // "<missing>" when absent
    bool Exists(const std::string& name) const;
    // The names in the folder, sorted, space-separated.
    std::string Listing() const;

    // "settings.txt" in the current folder; null removes it.
    void WriteSettings(const char* text) const;
    // Language texts for the loads: each pair a key and its text.
    void UseTexts(std::initializer_list<std::pair<const char*, const char*>> texts);

    const test::TempFolder& Scratch() const { return scratch_; }

private:
    test::TempFolder scratch_;
    std::filesystem::path appData_;
    std::filesystem::path previousFolder_;
    std::optional<std::string> previousXdg_;
    std::optional<test::HeadlessPlatform> platform_;
    std::unique_ptr<druxResMgr> texts_;
};

// The raw bytes of a record, for comparing with a file's.
template <typename Record>
std::string Bytes(const Record& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}
