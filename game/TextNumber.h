// The number at the start of a text, read by the C library's rules in the
// "C" locale whatever locale the process runs in: content is written with a
// decimal point, and a German-style locale would read "95.5" as 95.
#pragma once

// strtol rules (leading white space and a sign allowed), base 10; saturates
// at the int range; 0 when the text does not begin with a number.
int LeadingInt(const char* text);

// strtod rules; beyond the float range gives an infinity of its sign; 0 when
// the text does not begin with a number.
float LeadingFloat(const char* text);
