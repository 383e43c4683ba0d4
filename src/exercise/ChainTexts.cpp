// Danish texts of the chain. Courses have three digits and a degree sign,
// fractions a decimal comma, negative numbers a real minus sign.
#include "exercise/ChainTexts.h"

#include "exercise/CompassPoint.h"
#include "exercise/CourseInput.h"
#include "support/Umath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
const std::string Minus = "−";

// A magnitude with a fixed number of decimals, rounded from its exact binary
// value with halves up, as the texts have always been written: 0.125 gives
// "0.13" where printf alone would give "0.12".
std::string FixedDecimals(double magnitude, int decimals)
{
    // Every double's exact expansion ends within 1074 decimals.
    constexpr int ExactDecimals = 1100;
    std::string exact(
        static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", ExactDecimals, magnitude)) + 1,
        '\0');
    std::snprintf(exact.data(), exact.size(), "%.*f", ExactDecimals, magnitude);
    exact.pop_back();
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, std::size_t(decimals));
    bool carry = exact[point + 1 + std::size_t(decimals)] >= '5';
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    if (carry)
        digits.insert(digits.begin(), '1');
    if (decimals == 0)
        return digits;
    return digits.insert(digits.size() - std::size_t(decimals), 1, '.');
}

std::string Decimal(double value, int decimals = 1)
{
    std::string text = FixedDecimals(std::abs(value), decimals);
    std::replace(text.begin(), text.end(), '.', ',');
    const bool zero =
        std::count(text.begin(), text.end(), '0') == static_cast<std::ptrdiff_t>(text.size()) - 1;
    return value < 0 && !zero ? Minus + text : text;
}

std::string ZeroPadded(long long value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// A course with two decimals, three digits before the comma: "070,53°".
std::string FractionalCourse(double course)
{
    long long hundredths = std::llround(course * 100.0);
    if (hundredths >= 36000)
        hundredths -= 36000;
    return ZeroPadded(hundredths / 100, 3) + "," + ZeroPadded(hundredths % 100, 2) + "°";
}

std::string SideName(SetSide side)
{
    return side == SetSide::Port ? "bagbord" : "styrbord";
}

std::string EastOrWest(int degrees)
{
    return degrees > 0 ? "østlig" : "vestlig";
}

// "066° + 4° = 070°", from the two courses the step joins.
std::string Sum(int from, int to)
{
    const int change = CourseTurn(from, to);
    return FormatCourse(from) + " " + (change < 0 ? Minus : "+") + " " +
           std::to_string(std::abs(change)) + "° = " + FormatCourse(to);
}

std::string TowardsText(bool towardsCompass)
{
    return towardsCompass ? "Mod kompasset med modsat fortegn" : "Mod søkortet med samme fortegn";
}

std::vector<std::string> CurrentLines(const Chain& chain, const ChainStepSolution& step)
{
    const CurrentTriangle& triangle = step.triangle;
    const std::string rate = Decimal(chain.CurrentRate());
    const std::string speed = Decimal(chain.Speed());
    const std::string set = FormatCourse(chain.currentSet);
    std::vector<std::string> lines{"Strøm: strømmen sætter mod " + set + " med " + rate +
                                   " knob, og skibets fart gennem vandet er " + speed + " knob."};
    const std::string name = ChainCourseName(step.toCourse);
    if (chain.direction == ChainDirection::ChartToCompass) {
        const std::string beh = FormatCourse(step.from);
        lines.push_back("Vinklen mellem Beh.K.rv. og Sejl.K.rv. = asin(" + rate + " · sin(" + set +
                        " − " + beh + ") / " + speed + ") = " + Decimal(triangle.correction, 2) +
                        "°.");
        lines.push_back(name + " = " + beh + " " + (triangle.correction < 0 ? "+" : Minus) + " " +
                        Decimal(std::abs(triangle.correction), 2) +
                        "° = " + FractionalCourse(triangle.waterCourse) + " ≈ " +
                        FormatCourse(step.course) + ".");
        lines.push_back("Fart over grunden = " + speed + " · cos(" +
                        Decimal(triangle.correction, 2) + "°) + " + rate + " · cos(" + set + " − " +
                        beh + ") = " + Decimal(triangle.groundSpeed) + " knob.");
        return lines;
    }
    const std::string sejl = FormatCourse(step.from);
    lines.push_back("Læg de to fartvektorer sammen. Mod nord: " + speed + " · cos(" + sejl +
                    ") + " + rate + " · cos(" + set + ") = " + Decimal(triangle.north, 2) +
                    " knob. Mod øst: " + speed + " · sin(" + sejl + ") + " + rate + " · sin(" +
                    set + ") = " + Decimal(triangle.east, 2) + " knob.");
    lines.push_back(name + " er summens retning, " + FractionalCourse(triangle.groundCourse) +
                    " ≈ " + FormatCourse(step.course) +
                    ", og farten over grunden er dens længde, " + Decimal(triangle.groundSpeed) +
                    " knob.");
    return lines;
}

std::vector<std::string> LeewayLines(const Chain& chain, const ChainStepSolution& step)
{
    const int windFrom = CompassPointToBearing(chain.windPoint);
    std::string wind =
        "Afdrift: vinden kommer fra " + chain.windPoint + " (" + FormatCourse(windFrom) + ")";
    if (step.drift == SetSide::None) {
        wind += " lige forfra eller agterfra, så skibet får ingen afdrift.";
    } else {
        const SetSide windward = step.drift == SetSide::Port ? SetSide::Starboard : SetSide::Port;
        wind +=
            " ind om " + SideName(windward) + " og driver skibet mod " + SideName(step.drift) + ".";
    }
    const std::string rule = chain.direction == ChainDirection::ChartToCompass
                                 ? "Styr op i vinden"
                                 : "Skibet følger afdriften";
    return {wind, rule + ": " + ChainCourseName(step.toCourse) + " = " +
                      Sum(step.from, step.course) + "."};
}

std::vector<std::string> VariationLines(const Chain& chain, const ChainStepSolution& step)
{
    const bool towardsCompass = chain.direction == ChainDirection::ChartToCompass;
    return {"Misvisning: " + std::to_string(std::abs(chain.variation)) + "° " +
            EastOrWest(chain.variation) + " (" + SignedDegreesText(chain.variation) + "). " +
            TowardsText(towardsCompass) + ": " + ChainCourseName(step.toCourse) + " = " +
            Sum(step.from, step.course) + "."};
}

std::vector<std::string> DeviationLines(const Chain& chain, const ChainStepSolution& step)
{
    const bool towardsCompass = chain.direction == ChainDirection::ChartToCompass;
    const DeviationReading& reading = step.reading;
    const auto column = [&](int row) {
        return towardsCompass ? chain.table.MagneticCourse(row) : chain.table.CompassCourse(row);
    };
    const auto deviation = [&](int row) {
        return chain.table.deviation[static_cast<std::size_t>(row)];
    };
    const std::string entered =
        "Deviation: " + ChainCourseName(step.fromCourse) + " " + FormatCourse(step.from);
    std::vector<std::string> lines;
    if (reading.onRow()) {
        lines.push_back(entered + " står i tabellen med deviation " +
                        SignedDegreesText(reading.rounded) + ".");
    } else {
        const int lower = deviation(reading.lowerRow);
        const int upper = deviation(reading.upperRow);
        lines.push_back(entered + " ligger i tabellen mellem " +
                        FormatCourse(column(reading.lowerRow)) + " (" + SignedDegreesText(lower) +
                        ") og " + FormatCourse(column(reading.upperRow)) + " (" +
                        SignedDegreesText(upper) + ").");
        if (lower == upper) {
            lines.push_back("Begge rækker har samme deviation, " + SignedDegreesText(lower) + ".");
        } else {
            std::string exact = Decimal(reading.exact, 2);
            if (reading.exact > 0)
                exact.insert(exact.begin(), '+');
            lines.push_back("Deviation = " + SignedDegreesText(lower) + " + " +
                            std::to_string(reading.offset) + "/" + std::to_string(reading.span) +
                            " · (" + SignedDegreesText(upper - lower) + ") = " + exact + "° ≈ " +
                            SignedDegreesText(reading.rounded) + ".");
        }
    }
    lines.push_back(TowardsText(towardsCompass) + ": " + ChainCourseName(step.toCourse) + " = " +
                    Sum(step.from, step.course) + ".");
    return lines;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

std::string StepMarkText(bool right, bool followsSlip, int rightCourse)
{
    if (!right)
        return "Forkert, rigtigt er " + FormatCourse(rightCourse);
    if (followsSlip)
        return "Rigtigt regnet videre fra dit svar";
    return "Rigtigt";
}

} // namespace

std::string KnotsText(int tenths)
{
    return Decimal(tenths / 10.0) + " knob";
}

std::string NamedCourseText(ChainCourse course, int value)
{
    return ChainCourseName(course) + " " + FormatCourse(value);
}

std::string SignedDegreesText(int degrees)
{
    if (degrees == 0)
        return "0°";
    return (degrees < 0 ? Minus : "+") + std::to_string(std::abs(degrees)) + "°";
}

std::string DirectionText(ChainDirection direction)
{
    return direction == ChainDirection::ChartToCompass ? "Fra søkort til kompas"
                                                       : "Fra kompas til søkort";
}

std::vector<std::string> GivenTexts(const Chain& chain)
{
    return {
        NamedCourseText(GivenCourseOf(chain.direction), chain.givenCourse),
        "Strømmen sætter mod " + FormatCourse(chain.currentSet) + " med " +
            KnotsText(chain.currentRateTenths),
        "Fart gennem vandet " + KnotsText(chain.speedTenths),
        StepGivenText(chain, ChainStep::Leeway),
        StepGivenText(chain, ChainStep::Variation),
    };
}

std::string StepGivenText(const Chain& chain, ChainStep step)
{
    switch (step) {
    case ChainStep::Current:
        return "Strømmen sætter mod " + FormatCourse(chain.currentSet) + " med " +
               KnotsText(chain.currentRateTenths) + ", fart gennem vandet " +
               KnotsText(chain.speedTenths);
    case ChainStep::Leeway:
        return "Vinden kommer fra " + chain.windPoint + ", afdrift " +
               std::to_string(chain.leeway) + "°";
    case ChainStep::Variation:
        return "Misvisning " + std::to_string(std::abs(chain.variation)) + "° " +
               EastOrWest(chain.variation);
    case ChainStep::Deviation:
        return "Deviationstabellen";
    }
    return {};
}

std::string MarkText(const ChainStepResult& step)
{
    return StepMarkText(step.right, step.followsSlip, step.rightCourse);
}

std::string MarkText(const StepMark& step)
{
    return StepMarkText(step.right, step.followsSlip, step.rightCourse);
}

std::vector<std::string> WorkedChain(const Chain& chain)
{
    const std::vector<ChainStepSolution> steps = SolveChain(chain);
    const std::string given =
        ChainCourseName(GivenCourseOf(chain.direction)) + " " + FormatCourse(chain.givenCourse);
    std::vector<std::string> lines{DirectionText(chain.direction) + ": " + given + "."};
    std::string summary = "Kæden: " + given;
    for (const ChainStepSolution& step : steps) {
        switch (step.step) {
        case ChainStep::Current:
            Append(lines, CurrentLines(chain, step));
            break;
        case ChainStep::Leeway:
            Append(lines, LeewayLines(chain, step));
            break;
        case ChainStep::Variation:
            Append(lines, VariationLines(chain, step));
            break;
        case ChainStep::Deviation:
            Append(lines, DeviationLines(chain, step));
            break;
        }
        summary += " → " + ChainCourseName(step.toCourse) + " " + FormatCourse(step.course);
    }
    lines.push_back(summary + ".");
    return lines;
}

ChainResult CheckChain(const Chain& chain, const std::vector<int>& answers)
{
    ChainResult result = MarkChain(chain, answers);
    const std::vector<ChainStep> steps = StepsOf(chain.direction);
    for (std::size_t i = 0; i < result.steps.size(); ++i)
        result.steps[i].factorText = StepGivenText(chain, steps[i]);
    return result;
}

std::string ChainCountsText(int right, int chains)
{
    return "Kæder: " + std::to_string(right) + " rigtige af " + std::to_string(chains);
}

std::string StepCountsText(int right, int steps)
{
    return "Trin: " + std::to_string(right) + " af " + std::to_string(steps);
}
