// The rule and the equation behind an answered exercise, in Danish.
#include "exercise/Explanation.h"

#include "exercise/CourseInput.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseTexts.h"

namespace
{
const QChar MinusSign(0x2212);

QString Arithmetic(const ExerciseState& exercise, const QString& rightName)
{
    const int raw = exercise.FMinusIsRight ? exercise.FGivenCourse - exercise.FCorrection
                                           : exercise.FGivenCourse + exercise.FCorrection;
    // Courses as the exam writes them; the correction and the turn of 360 are plain degrees.
    QString line = QStringLiteral("%1 = %2 %3 %4°")
                       .arg(rightName, FormatCourse(exercise.FGivenCourse),
                            exercise.FMinusIsRight ? QString(MinusSign) : QStringLiteral("+"))
                       .arg(exercise.FCorrection);
    // Past north the turn of 360 is written out, so the equation stays true.
    if (raw >= 360)
        line += QStringLiteral(" %1 360°").arg(MinusSign);
    else if (raw < 0)
        line += QStringLiteral(" + 360°");
    return line + QStringLiteral(" = %1").arg(FormatCourse(exercise.FRightCourse));
}

QString SideName(bool port)
{
    return port ? QStringLiteral("bagbord") : QStringLiteral("styrbord");
}

QStringList CurrentRule(const ExerciseState& exercise)
{
    const bool port = SideSetTowards(exercise.FGivenCourse, exercise.FFactorAngle) == SetSide::Port;
    const QString set = QStringLiteral("Strømmen sætter mod %1: ").arg(SideName(port));
    return {set + (GoesTowardsCompass(exercise.FExerciseType)
                       ? QStringLiteral("hold op mod strømmen.")
                       : QStringLiteral("skibet følger med strømmen."))};
}

QStringList LeewayRule(const ExerciseState& exercise)
{
    const bool port = SideSetTowards(exercise.FGivenCourse, exercise.FFactorAngle) == SetSide::Port;
    const QString drift = QStringLiteral("Vinden kommer ind om %1 og driver skibet mod %2: ")
                              .arg(SideName(!port), SideName(port));
    return {drift + (GoesTowardsCompass(exercise.FExerciseType)
                         ? QStringLiteral("styr op i vinden.")
                         : QStringLiteral("skibet følger afdriften."))};
}

QStringList NorthRule(const ExerciseState& exercise, const QString& name)
{
    const bool east = exercise.FFactorAngle > 0;
    return {QStringLiteral("%1 er %2° %3.")
                .arg(name)
                .arg(exercise.FCorrection)
                .arg(east ? QStringLiteral("østlig (+)")
                          : QStringLiteral("vestlig (%1)").arg(MinusSign)),
            GoesTowardsCompass(exercise.FExerciseType)
                ? QStringLiteral("Fra søkort mod kompas bruges modsat fortegn.")
                : QStringLiteral("Fra kompas mod søkort bruges samme fortegn.")};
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
    case ExerciseFamily::None:
        // No type, no rule and no course to name.
        return {};
    }
    lines.append(Arithmetic(exercise, TextsFor(exercise).rightName));
    return lines;
}
