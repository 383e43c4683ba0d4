// Finding characters and numbers in texts, and reading a number from a text
// the same way whatever the user's regional settings.
#pragma once

#include <QChar>
#include <QString>
#include <bitset>

// A set of byte characters, one bit per code 0..255; a character above 255
// is in no set.
using CharSet = std::bitset<256>;

// Position (from 1) of the first character of text that is in set, or 0;
// sets found to that character, or to the character with code 0.
int FindFirstInSet(const QString& text, const CharSet& set, QChar& found);

// Position (from 1) of the first decimal digit of text, or 0.
int FindFirstDigit(const QString& text);

// The run of digits, commas and full stops that starts at the first digit of
// text, without one trailing separator; the empty text when text has no digit.
QString ExtractNumber(const QString& text);

// The first number in text, with a full stop or a first comma as decimal
// separator. On failure the result is -1 and code is the position (from 1) of
// the first character that could not be used; on success code is 0.
double TextToFloat(const QString& text, int& code);
