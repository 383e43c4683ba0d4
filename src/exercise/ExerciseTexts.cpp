// One row of panel texts per exercise type; the factor's text is built from
// the exercise.
#include "exercise/ExerciseTexts.h"

#include "exercise/StudentAnswer.h"

#include <array>

namespace
{
const QString BehK = QStringLiteral("Beh.K.");
const QString SejlK = QStringLiteral("Sejl.K.");
const QString StK = QStringLiteral("St.K.");
const QString Strom = QStringLiteral("Strøm");
const QString Afdr = QStringLiteral("Afdr.");

const QString Rv = QStringLiteral("rv.");
const QString Mv = QStringLiteral("mv.");
const QString Dv = QStringLiteral("dv.");

struct TypeTexts {
    QString task;
    QString givenName;
    QString rightName;
    QString factorStem;
};

const std::array<TypeTexts, ExerciseTypeCount>& TypeTable()
{
    static const std::array<TypeTexts, ExerciseTypeCount> table{{
        {Strom, BehK + Rv, SejlK + Rv, Strom},
        {Strom, SejlK + Rv, BehK + Rv, Strom},
        {QStringLiteral("Afdrift"), SejlK + Rv, StK + Rv, Afdr},
        {QStringLiteral("Afdrift"), StK + Rv, SejlK + Rv, Afdr},
        {QStringLiteral("Misvisning"), StK + Rv, StK + Mv, Mv},
        {QStringLiteral("Misvisning"), StK + Mv, StK + Rv, Mv},
        {QStringLiteral("Deviation"), StK + Mv, StK + Dv, Dv},
        {QStringLiteral("Deviation"), StK + Dv, StK + Mv, Dv},
    }};
    return table;
}
} // namespace

ExerciseTexts TextsFor(const ExerciseState& exercise)
{
    ExerciseTexts texts;
    if (exercise.FExerciseType < TypeTable().size()) {
        const TypeTexts& row = TypeTable()[exercise.FExerciseType];
        texts.task = row.task;
        texts.givenName = row.givenName;
        texts.rightName = row.rightName;
        // Current and leeway name a compass point in brackets; the norths
        // carry east or west straight after the stem.
        const ExerciseFamily family = FamilyOf(exercise.FExerciseType);
        texts.factor =
            family == ExerciseFamily::Current || family == ExerciseFamily::Leeway
                ? row.factorStem + QStringLiteral("(") + exercise.FFactorText + QStringLiteral(")")
                : row.factorStem + exercise.FFactorText;
    }
    texts.plusCaption = QString::number(PlusCourse(exercise));
    texts.minusCaption = QString::number(MinusCourse(exercise));
    texts.rightValue = exercise.FMinusIsRight ? texts.minusCaption : texts.plusCaption;
    return texts;
}
