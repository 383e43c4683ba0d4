#include "exercise/Explanation.h"

#include "exercise/CourseInput.h"
#include "exercise/ExerciseTexts.h"
#include "support/Umath.h"

namespace
{
QString Arithmetic(const ExerciseState& exercise, const QString& rightName)
{
    const int raw = exercise.FMinusIsRight ? exercise.FGivenCourse - exercise.FCorrection
                                           : exercise.FGivenCourse + exercise.FCorrection;
    // Courses as the exam writes them; the correction and a sum past north are plain degrees.
    QString line = QStringLiteral("%1 = %2 %3 %4° = ")
                       .arg(rightName, FormatCourse(exercise.FGivenCourse),
                            exercise.FMinusIsRight ? QStringLiteral("-") : QStringLiteral("+"))
                       .arg(exercise.FCorrection);
    if (raw != exercise.FRightCourse)
        line += QStringLiteral("%1° = ").arg(raw);
    return line + FormatCourse(exercise.FRightCourse);
}

QString SideName(bool port)
{
    return port ? QStringLiteral("bagbord") : QStringLiteral("styrbord");
}

QStringList CurrentRule(const ExerciseState& exercise)
{
    const bool port = NormalizeAngle(exercise.FGivenCourse - exercise.FFactorAngle) < 180;
    const QString set = QStringLiteral("Strømmen sætter mod %1: ").arg(SideName(port));
    return {set + (GoesTowardsCompass(exercise.FExerciseType)
                       ? QStringLiteral("ret op mod strømmen.")
                       : QStringLiteral("skibet følger strømmen."))};
}

QStringList LeewayRule(const ExerciseState& exercise)
{
    const int rel = NormalizeAngle(exercise.FGivenCourse - exercise.FFactorAngle);
    if (rel == 180)
        return {QStringLiteral("Vinden kommer lige forfra: rettelsen trækkes fra.")};
    const bool port = rel < 180;
    const QString drift = QStringLiteral("Vinden ind fra %1 driver skibet mod %2: ")
                              .arg(SideName(!port), SideName(port));
    return {drift + (GoesTowardsCompass(exercise.FExerciseType)
                         ? QStringLiteral("hold op i vinden.")
                         : QStringLiteral("skibet følger afdriften."))};
}

QStringList NorthRule(const ExerciseState& exercise, const QString& name)
{
    const bool east = exercise.FFactorAngle > 0;
    return {QStringLiteral("%1 er %2° %3.")
                .arg(name)
                .arg(exercise.FCorrection)
                .arg(east ? QStringLiteral("øst (+)") : QStringLiteral("vest (-)")),
            GoesTowardsCompass(exercise.FExerciseType)
                ? QStringLiteral("Fra søkort mod kompas: modsat fortegn.")
                : QStringLiteral("Fra kompas mod søkort: samme fortegn.")};
}
} // namespace

QStringList ExplanationFor(const ExerciseState& exercise)
{
    QStringList lines;
    switch (FamilyOf(exercise.FExerciseType)) {
    case ExerciseFamily::Current:
        lines = CurrentRule(exercise);
        break;
    case ExerciseFamily::Leeway:
        lines = LeewayRule(exercise);
        break;
    case ExerciseFamily::Variation:
        lines = NorthRule(exercise, QStringLiteral("Misvisningen"));
        break;
    case ExerciseFamily::Deviation:
        lines = NorthRule(exercise, QStringLiteral("Deviationen"));
        break;
    }
    lines.append(Arithmetic(exercise, TextsFor(exercise).rightName));
    return lines;
}
