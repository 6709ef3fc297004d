// The picture-puzzle level file. Unlike the other kinds its keys are found
// as parts of a token's text: BACK, ASSUMPTION, TIME, AQUARIUM, MUSIC,
// ELEMENTS, COUNT, PARTS and POINTS.
#pragma once

#include <optional>
#include <string>
#include <vector>

class c_DRUX;

struct PuzzlePart {
    int width = 0, height = 0;  // the piece's picture size
    std::string picture;        // "<ELEMENTS><n>.png", n from 1
    int targetX = 0, targetY = 0;  // POINTS, as the file gives them
};

struct PuzzleLevelFile {
    std::optional<std::string> back;      // background picture file
    std::optional<int> snapTolerance;     // ASSUMPTION, pixels
    std::optional<std::string> elements;  // the pieces' file prefix
    std::optional<int> count;
    // Set by PARTS: the pieces of the level (the previous level's are
    // dropped); POINTS fills the targets of the pieces read so far.
    std::optional<std::vector<PuzzlePart>> parts;
};

// Sets the common keys in the profile; false (nothing changed) when the
// file cannot be read.
bool ReadPuzzleLevelFile(c_DRUX* platform, const char* fileName, PuzzleLevelFile* out);

// The finished picture's file of a prefix.
std::string PuzzleResultPicture(const std::string& elements);
