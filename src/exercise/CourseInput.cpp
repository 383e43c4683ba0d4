// Reading and writing courses the student types or reads in our own texts.
#include "exercise/CourseInput.h"

namespace
{
const QChar DegreeSign(0x00B0);
}

std::optional<int> ParseCourse(const QString& text)
{
    QString body = text.trimmed();
    if (body.endsWith(DegreeSign))
        body.chop(1);
    if (body.isEmpty())
        return std::nullopt;

    // Digits are read one by one so that only ASCII digits count and a long run of leading
    // zeros cannot overflow.
    int value = 0;
    for (const QChar c : body) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > 360)
            return std::nullopt;
    }
    return value % 360;
}

QString CourseInputMessage()
{
    return QStringLiteral("Skriv kursen som et helt tal fra 0 til 359.");
}

QString FormatCourse(int course)
{
    const int normal = ((course % 360) + 360) % 360;
    return QStringLiteral("%1").arg(normal, 3, 10, QLatin1Char('0')) + DegreeSign;
}
