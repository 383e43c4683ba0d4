// Arbitrary text as a typed course: a course read is one the student could
// mean, written back it reads the same, and the grammar stated as a pattern
// decides what is read.
#include "Require.h"
#include "desktop/CoreTypes.h"
#include "exercise/CourseInput.h"

#include <QRegularExpression>

#include <cstdint>

namespace
{
// Blanks, ASCII digits, an optional degree sign, blanks; every character
// Qt counts as white space stands as a blank.
const QRegularExpression Course(QStringLiteral("\\A *([0-9]+)\\x{00B0}? *\\z"));

QString Blanked(const QString& text)
{
    QString blanked = text;
    for (QChar& c : blanked) {
        if (c.isSpace())
            c = QLatin1Char(' ');
    }
    return blanked;
}

void Check(const QString& text)
{
    const std::optional<int> course = ParseCourse(ToCore(text));
    const QRegularExpressionMatch match = Course.match(Blanked(text));
    QString digits = match.captured(1);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    const bool valid = match.hasMatch() && digits.size() <= 3 && digits.toInt() <= 360;
    Require(course.has_value() == valid, "ParseCourse: reads exactly the whole numbers 0-360");
    if (!course)
        return;
    Require(*course >= 0 && *course < 360, "ParseCourse: a course within one turn");
    Require(*course == digits.toInt() % 360, "ParseCourse: the number written, 360 as 0");
    Require(ParseCourse(FormatCourse(*course)) == course, "FormatCourse: reads back the same");
    Require(ToQt(FormatCourse(*course)).size() == 4,
            "FormatCourse: three digits and a degree sign");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // As typed (UTF-8), and as raw UTF-16 with lone surrogates and all.
    Check(QString::fromUtf8(bytes));
    Check(QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2));
    return 0;
}
