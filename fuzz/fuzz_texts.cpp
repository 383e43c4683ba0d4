// Arbitrary bytes as texts for the number and character-set helpers, each
// result checked against what it must be whatever the input.
#include "Require.h"
#include "support/UTexts.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
bool InSet(QChar c, const CharSet& set)
{
    return c.unicode() < set.size() && set.test(c.unicode());
}

// The number's grammar stated as patterns, not as the unit's scanning:
// the run that ExtractNumber takes, and the decimal prefix a reading uses.
const QRegularExpression NumberRun(QStringLiteral("[0-9][0-9,.]*"));
const QRegularExpression DecimalPrefix(QStringLiteral("\\A[0-9]+(?:\\.[0-9]*)?"));

// Every code unit above 127 stands as one that is neither digit nor
// separator, so a pattern sees each position and never invalid UTF-16.
QString Ascii(const QString& text)
{
    QString ascii = text;
    for (QChar& c : ascii) {
        if (c.unicode() > 127)
            c = QLatin1Char('#');
    }
    return ascii;
}

void CheckFindFirstInSet(const QString& text, const CharSet& set)
{
    char16_t found = u'x';
    const int position = FindFirstInSet(text.toStdString(), set, found);
    Require(position >= 0 && position <= text.size(), "FindFirstInSet: position in range");
    const qsizetype end = position == 0 ? text.size() : position - 1;
    for (qsizetype i = 0; i < end; ++i)
        Require(!InSet(text.at(i), set), "FindFirstInSet: nothing earlier is in the set");
    if (position == 0) {
        Require(found == 0, "FindFirstInSet: no match leaves character 0");
        return;
    }
    Require(InSet(text.at(position - 1), set), "FindFirstInSet: the result is in the set");
    Require(QChar(found) == text.at(position - 1), "FindFirstInSet: found is the character there");
}

void CheckExtractNumber(const QString& text)
{
    const QString number = QString::fromStdString(ExtractNumber(text.toStdString()));
    const QRegularExpressionMatch run = NumberRun.match(Ascii(text));
    Require(FindFirstDigit(text.toStdString()) == (run.hasMatch() ? run.capturedStart() + 1 : 0),
            "FindFirstDigit: the position of the first digit");
    Require(number.isEmpty() == !run.hasMatch(), "ExtractNumber: empty exactly without a digit");
    if (!run.hasMatch())
        return;
    QString expected = text.mid(run.capturedStart(), run.capturedLength());
    if (expected.endsWith(QLatin1Char(',')) || expected.endsWith(QLatin1Char('.')))
        expected.chop(1);
    Require(number == expected, "ExtractNumber: the run from the first digit");
}

void CheckTextToFloat(const QString& text)
{
    int code = -5;
    const double value = TextToFloat(text.toStdString(), code);
    Require((value == -1) == (code != 0), "TextToFloat: -1 exactly on failure");

    QString number = QString::fromStdString(ExtractNumber(text.toStdString()));
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0)
        number[comma] = QLatin1Char('.');
    const QRegularExpressionMatch prefix = DecimalPrefix.match(number);
    const qsizetype usable = prefix.hasMatch() ? prefix.capturedLength() : 0;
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
