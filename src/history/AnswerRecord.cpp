// The history's rows for answered exercises and checked chains.
#include "history/AnswerRecord.h"

#include "exercise/ChainMarking.h"
#include "exercise/ExerciseState.h"
#include "exercise/ExerciseTexts.h"
#include "support/Umath.h"

AnswerRecord ExerciseAnswer(const ExerciseState& exercise, int answer, bool right, AnswerMode mode,
                            const RecordTime& time)
{
    AnswerRecord record;
    record.time = time;
    record.kind = static_cast<int>(exercise.FExerciseType);
    record.givenCourse = exercise.FGivenCourse;
    record.factorText = TextsFor(exercise).factor;
    record.correction = exercise.FCorrection;
    record.rightCourse = exercise.FRightCourse;
    record.answer = answer;
    record.right = right;
    record.mode = mode;
    return record;
}

std::vector<AnswerRecord> ChainAnswers(const ChainResult& result, const RecordTime& time)
{
    std::vector<AnswerRecord> records;
    for (const ChainStepResult& step : result.steps) {
        AnswerRecord record;
        record.time = time;
        record.kind = ChainStepKind;
        record.stepName = step.stepName;
        record.givenCourse = step.givenCourse;
        record.factorText = step.factorText;
        // The turn from the course worked from to the right one.
        record.correction = SignedTurn(step.givenCourse, step.rightCourse);
        record.rightCourse = step.rightCourse;
        record.answer = step.answer;
        record.right = step.right;
        record.mode = AnswerMode::Chain;
        records.push_back(record);
    }
    return records;
}

int SignedTurn(int from, int to)
{
    // The history has always counted a half turn to port.
    return -CourseTurn(to, from);
}
