// Danish texts of the chain. Courses have three digits and a degree sign,
// fractions a decimal comma, negative numbers a real minus sign.
#include "exercise/ChainTexts.h"

#include "exercise/CompassPoint.h"
#include "exercise/CourseInput.h"
#include "support/Umath.h"

#include <cmath>
#include <cstdlib>

namespace
{
const QChar Minus(0x2212);

QString Decimal(double value, int decimals = 1)
{
    QString text = QString::number(std::abs(value), 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    const bool zero = text.count(QLatin1Char('0')) == text.size() - 1;
    return value < 0 && !zero ? Minus + text : text;
}

// A course with two decimals, three digits before the comma: "070,53°".
QString FractionalCourse(double course)
{
    long long hundredths = std::llround(course * 100.0);
    if (hundredths >= 36000)
        hundredths -= 36000;
    return QStringLiteral("%1,%2°")
        .arg(hundredths / 100, 3, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString SideName(SetSide side)
{
    return side == SetSide::Port ? QStringLiteral("bagbord") : QStringLiteral("styrbord");
}

QString EastOrWest(int degrees)
{
    return degrees > 0 ? QStringLiteral("østlig") : QStringLiteral("vestlig");
}

// "066° + 4° = 070°", from the two courses the step joins.
QString Sum(int from, int to)
{
    int change = NormalizeAngle(to - from);
    if (change > 180)
        change -= 360;
    return QStringLiteral("%1 %2 %3° = %4")
        .arg(FormatCourse(from), change < 0 ? QString(Minus) : QStringLiteral("+"))
        .arg(std::abs(change))
        .arg(FormatCourse(to));
}

QString TowardsText(bool towardsCompass)
{
    return towardsCompass ? QStringLiteral("Mod kompasset med modsat fortegn")
                          : QStringLiteral("Mod søkortet med samme fortegn");
}

QStringList CurrentLines(const Chain& chain, const ChainStepSolution& step)
{
    const CurrentTriangle& triangle = step.triangle;
    const QString rate = Decimal(chain.CurrentRate());
    const QString speed = Decimal(chain.Speed());
    const QString set = FormatCourse(chain.currentSet);
    QStringList lines{QStringLiteral("Strøm: strømmen sætter mod %1 med %2 knob, og skibets fart "
                                     "gennem vandet er %3 knob.")
                          .arg(set, rate, speed)};
    const QString name = ChainCourseName(step.toCourse);
    if (chain.direction == ChainDirection::ChartToCompass) {
        const QString beh = FormatCourse(step.from);
        lines << QStringLiteral("Vinklen mellem Beh.K.rv. og Sejl.K.rv. = asin(%1 · sin(%2 − %3) / "
                                "%4) = %5°.")
                     .arg(rate, set, beh, speed, Decimal(triangle.correction, 2));
        lines << QStringLiteral("%1 = %2 %3 %4° = %5 ≈ %6.")
                     .arg(name, beh, triangle.correction < 0 ? QStringLiteral("+") : QString(Minus),
                          Decimal(std::abs(triangle.correction), 2),
                          FractionalCourse(triangle.waterCourse), FormatCourse(step.course));
        lines << QStringLiteral("Fart over grunden = %1 · cos(%2°) + %3 · cos(%4 − %5) = %6 knob.")
                     .arg(speed, Decimal(triangle.correction, 2), rate, set, beh,
                          Decimal(triangle.groundSpeed));
        return lines;
    }
    const QString sejl = FormatCourse(step.from);
    lines << QStringLiteral("Læg de to fartvektorer sammen. Mod nord: %1 · cos(%2) + %3 · cos(%4) "
                            "= %5 knob. Mod øst: %1 · sin(%2) + %3 · sin(%4) = %6 knob.")
                 .arg(speed, sejl, rate, set, Decimal(triangle.north, 2),
                      Decimal(triangle.east, 2));
    lines << QStringLiteral("%1 er summens retning, %2 ≈ %3, og farten over grunden er dens "
                            "længde, %4 knob.")
                 .arg(name, FractionalCourse(triangle.groundCourse), FormatCourse(step.course),
                      Decimal(triangle.groundSpeed));
    return lines;
}

QStringList LeewayLines(const Chain& chain, const ChainStepSolution& step)
{
    const int windFrom = CompassPointToBearing(chain.windPoint);
    QString wind = QStringLiteral("Afdrift: vinden kommer fra %1 (%2)")
                       .arg(chain.windPoint, FormatCourse(windFrom));
    if (step.drift == SetSide::None) {
        wind += QStringLiteral(" lige forfra eller agterfra, så skibet får ingen afdrift.");
    } else {
        const SetSide windward = step.drift == SetSide::Port ? SetSide::Starboard : SetSide::Port;
        wind += QStringLiteral(" ind om %1 og driver skibet mod %2.")
                    .arg(SideName(windward), SideName(step.drift));
    }
    const QString rule = chain.direction == ChainDirection::ChartToCompass
                             ? QStringLiteral("Styr op i vinden")
                             : QStringLiteral("Skibet følger afdriften");
    return {wind, QStringLiteral("%1: %2 = %3.")
                      .arg(rule, ChainCourseName(step.toCourse), Sum(step.from, step.course))};
}

QStringList VariationLines(const Chain& chain, const ChainStepSolution& step)
{
    const bool towardsCompass = chain.direction == ChainDirection::ChartToCompass;
    return {QStringLiteral("Misvisning: %1° %2 (%3). %4: %5 = %6.")
                .arg(std::abs(chain.variation))
                .arg(EastOrWest(chain.variation), SignedDegreesText(chain.variation),
                     TowardsText(towardsCompass), ChainCourseName(step.toCourse),
                     Sum(step.from, step.course))};
}

QStringList DeviationLines(const Chain& chain, const ChainStepSolution& step)
{
    const bool towardsCompass = chain.direction == ChainDirection::ChartToCompass;
    const DeviationReading& reading = step.reading;
    const auto column = [&](int row) {
        return towardsCompass ? chain.table.MagneticCourse(row) : chain.table.CompassCourse(row);
    };
    const auto deviation = [&](int row) {
        return chain.table.deviation[static_cast<std::size_t>(row)];
    };
    const QString entered = QStringLiteral("Deviation: %1 %2")
                                .arg(ChainCourseName(step.fromCourse), FormatCourse(step.from));
    QStringList lines;
    if (reading.onRow()) {
        lines << QStringLiteral("%1 står i tabellen med deviation %2.")
                     .arg(entered, SignedDegreesText(reading.rounded));
    } else {
        const int lower = deviation(reading.lowerRow);
        const int upper = deviation(reading.upperRow);
        lines << QStringLiteral("%1 ligger i tabellen mellem %2 (%3) og %4 (%5).")
                     .arg(entered, FormatCourse(column(reading.lowerRow)), SignedDegreesText(lower),
                          FormatCourse(column(reading.upperRow)), SignedDegreesText(upper));
        if (lower == upper) {
            lines << QStringLiteral("Begge rækker har samme deviation, %1.")
                         .arg(SignedDegreesText(lower));
        } else {
            QString exact = Decimal(reading.exact, 2);
            if (reading.exact > 0)
                exact.prepend(QLatin1Char('+'));
            lines << QStringLiteral("Deviation = %1 + %2/%3 · (%4) = %5° ≈ %6.")
                         .arg(SignedDegreesText(lower))
                         .arg(reading.offset)
                         .arg(reading.span)
                         .arg(SignedDegreesText(upper - lower), exact,
                              SignedDegreesText(reading.rounded));
        }
    }
    lines << QStringLiteral("%1: %2 = %3.")
                 .arg(TowardsText(towardsCompass), ChainCourseName(step.toCourse),
                      Sum(step.from, step.course));
    return lines;
}
} // namespace

QString KnotsText(int tenths)
{
    return QStringLiteral("%1 knob").arg(Decimal(tenths / 10.0));
}

QString NamedCourseText(ChainCourse course, int value)
{
    return QStringLiteral("%1 %2").arg(ChainCourseName(course), FormatCourse(value));
}

QString SignedDegreesText(int degrees)
{
    if (degrees == 0)
        return QStringLiteral("0°");
    return QStringLiteral("%1%2°")
        .arg(degrees < 0 ? QString(Minus) : QStringLiteral("+"))
        .arg(std::abs(degrees));
}

QString DirectionText(ChainDirection direction)
{
    return direction == ChainDirection::ChartToCompass ? QStringLiteral("Fra søkort til kompas")
                                                       : QStringLiteral("Fra kompas til søkort");
}

QStringList GivenTexts(const Chain& chain)
{
    return {
        NamedCourseText(GivenCourseOf(chain.direction), chain.givenCourse),
        QStringLiteral("Strømmen sætter mod %1 med %2")
            .arg(FormatCourse(chain.currentSet), KnotsText(chain.currentRateTenths)),
        QStringLiteral("Fart gennem vandet %1").arg(KnotsText(chain.speedTenths)),
        StepGivenText(chain, ChainStep::Leeway),
        StepGivenText(chain, ChainStep::Variation),
    };
}

QString StepGivenText(const Chain& chain, ChainStep step)
{
    switch (step) {
    case ChainStep::Current:
        return QStringLiteral("Strømmen sætter mod %1 med %2, fart gennem vandet %3")
            .arg(FormatCourse(chain.currentSet), KnotsText(chain.currentRateTenths),
                 KnotsText(chain.speedTenths));
    case ChainStep::Leeway:
        return QStringLiteral("Vinden kommer fra %1, afdrift %2°")
            .arg(chain.windPoint)
            .arg(chain.leeway);
    case ChainStep::Variation:
        return QStringLiteral("Misvisning %1° %2")
            .arg(std::abs(chain.variation))
            .arg(EastOrWest(chain.variation));
    case ChainStep::Deviation:
        return QStringLiteral("Deviationstabellen");
    }
    return {};
}

QString MarkText(const ChainStepResult& step)
{
    if (!step.right)
        return QStringLiteral("Forkert, rigtigt er %1").arg(FormatCourse(step.rightCourse));
    if (step.followsSlip)
        return QStringLiteral("Rigtigt regnet videre fra dit svar");
    return QStringLiteral("Rigtigt");
}

QStringList WorkedChain(const Chain& chain)
{
    const QList<ChainStepSolution> steps = SolveChain(chain);
    QStringList lines{QStringLiteral("%1: %2 %3.")
                          .arg(DirectionText(chain.direction),
                               ChainCourseName(GivenCourseOf(chain.direction)),
                               FormatCourse(chain.givenCourse))};
    QString summary =
        QStringLiteral("Kæden: %1 %2")
            .arg(ChainCourseName(GivenCourseOf(chain.direction)), FormatCourse(chain.givenCourse));
    for (const ChainStepSolution& step : steps) {
        switch (step.step) {
        case ChainStep::Current:
            lines << CurrentLines(chain, step);
            break;
        case ChainStep::Leeway:
            lines << LeewayLines(chain, step);
            break;
        case ChainStep::Variation:
            lines << VariationLines(chain, step);
            break;
        case ChainStep::Deviation:
            lines << DeviationLines(chain, step);
            break;
        }
        summary += QStringLiteral(" → %1 %2")
                       .arg(ChainCourseName(step.toCourse), FormatCourse(step.course));
    }
    lines << summary + QLatin1Char('.');
    return lines;
}
