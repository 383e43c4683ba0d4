// Finding characters and reading numbers from texts.
#include "helpers/CoreTexts.h"
#include "support/UTexts.h"

#include <QLocale>
#include <QTest>
#include <clocale>

// Checks three text functions, FindFirstInSet, FindFirstDigit and TextToFloat, together with
// ExtractNumber, against tables of texts. Qt Test runs each _data slot first and then calls the
// slot of the same name once per row, which fetches its columns by name. Positions count from 1,
// and 0 means nothing was found. The last pair repeats a few readings with Danish as default
// locale, where the comma is the decimal sign, and puts the locales back through scope guards.
class TestUTexts : public QObject
{
    Q_OBJECT

private slots:
    void findFirstInSet_data();
    void findFirstInSet();
    void readNumber_data();
    void readNumber();
    void readNumberUnderCommaLocale_data();
    void readNumberUnderCommaLocale();
};

static CharSet SetOf(const QString& members)
{
    CharSet set;
    for (const QChar c : members)
        set.set(c.unicode());
    return set;
}

void TestUTexts::findFirstInSet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("position");
    QTest::addColumn<QChar>("found");

    QTest::addRow("empty text") << QString() << "abc" << 0 << QChar(0);
    QTest::addRow("first character") << "abc"
                                     << "a" << 1 << QChar('a');
    // The order of the text decides, not that of the set: y stands at 2 and z at 3, though the set
    // lists z first.
    QTest::addRow("first of several hits") << "xyzzy"
                                           << "zy" << 2 << QChar('y');
    QTest::addRow("no hit") << "hello"
                            << "xq" << 0 << QChar(0);
    QTest::addRow("danish letter") << "Kæde"
                                   << "æø" << 2 << QChar(u'æ');
    // U+0131 has the low byte of "1": a character above 255 is in no set.
    QTest::addRow("above 255 never found")
        << QStringLiteral("\u0131\u01311") << "1" << 3 << QChar('1');
    // U+20AC ends in the byte AC, which is in the set; a search that cut characters to one byte
    // would answer 1.
    QTest::addRow("euro sign never found")
        << QStringLiteral("\u20ac") << QString(QChar(0xAC)) << 0 << QChar(0);
    // Positions count UTF-16 units: a character beyond U+FFFF counts twice.
    QTest::addRow("after a character beyond U+FFFF")
        << QStringLiteral("\U0001F6A2x") << "x" << 3 << QChar('x');
}

void TestUTexts::findFirstInSet()
{
    QFETCH(QString, text);
    QFETCH(QString, members);
    QFETCH(int, position);
    QFETCH(QChar, found);

    // Starts as a character no row expects, so the rows without a hit show that the function
    // itself writes 0.
    char16_t actual = u'?';
    QCOMPARE(FindFirstInSet(text.toStdString(), SetOf(members), actual), position);
    QCOMPARE(QChar(actual), found);
}

void TestUTexts::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digitPosition");
    QTest::addColumn<QString>("extracted");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("code");

    QTest::addRow("component name") << "CheckBox5" << 9 << "5" << 5.0 << 0;
    QTest::addRow("two-digit name") << "CheckBox12" << 9 << "12" << 12.0 << 0;
    QTest::addRow("comma decimal in text") << "Course 12,5 deg" << 8 << "12,5" << 12.5 << 0;
    QTest::addRow("comma decimal alone") << "2,75" << 1 << "2,75" << 2.75 << 0;
    QTest::addRow("full stop decimal") << "v=0.125" << 3 << "0.125" << 0.125 << 0;
    // A trailing full stop is left out of the extracted text, while a single trailing comma stays,
    // as in "9," and "7," below.
    QTest::addRow("trailing full stop dropped") << "x7." << 2 << "7" << 7.0 << 0;
    QTest::addRow("sign not taken") << "-3,5" << 2 << "3,5" << 3.5 << 0;
    QTest::addRow("two commas keep one") << "a9,,b" << 2 << "9," << 9.0 << 0;
    QTest::addRow("digit then two commas at end") << "7,," << 1 << "7," << 7.0 << 0;
    QTest::addRow("zero is a value") << "nul 0" << 5 << "0" << 0.0 << 0;
    QTest::addRow("leading separator skipped") << ",5" << 2 << "5" << 5.0 << 0;
    // On failure the value is -1 and the code is the place of the offending character in the
    // extracted text: here the second comma, the 4th.
    QTest::addRow("second comma stays") << "1,2,3" << 1 << "1,2,3" << -1.0 << 4;
    QTest::addRow("two full stops") << "1.2.3" << 1 << "1.2.3" << -1.0 << 4;
    QTest::addRow("comma after full stop") << "1.2,3" << 1 << "1.2,3" << -1.0 << 4;
    QTest::addRow("no digit") << "abc" << 0 << "" << -1.0 << 1;
    QTest::addRow("empty text") << "" << 0 << "" << -1.0 << 1;
    // The ø takes two bytes in UTF-8, so the first digit is character 7 but byte 8.
    QTest::addRow("danish letters around") << "Kurs ø045æ" << 7 << "045" << 45.0 << 0;
    QTest::addRow("too small for a double")
        << "0." + QString(400, QLatin1Char('0')) + "1" << 1
        << "0." + QString(400, QLatin1Char('0')) + "1" << 0.0 << 0;
    // Overflow is a failure whose code equals the length of the 400 digits; the underflow above
    // reads as a plain 0 with code 0.
    QTest::addRow("too large for a double")
        << QString(400, QLatin1Char('9')) << 1 << QString(400, QLatin1Char('9')) << -1.0 << 400;
}

void TestUTexts::readNumber()
{
    QFETCH(QString, text);
    QFETCH(int, digitPosition);
    QFETCH(QString, extracted);
    QFETCH(double, value);
    QFETCH(int, code);

    const std::string utf8 = text.toStdString();
    QCOMPARE(FindFirstDigit(utf8), digitPosition);
    QCOMPARE(AsQString(ExtractNumber(utf8)), extracted);
    int actualCode = -99;
    QCOMPARE(TextToFloat(utf8, actualCode), value);
    QCOMPARE(actualCode, code);
}

void TestUTexts::readNumberUnderCommaLocale_data()
{
    QTest::addColumn<bool>("setCLocale");
    QTest::addRow("qt default locale danish") << false;
    QTest::addRow("c numeric locale danish") << true;
}

void TestUTexts::readNumberUnderCommaLocale()
{
    QFETCH(bool, setCLocale);

    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    // QSKIP and a failed QCOMPARE return from the function at once, so only a guard puts the
    // default back on every path.
    const auto restoreQt = qScopeGuard([&] { QLocale::setDefault(previous); });
    if (setCLocale) {
        if (!std::setlocale(LC_NUMERIC, "da_DK.UTF-8") && !std::setlocale(LC_NUMERIC, "da_DK"))
            QSKIP("No Danish C locale installed");
    }
    const auto restoreC = qScopeGuard([] { std::setlocale(LC_NUMERIC, "C"); });

    int code = -99;
    QCOMPARE(TextToFloat("1.5", code), 1.5);
    QCOMPARE(code, 0);
    QCOMPARE(TextToFloat("2,75", code), 2.75);
    QCOMPARE(code, 0);
    // The full stop is no thousands separator, even in Danish: reading stops at the comma,
    // character 6.
    QCOMPARE(TextToFloat("1.234,5", code), -1.0);
    QCOMPARE(code, 6);
}

QTEST_GUILESS_MAIN(TestUTexts)
#include "test_utexts.moc"
