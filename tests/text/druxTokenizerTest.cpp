/*
 * Checks how druxTokenizer splits script text, counts lines, rereads pushed-back input, cuts long
 * tokens and converts token text to values. The rule and keyword tests flatten a whole text into
 * one string through Tokens, while the others call Init and NextToken themselves to look at the
 * tokenizer's fields between steps. Init overwrites the last byte of its buffer, so texts are
 * passed in writable memory and usually end in a newline that can be lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/druxTokenizer.h"

namespace {

// Every token of text as "kind:text", joined by spaces. The text gets no
// spare byte here: the caller writes the buffer exactly as a file would be.
std::string Tokens(const std::string& file) {
    // A copy, because Init writes into the buffer it is given.
    std::vector<char> buffer(file.begin(), file.end());
    druxTokenizer t;
    t.Init("test", buffer.empty() ? nullptr : buffer.data(), static_cast<int>(buffer.size()));
    std::ostringstream out;
    // The bound turns a tokenizer that never reaches TOK_END into a failed comparison instead of a
    // hang.
    for (int guard = 0; guard < 1000; ++guard) {
        const int kind = t.NextToken();
        if (kind == TOK_END) break;
        if (out.tellp() > 0) out << ' ';
        out << kind << ':' << t.text;
    }
    return out.str();
}

TEST(druxTokenizer, RulesOnASmallTable) {
    struct Case {
        const char* what;
        const char* file;  // the last byte is dropped by Init
        const char* tokens;
    };
    // In the expected strings, kind 2 is a number, 3 a string, 4 a word, 6 and 7 the opening and
    // closing brackets, 8 a comma and 9 an equals sign; larger kinds are keywords. Digits followed
    // by hex letters form one string that ends at the next digit, so 8F00FF00 splits into 8F, 00FF
    // and a plain number 00.
    const Case cases[] = {
        {"last byte dropped", "{ }", "6:{"},
        {"spare newline keeps the brace", "{ }\n", "6:{ 7:}"},
        {"brackets are the same kinds", "[ ]\n", "6:[ 7:]"},
        {"blanks of every kind", " \t\r\nabc \n", "4:abc"},
        {"comment to the end of text", "a // rest }", "4:a"},
        {"comment lines in a row", "// one\n// two\r\nb\n", "4:b"},
        {"a single slash is a word", "/x\n", "4:/x"},
        {"quoted string", "\"hello world\" x\n", "3:hello world 4:x"},
        {"string ends at LF", "\"abc\nd\n", "3:abc 4:d"},
        {"string ends at CR", "\"abc\rd\n", "3:abc 4:d"},
        {"string ends at the end of text", "\"abc\n", "3:abc"},
        {"no escapes in strings", "\"a\\nb\" \n", "3:a\\nb"},
        {"empty string", "\"\" x\n", "3: 4:x"},
        {"numbers", "12 -3.5 -.5 - 1.2.3\n", "2:12 2:-3.5 2:-.5 2:- 2:1.2.3"},
        {"number then hex letters is a string", "80FFFFFF\n", "3:80FFFFFF"},
        {"digit-then-hex split", "1a2b\n", "3:1a 3:2b"},
        {"split colour", "8F00FF00\n", "3:8F 3:00FF 2:00"},
        {"letter-first colour is a word", "FF00FF00\n", "4:FF00FF00"},
        {"number then non-hex letters", "10px\n", "2:10 4:px"},
        {"words end at = and ,", "a=b,c\n", "4:a 9:= 4:b 8:, 4:c"},
        {"braces inside a word belong to it", "a{ name} \"q\"x\n", "4:a{ 4:name} 3:q 4:x"},
        {"keyword without word boundary", "TEXTURES\n", "21:TEXTURE 4:S"},
        {"TEXTURE before TEXT", "TEXTURE TEXT\n", "21:TEXTURE 42:TEXT"},
        {"FOND is FON then D", "FOND FONT\n", "57:FON 4:D 40:FONT"},
        {"trueColor", "trueColor\n", "5:true 4:Color"},
        {"booleans", "true false TRUE FALSE True\n", "5:true 5:false 5:TRUE 5:FALSE 4:True"},
        {"NOLOOP is never LOOP", "NOLOOP LOOP\n", "28:NOLOOP 41:LOOP"},
        {"COLOR family", "COLORADD COLORMUL COLOR COLORS\n", "17:COLORADD 18:COLORMUL 35:COLOR 35:COLOR 4:S"},
        {"case-sensitive keywords", "texture Texture\n", "4:texture 4:Texture"},
        {"keyword glued to a brace", "SPRITE{\n", "25:SPRITE 6:{"},
        {"high bytes are word characters", "\xc0\xe1\xe2 \xff\n", "4:\xc0\xe1\xe2 4:\xff"},
        {"script line", "SPRITE \"fish\" { TEXTURE = fish.png RECT = 0,0,64,64 }\n",
         "25:SPRITE 3:fish 6:{ 21:TEXTURE 9:= 4:fish.png 36:RECT 9:= 2:0 8:, 2:0 8:, 2:64 8:, 2:64 7:}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.file), c.tokens) << c.what;
}

TEST(druxTokenizer, EveryKeywordOfTheTableIsFoundWithItsId) {
    std::set<int> ids;
    int n = 0;
    // The table ends at an entry with null text. Keywords match without a word boundary, so a
    // shorter one placed first would hide a longer one: with TEXT ahead of TEXTURE, the result
    // would be TEXT and the word URE.
    for (const KeywordEntry* k = gKeywordTable; k->text; ++k, ++n) {
        const std::string file = std::string(k->text) + "\n";
        std::string expect = std::to_string(k->id) + ":" + k->text;
        EXPECT_EQ(Tokens(file), expect) << "entry " << n << " shadowed by an earlier keyword";
        ids.insert(k->id);
    }
    EXPECT_EQ(n, 67);
    // Five entries repeat an id. With 5 as the lowest and 66 as the highest, 62 distinct ids leave
    // no gap between them.
    EXPECT_EQ(ids.size(), 62u) << "ids 5..66, with open, close and bool appearing more than once";
    EXPECT_EQ(*ids.begin(), TOK_BOOL);
    EXPECT_EQ(*ids.rbegin(), TOK_IQ);
    EXPECT_EQ(TOK_COLOR, 35);
    EXPECT_EQ(TOK_BLEND, 32);
}

TEST(druxTokenizer, LineCounting) {
    // The LF ending an unterminated string is consumed without counting; a
    // comment stops before its line break, which is then counted.
    char file[] = "a\n\"open\nb // note\n\r\nc\n";
    druxTokenizer t;
    // Leaves out the literal's own NUL, so the byte Init drops is the final newline.
    t.Init("lines", file, static_cast<int>(sizeof file - 1));
    struct Step {
        int kind;
        const char* text;
        int line;
    };
    const Step steps[] = {{TOK_WORD, "a", 1}, {TOK_STRING, "open", 2}, {TOK_WORD, "b", 2},
                          {TOK_WORD, "c", 4}, {TOK_END, "", 4},        {TOK_END, "", 4}};
    for (const Step& s : steps) {
        EXPECT_EQ(t.NextToken(), s.kind) << s.text;
        EXPECT_STREQ(t.text, s.text);
        EXPECT_EQ(t.line, s.line) << s.text;
    }
}

TEST(druxTokenizer, InitOnMissingAndEmptyBuffersWritesNothing) {
    druxTokenizer t;
    // A null buffer of length 0 must act as an empty text.
    t.Init("missing", nullptr, 0);
    EXPECT_EQ(t.NextToken(), TOK_END);
    EXPECT_EQ(t.length, 0);

    // A valid 0-byte buffer must not be touched: a heap block of size 0
    // under the address sanitizer catches any read or write.
    char* empty = new char[0];
    t.Init("empty", empty, 0);
    EXPECT_EQ(t.NextToken(), TOK_END);
    delete[] empty;

    // The only byte is the one Init overwrites, so no text is left to read.
    char one[] = {'x'};
    t.Init("one", one, 1);
    EXPECT_EQ(one[0], '\0') << "the last byte becomes NUL";
    EXPECT_EQ(t.NextToken(), TOK_END);
    EXPECT_STREQ(t.name, "one");
    EXPECT_EQ(t.line, 1);
    EXPECT_EQ(t.kind, TOK_END);
}

TEST(druxTokenizer, PushBackByTextLength) {
    char file[] = "MUSIC word 12 \"str\" end\n";
    druxTokenizer t;
    t.Init("push", file, static_cast<int>(sizeof file - 1));
    for (int kind : {TOK_MUSIC, TOK_WORD, TOK_NUMBER}) {
        ASSERT_EQ(t.NextToken(), kind);
        // Copied because the next NextToken call overwrites t.text.
        const std::string text = t.text;
        // Stepping back by the text's length works for tokens whose text equals their source
        // characters, which holds for keywords, words and numbers.
        t.cursor -= std::strlen(t.text);
        EXPECT_EQ(t.NextToken(), kind) << "pushed back " << text;
        EXPECT_EQ(t.text, text);
    }
    ASSERT_EQ(t.NextToken(), TOK_STRING);
    // The text leaves out the quotes, but the cursor has passed both. Counted from the opening
    // quote, it stands at 5 and goes back 3 to 2.
    t.cursor -= std::strlen(t.text);
    // Two characters short: the cursor lands on the t of "str".
    EXPECT_EQ(t.NextToken(), TOK_WORD);
    EXPECT_STREQ(t.text, "tr\"");
}

TEST(druxTokenizer, LongTokensAreCutAt1023Characters) {
    // The empty wrap tests a word, the quote a string; both must be cut at the same length.
    for (const char* wrap : {"", "\""}) {
        std::string file = std::string(wrap) + std::string(5000, 'w') + wrap + " next\n";
        std::vector<char> buffer(file.begin(), file.end());
        druxTokenizer t;
        t.Init("long", buffer.data(), static_cast<int>(buffer.size()));
        t.NextToken();
        EXPECT_EQ(std::strlen(t.text), 1023u) << "wrap '" << wrap << "'";
        // The 3977 characters beyond the cut must not come back as a token of their own.
        EXPECT_EQ(t.NextToken(), TOK_WORD) << "the rest of the long token is consumed";
        EXPECT_STREQ(t.text, "next");
    }
}

TEST(druxTokenizer, TokenConversions) {
    struct Case {
        const char* text;
        int hex;
        bool boolean;
        float number;
    };
    // The hex value shifts in four bits per character: tiger reads as 15, 11, 15, 14, 15, which is
    // FBFEF. The boolean does not need the whole word true, as tiger passes, yet yes and 1 do not.
    // The float takes the leading number, so 80FFFFFF gives 80 and a text starting with a letter
    // gives 0.
    const Case cases[] = {
        {"FF00FF00", static_cast<int>(0xFF00FF00u), false, 0.0f},
        {"80FFFFFF", static_cast<int>(0x80FFFFFFu), false, 80.0f},
        {"ff", 0xFF, false, 0.0f},
        {"123456789A", 0x3456789A, false, 123456789.0f},  // only the last eight digits
        {"tiger", 0xFBFEF, true, 0.0f},  // g and m-z count as 15, h-l as 10-14
        {"TRUE", 0xFFFE, true, 0.0f},
        {"yes", 0xFEF, false, 0.0f},
        {"1", 1, false, 1.0f},
        {"-2.5", 0x205, false, -2.5f},  // characters below 0 count as 0
        {"", 0, false, 0.0f},
        {"+1e50", 0x1E50, false, HUGE_VALF},  // a word beyond any float
        {"-1e300", 0x1E300, false, -HUGE_VALF},
    };
    for (const Case& c : cases) {
        druxTokenizer t;
        // The conversions work on the text field alone, so it is filled directly, without Init or
        // a buffer.
        std::strcpy(t.text, c.text);
        EXPECT_EQ(t.TokenAsHex(), c.hex) << c.text;
        EXPECT_EQ(t.TokenAsBool(), c.boolean) << c.text;
        EXPECT_FLOAT_EQ(t.TokenAsFloat(), c.number) << c.text;
    }
}

}  // namespace
