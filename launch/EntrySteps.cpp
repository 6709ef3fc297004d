/*
 * Prepares picture files before the application runs and opens two things after it has ended, both
 * below a base folder and through the error_code forms of the filesystem calls, so a missing
 * folder or a failed copy skips a step instead of throwing.
 */
#include "launch/EntrySteps.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

#include "aquarium/InternetShortcut.h"
#include "engine/platform/OsServices.h"

namespace fs = std::filesystem;

namespace {

bool HasJpgExtension(const fs::path& file) {
    std::string ext = file.extension().string();
    // Taking each byte as unsigned char matters: tolower is undefined for negative values other
    // than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jpg";
}

bool Executable(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) && access(file.c_str(), X_OK) == 0;
}

}  // namespace

void PrepareSplashCopies(const fs::path& base) {
    const fs::path logo = base / "logo";
    std::error_code ec;
    // Names are gathered first, so nothing is deleted while the iterator still walks the folder.
    std::vector<fs::path> old;
    for (fs::directory_iterator it(logo, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && HasJpgExtension(it->path())) old.push_back(it->path());
    for (const fs::path& file : old) fs::remove(file, ec);

    const auto copy = [](const fs::path& from, const fs::path& to) {
        std::error_code err;
        return fs::copy_file(from, to, fs::copy_options::overwrite_existing, err) && !err;
    };
    const bool first = copy(base / "fsdata" / "splash2.jpg", logo / "logo1.jpg");
    copy(base / "fsdata" / "splash1.jpg", logo / (first ? "logo2.jpg" : "logo1.jpg"));
}

void StartSiblingPrograms(const fs::path& base, c_DRUX& platform) {
    std::error_code ec;
    const fs::path link = base / "Play.url";
    if (fs::exists(link, ec)) OpenInternetShortcut(platform, link.c_str());
    // Made absolute because the child starts inside this folder, where a relative path would
    // resolve differently.
    const fs::path folder = fs::absolute(base / "fscommand", ec);
    const fs::path wgame = folder / "wgame.exe";
    if (Executable(wgame)) os::StartProcess(wgame.string(), {wgame.string()}, false, folder.string());
}
