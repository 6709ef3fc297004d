// One player record's file: the raw image of a fixed-size record with an
// 8-byte magic word and the two format words in front. Reading never writes
// a file except to move a bad one aside; writing never leaves a short one.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

enum class RecordRead {
    Loaded,      // the record holds the file's first size bytes
    Missing,     // there is no such file
    MovedAside,  // the file was too short or of another format; it now has a ".bad" name
    Unreadable,  // the file is there but could not be read (or moved aside); it was left alone
};

// Whether the bytes read are a record: at least recordSize of them (a longer
// file counts by its first recordSize bytes), starting with the magic word
// and the format words 123 and 463.
bool RecordHeadValid(const void* bytes, std::size_t bytesRead, std::size_t recordSize, const char (&magic)[8]);

// Reads the file into record (size bytes), which changes only when the result
// is Loaded. A bad file is renamed to the first free name of "<path>.bad",
// "<path>.bad1", "<path>.bad2", ... so that an earlier one is never replaced.
// Every outcome but Loaded and Missing writes one line to standard error.
RecordRead ReadRecordFile(const std::string& path, void* record, std::size_t size, const char (&magic)[8]);

// Replaces the file with size bytes of record, or leaves it as it was: the
// bytes go to a temporary file of this save's own in the same folder (see
// TemporaryName), are flushed to the disk and renamed over the file, and the
// folder is flushed too. So two games saving at once never write into one
// file: each file is always one whole record, the last one put in place. On
// a failure the temporary file is removed, one line goes to standard error,
// and false.
bool WriteRecordFile(const std::string& path, const void* record, std::size_t size);

// The temporary file that save number n of process pid writes for the file
// named target: "<target>.<pid>.<n>.tmp", in the target's folder.
std::string TemporaryName(const std::string& target, pid_t pid, unsigned n);

// Whether name is a temporary file of target by that pattern; *writer gets
// the process that wrote it.
bool IsTemporaryOf(const std::string& name, const std::string& target, pid_t* writer);

// Removes from folder the temporary files of the named targets that a save
// killed midway left behind: those whose writer is this process (nothing
// saved yet at start-up) or has ended. A game still running keeps the one it
// writes. Any other file stays. Gives the number removed.
int RemoveLeftoverTemporaryFiles(const std::string& folder, const std::vector<std::string>& targets);
