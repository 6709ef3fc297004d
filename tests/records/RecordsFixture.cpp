/*
 * Points the player-file code at a scratch folder by changing the process's XDG_DATA_HOME and
 * current folder, and puts both back when the test ends. The constructor also zeroes the global
 * records, so that tests start from the same state. The file helpers work in whichever
 * application-data folder was chosen last, and UseTexts builds a resource manager that gResMgr
 * points to until the fixture goes.
 */
#include "RecordsFixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

RecordsTest::RecordsTest() {
    // Stays empty when the variable was unset, so that the destructor unsets it again rather than
    // leaving a value behind.
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) previousXdg_ = xdg;
    UseAppDataFolder(scratch_.Path() / "appdata");
    std::filesystem::create_directories(scratch_.Path() / "game");
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_.Path() / "game");
    std::memset(&gProfile, 0, sizeof gProfile);
    std::memset(&gSave, 0, sizeof gSave);
    gResMgr = nullptr;
}

RecordsTest::~RecordsTest() {
    // The global is cleared before its manager is destroyed, and the manager goes before the
    // platform, which was made first.
    gResMgr = nullptr;
    texts_.reset();
    platform_.reset();
    std::filesystem::current_path(previousFolder_);
    if (previousXdg_)
        setenv("XDG_DATA_HOME", previousXdg_->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

void RecordsTest::UseAppDataFolder(const std::filesystem::path& folder) {
    appData_ = folder;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
}

void RecordsTest::WriteFile(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / name, std::ios::binary) << bytes;
}

std::string RecordsTest::ReadFile(const std::string& name) const {
    std::ifstream in(Folder() / name, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool RecordsTest::Exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(Folder() / name, ec);
}

std::string RecordsTest::Listing() const {
    std::set<std::string> names;
    std::error_code ec;
    // A missing folder only sets ec and gives no entries, so the listing is empty. The set does
    // the sorting.
    for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) names.insert(e.path().filename());
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

void RecordsTest::WriteSettings(const char* text) const {
    const auto path = scratch_.Path() / "game" / "settings.txt";
    std::error_code ec;
    if (!text)
        std::filesystem::remove(path, ec);
    else
        std::ofstream(path, std::ios::binary) << text;
}

void RecordsTest::UseTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    std::string script;
    for (const auto& [key, text] : texts) script += std::string("TEXT \"") + key + "\" \"" + text + "\"\n";
    scratch_.Write("game/texts.zev", script);
    // Kept across calls: a second UseTexts replaces the texts but not the platform.
    if (!platform_) platform_.emplace();
    texts_ = std::make_unique<druxResMgr>();
    texts_->MountLocal(nullptr);
    texts_->LoadScript("texts.zev");
    gResMgr = texts_.get();
}
