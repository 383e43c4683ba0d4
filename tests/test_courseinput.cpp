// The grammar of a typed course and the exam's way of writing one.
#include "exercise/CourseInput.h"
#include "helpers/CoreTexts.h"

#include <QTest>

// Tables of typed texts pin down what ParseCourse takes and refuses, and a second set pins down
// what FormatCourse writes. ParseCourse answers with an optional, so a refusal is an empty result
// and not a special number. The two halves meet in the last test, which feeds the written form of
// each course back to the parser.
class TestCourseInput : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void format_data();
    void format();
    void formattedCoursesReadBack();
};

void TestCourseInput::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("course");

    QTest::addRow("plain") << "45" << 45;
    QTest::addRow("leading zero") << "045" << 45;
    // Length alone must not cause a refusal: leading zeros add digits but no value.
    QTest::addRow("many leading zeros") << "00000000000000000000045" << 45;
    QTest::addRow("zero") << "0" << 0;
    QTest::addRow("three zeros") << "000" << 0;
    QTest::addRow("highest") << "359" << 359;
    // 360 is folded to 0, so a parsed course stays within 0..359 and north has a single value.
    QTest::addRow("360 means north") << "360" << 0;
    QTest::addRow("360 with degree sign") << QStringLiteral("360\u00b0") << 0;
    QTest::addRow("degree sign") << QStringLiteral("255\u00b0") << 255;
    QTest::addRow("surrounding spaces") << "  7  " << 7;
    QTest::addRow("spaces and degree sign") << QStringLiteral(" 045\u00b0 ") << 45;
    QTest::addRow("tab around") << "\t120\t" << 120;
}

void TestCourseInput::accepted()
{
    QFETCH(QString, text);
    QFETCH(int, course);

    const std::optional<int> parsed = ParseCourse(text.toStdString());
    // Checked first, because reading an empty optional is undefined behaviour.
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, course);
}

void TestCourseInput::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::addRow("empty") << "";
    QTest::addRow("only spaces") << "   ";
    QTest::addRow("only degree sign") << QStringLiteral("\u00b0");
    QTest::addRow("letters") << "abc";
    QTest::addRow("decimal comma") << "12,5";
    QTest::addRow("decimal point") << "12.5";
    QTest::addRow("above 360") << "400";
    QTest::addRow("just above 360") << "361";
    QTest::addRow("negative") << "-5";
    QTest::addRow("plus sign") << "+5";
    QTest::addRow("inner space") << "4 5";
    QTest::addRow("space before degree sign") << QStringLiteral("45 \u00b0");
    QTest::addRow("degree sign first") << QStringLiteral("\u00b045");
    QTest::addRow("two degree signs") << QStringLiteral("45\u00b0\u00b0");
    QTest::addRow("digits then letter") << "45a";
    // More than a 64-bit integer holds, so a parser that let the number overflow could wrap into
    // the valid range.
    QTest::addRow("huge number") << "99999999999999999999";
    // Unicode counts these as decimal digits, 4 and 5, so a general digit test would let them
    // through; ASCII digits alone are accepted.
    QTest::addRow("arabic-indic digits") << QStringLiteral("\u0664\u0665");
    QTest::addRow("fullwidth digits") << QStringLiteral("\uff14\uff15");
}

void TestCourseInput::rejected()
{
    QFETCH(QString, text);

    QVERIFY(!ParseCourse(text.toStdString()).has_value());
}

void TestCourseInput::format_data()
{
    QTest::addColumn<int>("course");
    QTest::addColumn<QString>("text");

    QTest::addRow("north") << 0 << QStringLiteral("000\u00b0");
    QTest::addRow("one digit") << 7 << QStringLiteral("007\u00b0");
    QTest::addRow("two digits") << 45 << QStringLiteral("045\u00b0");
    QTest::addRow("three digits") << 255 << QStringLiteral("255\u00b0");
    QTest::addRow("360 is north") << 360 << QStringLiteral("000\u00b0");
    // A negative course goes up by a full turn: −15 + 360 = 345.
    QTest::addRow("negative wraps") << -15 << QStringLiteral("345\u00b0");
}

void TestCourseInput::format()
{
    QFETCH(int, course);
    QFETCH(QString, text);

    QCOMPARE(AsQString(FormatCourse(course)), text);
}

// What our texts write, a student may type back.
void TestCourseInput::formattedCoursesReadBack()
{
    for (int course = 0; course < 360; ++course)
        QCOMPARE(ParseCourse(FormatCourse(course)), std::optional<int>(course));
}

QTEST_GUILESS_MAIN(TestCourseInput)
#include "test_courseinput.moc"
