// Angle normalising, the turn between two courses and the single-rounding
// degree conversion.
#include "support/Umath.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

// Checks three groups of angle functions against tables: reducing any int to 0 to 359, the signed
// turn and its size between two courses, and the conversion from degrees to radians. The courses
// need not be reduced beforehand, so rows with negative values and several turns are included. The
// conversion is checked down to the last bit, because the sketch pixels depend on how it rounds.
class TestUmath : public QObject
{
    Q_OBJECT
private slots:
    void normalizeAngle_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("expected");
        QTest::addRow("zero") << 0 << 0;
        QTest::addRow("just below a turn") << 359 << 359;
        QTest::addRow("full turn") << 360 << 0;
        QTest::addRow("past north") << 365 << 5;
        QTest::addRow("minus one") << -1 << 359;
        QTest::addRow("minus a turn") << -360 << 0;
        // The % operator keeps the sign of the dividend: -3601 % 360 is -1, which needs another
        // 360 to become 359.
        QTest::addRow("many turns below") << -3601 << 359;
        QTest::addRow("many turns above") << 7205 << 5;
        QTest::addRow("largest int") << std::numeric_limits<int>::max() << 127;
        // The remainder is -128, giving 232. Negating this value first would overflow.
        QTest::addRow("smallest int") << std::numeric_limits<int>::min() << 232;
    }
    void normalizeAngle()
    {
        QFETCH(int, angle);
        QFETCH(int, expected);
        QCOMPARE(NormalizeAngle(angle), expected);
    }

    // The signed turn and its size, over north, about and from unreduced
    // courses; a half turn counts to starboard whichever way it is taken.
    void courseTurn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("difference");
        QTest::addRow("none") << 45 << 45 << 0 << 0;
        QTest::addRow("to starboard") << 45 << 52 << 7 << 7;
        QTest::addRow("to port") << 52 << 45 << -7 << 7;
        QTest::addRow("north as 0 and 360") << 0 << 360 << 0 << 0;
        // 3 - 355 is -352, which becomes 8 after adding a full turn.
        QTest::addRow("over north to starboard") << 355 << 3 << 8 << 8;
        QTest::addRow("over north to port") << 3 << 355 << -8 << 8;
        QTest::addRow("from 360 to port") << 360 << 359 << -1 << 1;
        QTest::addRow("half turn from east") << 90 << 270 << 180 << 180;
        QTest::addRow("half turn from west") << 270 << 90 << 180 << 180;
        QTest::addRow("short of a half turn") << 90 << 269 << 179 << 179;
        // 271 - 90 = 181 is more than half a turn, so the shorter way is 179 to port.
        QTest::addRow("just past a half turn") << 90 << 271 << -179 << 179;
        QTest::addRow("negative course") << -10 << 10 << 20 << 20;
        QTest::addRow("to a negative course") << 10 << -10 << -20 << 20;
        // Both courses reduce to 5.
        QTest::addRow("many turns apart") << 725 << -355 << 0 << 0;
    }
    void courseTurn()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, turn);
        QFETCH(int, difference);
        QCOMPARE(CourseTurn(from, to), turn);
        QCOMPARE(CourseDifference(from, to), difference);
        // The size must not depend on direction. The signed turn is not checked backwards, since a
        // half turn is +180 both ways.
        QCOMPARE(CourseDifference(to, from), difference);
    }

    void degToRadRoundsOnce_data()
    {
        QTest::addColumn<double>("degrees");
        // Expected: the long double quotient rounded to double, written as
        // exact bit patterns so a double-only evaluation is caught.
        QTest::addColumn<quint64>("bits");
        // 30, 60, 120 and 240 are exact doublings, so their bit patterns differ only in the
        // exponent.
        QTest::addRow("30") << 30.0 << Q_UINT64_C(0x3FE0C152382D7366);
        QTest::addRow("60") << 60.0 << Q_UINT64_C(0x3FF0C152382D7366);
        QTest::addRow("120") << 120.0 << Q_UINT64_C(0x4000C152382D7366);
        QTest::addRow("240") << 240.0 << Q_UINT64_C(0x4010C152382D7366);
        QTest::addRow("330") << 330.0 << Q_UINT64_C(0x401709D10D3E7EAC);
    }
    void degToRadRoundsOnce()
    {
        QFETCH(double, degrees);
        QFETCH(quint64, bits);
        const double radians = DegToRad(degrees);
        quint64 actual;
        // Copies the bits into an integer because QCOMPARE on doubles allows a small tolerance and
        // would miss a difference in the last bit.
        std::memcpy(&actual, &radians, sizeof actual);
        QCOMPARE(QString::number(actual, 16), QString::number(bits, 16));
    }

    void degToRadKnownValues()
    {
        QCOMPARE(DegToRad(0.0), 0.0);
        QCOMPARE(DegToRad(180.0), M_PI);
        QCOMPARE(DegToRad(-90.0), -M_PI / 2);
    }
};

QTEST_GUILESS_MAIN(TestUmath)
#include "test_umath.moc"
