// Swinging the compass: the deviation on each heading from a bearing whose
// true value the chart gives.
#include "exercise/Swinging.h"

#include "exercise/DeviationCurve.h"
#include "exercise/Utf8Texts.h"
#include "support/Random.h"
#include "support/Umath.h"

// Builds a swinging exercise, marks the deviation answered for a row and writes out the working.
// MagneticBearing is worked out afresh from the true bearing and the variation wherever it is
// needed, so the marking, the generated rows and the texts agree. GenerateSwinging runs the sum
// backwards, from a known deviation to a compass bearing, and RowDeviation recovers that deviation
// from the row.
int MagneticBearing(const SwingingTask& task)
{
    return NormalizeAngle(task.trueBearing - task.variation);
}

// Works as a turn rather than a plain subtraction, so north is no obstacle: compass bearing 358°
// and magnetic bearing 002° give +4, not −356.
int RowDeviation(const SwingingTask& task, const SwingingRow& row)
{
    return CourseTurn(row.compassBearing, MagneticBearing(task));
}

SwingingRowMark MarkSwingingRow(const SwingingTask& task, const SwingingRow& row, int answer)
{
    SwingingRowMark mark;
    mark.right = RowDeviation(task, row);
    mark.answer = answer;
    mark.isRight = answer == mark.right;
    if (mark.isRight)
        return mark;
    // The values two slips would give. With true bearing 100, variation +3 and compass bearing 095
    // the right answer is +2; forgetting the variation gives +5, adding it gives +8.
    const int withTrue = CourseTurn(row.compassBearing, task.trueBearing);
    const int variationAdded = CourseTurn(row.compassBearing, task.trueBearing + task.variation);
    // A deviation of zero never gets here, as its negative is the right answer. Slips can
    // coincide: with variation −4 and deviation +2, both the reversed subtraction and the
    // forgotten variation give −2, and this branch wins. An answer that fits no branch leaves the
    // mistake empty.
    if (answer == -mark.right) {
        mark.mistake = "Du har regnet Pejling dv. − Pejling mv.; deviationen er Pejling mv. − "
                       "Pejling dv., østlig positiv.";
    } else if (task.variation != 0 && answer == withTrue) {
        mark.mistake = "Du har glemt misvisningen: ret først Pejling rv. " +
                       Utf8::Course(task.trueBearing) + " til Pejling mv. " +
                       Utf8::Course(MagneticBearing(task)) + ".";
    } else if (task.variation != 0 && answer == variationAdded) {
        mark.mistake = std::string("Du har rettet misvisningen med forkert fortegn: fra Pejling "
                                   "rv. til Pejling mv. ") +
                       (task.variation > 0 ? "trækkes østlig misvisning fra."
                                           : "lægges vestlig misvisning til.");
    }
    return mark;
}

SwingingTask GenerateSwinging()
{
    SwingingTask task;
    task.mark = Random(2) == 0 ? SwingingMark::Transit : SwingingMark::DistantObject;
    task.trueBearing = Random(360);
    // The added 1 keeps the variation from being zero, so there is always one to apply.
    const int size = Random(15) + 1;
    task.variation = Random(2) == 1 ? size : -size;
    const DeviationCurve table = CurveFromTable(RandomDeviationTable());
    for (int heading = 0; heading < 360; heading += 45) {
        const int deviation = ReadCurve(table, DeviationColumn::Compass, heading).rounded;
        // The inverse of RowDeviation: magnetic bearing 097 and deviation +2 give compass bearing
        // 095. The rounded deviation is used, so the right answer is a whole degree.
        task.rows.push_back({heading, NormalizeAngle(MagneticBearing(task) - deviation)});
    }
    return task;
}

std::vector<std::string> SwingingGivenTexts(const SwingingTask& task)
{
    const std::string mark = task.mark == SwingingMark::Transit
                                 ? "Overetten (to fyr i linje) har i søkortet Pejling rv. "
                                 : "Et fjernt fyr har fra ankerpladsen Pejling rv. ";
    return {mark + Utf8::Course(task.trueBearing),
            "Misvisning " + Utf8::EastOrWest(task.variation)};
}

std::string WorkedMagneticBearing(const SwingingTask& task)
{
    // The variation keeps its sign inside the parentheses, so a westerly one reads as minus a
    // negative number.
    return "Pejling mv. = Pejling rv. " + Utf8::Course(task.trueBearing) + " − misvisning (" +
           Utf8::SignedDegrees(task.variation) + ") = " + Utf8::Course(MagneticBearing(task)) +
           ", den samme på alle kurser.";
}

std::string WorkedSwingingRow(const SwingingTask& task, const SwingingRow& row)
{
    return "St.K.dv. " + Utf8::Course(row.heading) + ": deviation = Pejling mv. " +
           Utf8::Course(MagneticBearing(task)) + " − Pejling dv. " +
           Utf8::Course(row.compassBearing) + " = " + Utf8::SignedDegrees(RowDeviation(task, row)) +
           ".";
}
