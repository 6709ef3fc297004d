// Any bytes as a text file: every token is read until the end, each token's
// conversions run, and pushing a token back reads it again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/resources/druxTokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    // A block of exactly the file's size, as the file reader hands it out,
    // so any read past its end shows.
    std::unique_ptr<char[]> buffer(new char[size]);
    if (size > 0) std::memcpy(buffer.get(), data, size);
    druxTokenizer t;
    t.Init("fuzz", buffer.get(), static_cast<int>(size));
    for (int count = 0;; ++count) {
        const int kind = t.NextToken();
        if (kind == TOK_END) break;
        const size_t length = std::strlen(t.text);
        if (length > 1023) __builtin_trap();
        (void)t.TokenAsFloat();
        (void)t.TokenAsBool();
        (void)t.TokenAsHex();
        // Push-back is exact for every token but quoted strings and tokens
        // cut at the text limit.
        if (count % 3 == 0 && kind != TOK_STRING && length > 0 && length < 1023) {
            const std::string before = t.text;
            t.cursor -= length;
            if (t.NextToken() != kind || before != t.text) __builtin_trap();
        }
    }
    if (t.NextToken() != TOK_END) __builtin_trap();
    return 0;
}
