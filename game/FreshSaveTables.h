// The record tables of a new save file, seeded from language texts so that a
// first player has scores and times to beat.
#pragma once

class druxResMgr;
struct SaveBlock;

// Writes the magic and format words and, for n = 1 to 10, the top-ten score
// and name from "BestTop10Score_<nn>" and "BestTop10ScorePlayer_<nn>"; for
// n = 1 to 80 each level's best score, best time (seconds) and their
// holders from "BestLevelScore_<nn>", "BestLevelTime_<nn>",
// "BestLevelScorePlayer_<nn>" and "BestLevelTimePlayer_<nn>" (nn: two
// digits, 01 to 80). A number is the one at the start of its text (0 when
// there is none, or no text); a name is cut to 63 characters. Nothing else
// of save changes. Without a resource manager every text is empty.
void FreshSaveTables(SaveBlock& save, druxResMgr* texts);
