// Web links kept as Windows ".url" files: an INI text whose
// "[InternetShortcut]" section holds a "URL=" line. The game opens only
// plain web addresses from them, through the platform's shell open, so a
// link file can never start a program or open a local file.
#pragma once

#include <string>
#include <string_view>

class c_DRUX;

// The address of the URL= line of the [InternetShortcut] section (the key
// in any case, surrounding blanks dropped), when it is an http:// or
// https:// address without spaces or control characters; empty otherwise.
std::string ShortcutUrl(std::string_view text);

// Reads the link file (a path, not a search-source name) and opens its
// address. False when the file is missing, too large to be a link, or holds
// no acceptable address, or the platform refused.
bool OpenInternetShortcut(c_DRUX& platform, const char* path);
