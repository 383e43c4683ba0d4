// What the student answered, how, and whether it is right.
#include "exercise/StudentAnswer.h"

#include "exercise/CourseInput.h"
#include "support/Umath.h"

// Turns a pressed button or a typed course into a judged answer. ButtonAnswer picks the sum or the
// difference of given course and correction and passes it to JudgeAnswer, so both ways of
// answering meet the same comparison.
int PlusCourse(const ExerciseState& exercise)
{
    return NormalizeAngle(exercise.FGivenCourse + exercise.FCorrection);
}

int MinusCourse(const ExerciseState& exercise)
{
    return NormalizeAngle(exercise.FGivenCourse - exercise.FCorrection);
}

StudentAnswer JudgeAnswer(const ExerciseState& exercise, int course, AnswerMode mode)
{
    // Normalized first, so a typed 360 counts as 000; FRightCourse is compared as it stands and
    // must already lie in 0..359.
    const int normal = NormalizeAngle(course);
    return {normal, mode, normal == exercise.FRightCourse};
}

StudentAnswer ButtonAnswer(const ExerciseState& exercise, bool minus)
{
    return JudgeAnswer(exercise, minus ? MinusCourse(exercise) : PlusCourse(exercise),
                       AnswerMode::Buttons);
}

std::string AnsweredLine(const StudentAnswer& answer)
{
    return "Du svarede " + FormatCourse(answer.course) + ".";
}
