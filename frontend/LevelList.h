// "level_list.txt": the levels in play order.
//
//   LEVEL "01" { GAME MATH3 "level01" OTHER 0 0 0 0 PEARL 130 120 }
//
// Outside a block every token but LEVEL is skipped. The token after the id
// is taken for the "{" unchecked; the block then runs to its first "}" (or
// "]") or the end of the text, and is kept in any case, also without a GAME
// entry. Inside, the words GAME, OTHER and PEARL (case as written) take the
// tokens after them; anything else is skipped on its own. Kind words are
// exact: MATH3, HOG, MEMORY, PUZZLE; any other word gives GAME_KIND_NONE.
// Numbers are read as the C library's atof reads them (a word reads as 0 and
// is used up as that number). Texts too long for their field are cut. Of an
// entry given twice the later one holds.
#pragma once

#include <vector>

#include "frontend/LevelRecord.h"

inline constexpr const char* kLevelListFile = "level_list.txt";

// GAME_KIND_* of a kind word; GAME_KIND_NONE for anything else.
int GameKindOfWord(const char* word);

// The records of the text, in file order. Reads the buffer in place (its
// last byte is never read, as with every text file).
std::vector<LevelRecord> ParseLevelList(char* text, int length);
