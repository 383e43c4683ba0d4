// Arbitrary bytes as texts for the number and character-set helpers, each
// result checked against what it must be whatever the input.
#include "Require.h"
#include "support/UTexts.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

bool InSet(QChar c, const CharSet& set)
{
    return c.unicode() < set.size() && set.test(c.unicode());
}

void CheckFindFirstInSet(const QString& text, const CharSet& set)
{
    QChar found(QLatin1Char('x'));
    const int position = FindFirstInSet(text, set, found);
    Require(position >= 0 && position <= text.size(), "FindFirstInSet: position in range");
    const qsizetype end = position == 0 ? text.size() : position - 1;
    for (qsizetype i = 0; i < end; ++i)
        Require(!InSet(text.at(i), set), "FindFirstInSet: nothing earlier is in the set");
    if (position == 0) {
        Require(found == QChar(0), "FindFirstInSet: no match leaves character 0");
        return;
    }
    Require(InSet(text.at(position - 1), set), "FindFirstInSet: the result is in the set");
    Require(found == text.at(position - 1), "FindFirstInSet: found is the character there");
}

void CheckExtractNumber(const QString& text)
{
    const QString number = ExtractNumber(text);
    const int first = FindFirstDigit(text);
    Require(number.isEmpty() == (first == 0), "ExtractNumber: empty exactly without a digit");
    if (number.isEmpty())
        return;
    // The run of digits and separators from the first digit, less one
    // trailing separator.
    qsizetype end = first;
    while (end < text.size() && (IsDigit(text.at(end)) || IsSeparator(text.at(end))))
        ++end;
    QString run = text.mid(first - 1, end - first + 1);
    if (IsSeparator(run.back()))
        run.chop(1);
    Require(number == run, "ExtractNumber: the run from the first digit");
    Require(IsDigit(number.front()), "ExtractNumber: starts with a digit");
}

// How much of text the decimal reading can use: digits, then optionally a
// full stop and more digits.
qsizetype UsableLength(const QString& text)
{
    qsizetype used = 0;
    while (used < text.size() && IsDigit(text.at(used)))
        ++used;
    if (used == 0)
        return 0;
    if (used < text.size() && text.at(used) == QLatin1Char('.')) {
        ++used;
        while (used < text.size() && IsDigit(text.at(used)))
            ++used;
    }
    return used;
}

void CheckTextToFloat(const QString& text)
{
    int code = -5;
    const double value = TextToFloat(text, code);
    Require((value == -1) == (code != 0), "TextToFloat: -1 exactly on failure");

    QString number = ExtractNumber(text);
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0)
        number[comma] = QLatin1Char('.');
    const qsizetype usable = UsableLength(number);
    const bool readable = usable > 0 && usable == number.size();
    const QByteArray digits = number.toLatin1();
    const bool fits = readable && std::isfinite(std::strtod(digits.constData(), nullptr));
    Require((code == 0) == fits, "TextToFloat: succeeds exactly on a decimal number that fits");
    if (code != 0) {
        Require(code >= 1 && code <= number.size() + 1, "TextToFloat: code within 1..length+1");
        Require(code == (readable ? number.size() : usable + 1),
                "TextToFloat: code at the first unusable character");
        return;
    }
    Require(!std::isnan(value) && value >= 0, "TextToFloat: a success is never negative");
    Require(value == std::strtod(digits.constData(), nullptr),
            "TextToFloat: the value of the decimal number");
}

void CheckText(const QString& text, const CharSet& ownSet)
{
    CharSet digits;
    for (char c = '0'; c <= '9'; ++c)
        digits.set(static_cast<unsigned char>(c));
    CheckFindFirstInSet(text, digits);
    CheckFindFirstInSet(text, ownSet);
    CheckExtractNumber(text);
    CheckTextToFloat(text);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The program's texts are byte strings; the same bytes read as UTF-16
    // bring in characters that no set holds.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString byteText = QString::fromLatin1(bytes);
    const QString wideText(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    // A set from the input itself: the characters of its first half.
    CharSet ownSet;
    for (std::size_t i = 0; i < size / 2; ++i)
        ownSet.set(data[i]);
    CheckText(byteText, ownSet);
    CheckText(wideText, ownSet);
    return 0;
}
