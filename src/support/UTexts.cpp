// Characters and numbers in texts.
#include "support/UTexts.h"

#include <QLocale>
#include <cmath>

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

CharSet DigitSet()
{
    CharSet digits;
    for (char c = '0'; c <= '9'; ++c)
        digits.set(static_cast<unsigned char>(c));
    return digits;
}

// Length of the leading part of text that reads as digits, optionally
// followed by a full stop and more digits.
qsizetype DecimalPrefixLength(const QString& text)
{
    qsizetype position = 0;
    while (position < text.size() && IsDigit(text.at(position)))
        ++position;
    if (position == 0)
        return 0;
    if (position < text.size() && text.at(position) == QLatin1Char('.')) {
        ++position;
        while (position < text.size() && IsDigit(text.at(position)))
            ++position;
    }
    return position;
}
} // namespace

int FindFirstInSet(const QString& text, const CharSet& set, QChar& found)
{
    found = QChar(0);
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t code = text.at(index).unicode();
        if (code < set.size() && set.test(code)) {
            found = text.at(index);
            return static_cast<int>(index + 1);
        }
    }
    return 0;
}

int FindFirstDigit(const QString& text)
{
    static const CharSet digits = DigitSet();
    QChar found;
    return FindFirstInSet(text, digits, found);
}

QString ExtractNumber(const QString& text)
{
    const int position = FindFirstDigit(text);
    if (position == 0)
        return QString();
    qsizetype end = position;
    while (end < text.size() && (IsDigit(text.at(end)) || IsSeparator(text.at(end))))
        ++end;
    QString result = text.mid(position - 1, end - position + 1);
    if (IsSeparator(result.back()))
        result.chop(1);
    return result;
}

double TextToFloat(const QString& text, int& code)
{
    QString number = ExtractNumber(text);
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0)
        number[comma] = QLatin1Char('.');

    const qsizetype used = DecimalPrefixLength(number);
    if (used == 0 || used < number.size()) {
        code = static_cast<int>(used + 1);
        return -1;
    }
    // The C locale reads a full stop as decimal separator regardless of the
    // user's settings; the text is already known to be well formed.
    // A value too small for a double reads as 0; one too large cannot be
    // read at all, and its last digit is the one that does not fit.
    const double value = QLocale::c().toDouble(number);
    if (std::isinf(value)) {
        code = static_cast<int>(number.size());
        return -1;
    }
    code = 0;
    return value;
}
