/*
 * Reads a small link file into memory, picks out its web address and hands that to the platform's
 * shell open. ShortcutUrl does the parsing on views into the text and copies only the accepted
 * address. A failure at any step ends in an empty string or false, and then nothing is opened.
 */
#include "aquarium/InternetShortcut.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/platform/c_DRUX.h"

namespace {

// A link file is a few lines; anything much larger is not one.
constexpr std::streamsize kMaxFileSize = 64 * 1024;

// Dropping '\r' lets lines that end in CRLF compare equal to plain ones.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a holds. The casts keep negative char values out of std::tolower, which doesn't accept
    // them.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

bool AcceptableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    // A host at least, and nothing the opener could split or misread.
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

}  // namespace

std::string ShortcutUrl(std::string_view text) {
    bool inSection = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // A last line without a newline uses up the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.front() == '[') {
            // Another section's header switches this off again, so a URL key there is passed over.
            inSection = EqualsNoCase(line, "[InternetShortcut]");
            continue;
        }
        if (!inSection) continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos || !EqualsNoCase(Trim(line.substr(0, eq)), "URL")) continue;
        // The first URL line decides, as the shell reads it.
        const std::string_view url = Trim(line.substr(eq + 1));
        return AcceptableUrl(url) ? std::string(url) : std::string();
    }
    return {};
}

bool OpenInternetShortcut(c_DRUX& platform, const char* path) {
    if (!path) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text;
    text.resize(size_t(kMaxFileSize) + 1);
    // Asks for one byte over the limit to tell a full file from a larger one: 65536 bytes pass,
    // 65537 don't.
    in.read(text.data(), kMaxFileSize + 1);
    if (in.gcount() > kMaxFileSize) return false;
    text.resize(size_t(in.gcount()));
    const std::string url = ShortcutUrl(text);
    return !url.empty() && platform.ShellOpen(url.c_str());
}
