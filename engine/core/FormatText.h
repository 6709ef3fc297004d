// Fills the fields of a language text. Texts come from content files, so they
// are never handed to printf: a field that does not match what the caller
// gives shows as the text it is instead of reading a stray argument.
//
// Fields: %d and %i (a number), %0Nd (a number zero-padded to N digits, N 1-9),
// %s (a text) and %% (a percent sign). Each field takes the next argument in
// order. A field whose argument is missing or of the other kind is copied as
// it stands and still uses up its argument, so the fields after it keep their
// own; a '%' of any other form is plain text and takes none. Arguments left
// over are ignored.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class FormatArg {
public:
    FormatArg(int number) : number_(number), isText_(false) {}
    FormatArg(const char* text) : text_(text ? text : ""), isText_(true) {}
    FormatArg(const std::string& text) : text_(text), isText_(true) {}

    bool IsText() const { return isText_; }
    int Number() const { return number_; }
    std::string_view Text() const { return text_; }

private:
    int number_ = 0;
    std::string_view text_;
    bool isText_;
};

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args = {});
