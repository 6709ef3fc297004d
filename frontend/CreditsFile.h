// The credits file: blocks of
//
//   HEADLINE "Title" { "a line" "another line" ... }
//
// read in file order into a headline record followed by its lines. Every
// unquoted word is a token of its own, so a line with blanks must be quoted.
// Outside a block everything but the word HEADLINE is skipped; the token
// after the title is taken as the "{" whatever it is, and a block left open
// ends with the file. Texts longer than 63 characters are cut.
#pragma once

#include "engine/core/druxArray.h"
#include "frontend/AboutLine.h"

// Appends the records of the text to lines. The tokenizer overwrites the
// text's last byte (the file's closing line feed).
void ReadCredits(const char* fileName, char* text, int length, druxArray<AboutLine>& lines);
