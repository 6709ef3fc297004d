// Path helpers of the search sources. Names in content files are written
// with backslashes and in any case; on disk they are '/'-separated and the
// file system is case-sensitive, so lookups go through these.
#pragma once

#include <optional>
#include <string>
#include <vector>

// folder, a '/' unless folder already ends in one, then name; every
// backslash becomes '/'. An empty folder gives name alone.
std::string JoinPath(const std::string& folder, const std::string& name);

// Null gives the current folder followed by '/'; a path starting with '/' or
// a backslash is taken as it is; any other is put behind the current folder.
// Every backslash becomes '/'. Empty when the current folder is unknown.
std::string MakeAbsolutePath(const char* path);

bool FileExists(const std::string& path);

constexpr unsigned kAttributeDirectory = 0x10;
constexpr unsigned kAttributeNormal = 0x80;
// kAttributeDirectory for a folder, kAttributeNormal for anything else that
// exists, 0 when nothing is there.
unsigned FileAttributesOf(const std::string& path);

// The components of a '/'-separated path that name something, in order:
// empty ones and "." are passed over.
std::vector<std::string> PathComponents(const std::string& relative);

// The names in a folder, "." and ".." left out; none when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);

// relative ('/'-separated) below base, resolved one component at a time: the
// exact name when it exists, else the one entry whose name matches ignoring
// ASCII case (the smallest such name when several do). Nothing when a
// component has no match.
std::optional<std::string> FindIgnoringCase(const std::string& base, const std::string& relative);

std::string ToLowerAscii(std::string text);
std::string ToUpperAscii(std::string text);
