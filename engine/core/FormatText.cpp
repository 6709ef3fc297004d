#include "engine/core/FormatText.h"

#include <cstddef>

namespace {

// The decimal digits of a number, minus sign first, at least minDigits long.
std::string Decimal(int number, int minDigits) {
    // In unsigned arithmetic so that the most negative int has a magnitude.
    unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    const FormatArg* next = args.begin();
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            ++i;
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // The field's form: an optional "0N" width, then the conversion.
        size_t j = i + 1;
        int width = 0;
        if (format[j] == '0' && j + 1 < format.size() && format[j + 1] >= '1' && format[j + 1] <= '9') {
            width = format[j + 1] - '0';
            j += 2;
        }
        const char conversion = j < format.size() ? format[j] : '\0';
        const bool number = conversion == 'd' || conversion == 'i';
        const bool text = conversion == 's' && width == 0;
        if (!number && !text) {
            // Not a field this formatter knows: the '%' is plain text.
            out += '%';
            ++i;
            continue;
        }
        const std::string_view field = format.substr(i, j + 1 - i);
        const FormatArg* arg = next != args.end() ? next++ : nullptr;
        if (!arg || arg->IsText() != text)
            out += field;
        else if (text)
            out += arg->Text();
        else
            out += Decimal(arg->Number(), width);
        i = j + 1;
    }
    return out;
}
