/*
 * Turns the credits text into records in one forward pass: the outer loop looks for a headline,
 * the inner one copies tokens up to the closing token. If the text ends anywhere, the records
 * appended so far stay.
 */
#include "frontend/CreditsFile.h"

#include <cstring>

#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxTokenizer.h"

namespace {

void Append(druxArray<AboutLine>& lines, uint8_t kind, const char* text) {
    AboutLine line{};
    line.kind = kind;
    script::CopyCut(line.text, sizeof line.text, text);
    lines.Append(line);
}

}  // namespace

void ReadCredits(const char* fileName, char* text, int length, druxArray<AboutLine>& lines) {
    druxTokenizer tok;
    tok.Init(fileName, text, length);
    for (;;) {
        if (tok.NextToken() == TOK_END) return;
        // Only the text is compared, so a quoted "HEADLINE" opens a block too; inside a block the
        // word is an ordinary line.
        if (std::strcmp(tok.text, "HEADLINE") != 0) continue;
        if (tok.NextToken() == TOK_END) return;
        Append(lines, ABOUT_HEADLINE, tok.text);
        if (tok.NextToken() == TOK_END) return;  // the "{", unchecked
        for (;;) {
            const int kind = tok.NextToken();
            if (kind == TOK_END) return;
            // The kind is tested, not the text, so a quoted "}" is kept as a line.
            if (kind == TOK_CLOSE) break;
            Append(lines, ABOUT_LINE, tok.text);
        }
    }
}
