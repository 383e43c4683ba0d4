// Finding characters and numbers in UTF-8 texts, and reading a number from
// a text the same way whatever the user's regional settings.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

// A set of byte characters, one bit per code 0..255; a character above 255
// is in no set.
using CharSet = std::bitset<256>;

// The character that starts at byte index of text, and index moved past it;
// a byte that starts no UTF-8 character reads as U+FFFD and is passed alone.
char32_t ReadCharacter(std::string_view text, std::size_t& index);

// Text without the white space (Unicode's spaces, tabs and line breaks) at
// either end.
std::string Trimmed(std::string_view text);

// Positions count from 1 in UTF-16 code units, so a character beyond U+FFFF
// counts twice, as in the desktop's texts.

// Position of the first character of text that is in set, or 0; sets found
// to that character, or to the character with code 0.
int FindFirstInSet(std::string_view text, const CharSet& set, char16_t& found);

// Position of the first decimal digit of text, or 0.
int FindFirstDigit(std::string_view text);

// The run of digits, commas and full stops that starts at the first digit of
// text, without one trailing separator; the empty text when text has no digit.
std::string ExtractNumber(std::string_view text);

// The first number in text, with a full stop or a first comma as decimal
// separator. On failure the result is -1 and code is the position (from 1) of
// the first character that could not be used; on success code is 0.
double TextToFloat(std::string_view text, int& code);
