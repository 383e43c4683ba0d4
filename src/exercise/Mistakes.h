// Recognising the common mistakes in one step of a course correction, for a
// typed answer, a step of the chain or of a bearing: the wrong value each
// mistake gives is worked out, and an answer that matches one is named.
#pragma once

#include "exercise/ExerciseType.h"

#include <optional>
#include <string>

enum class Mistake { None, WrongSign, WrongSide, DeviationAtBearing, WrongColumn, SkippedStep };

enum class CorrectionKind { Current, Leeway, Variation, Deviation };

// What a step is, and what the table slips would have given where the step
// reads a deviation table.
struct StepFacts {
    CorrectionKind kind = CorrectionKind::Variation;
    bool towardsCompass = true;
    // The value the step was worked from and its name: "St.K.mv.", "Pejling dv.".
    std::string fromName;
    int from = 0;
    int right = 0;
    // 1 where the right value rounds a fraction, so one degree either way is right.
    int tolerance = 0;
    // The table entered in the wrong column: the value it gives, the course it
    // was entered with and the two columns' names, "St.K.dv." and "St.K.mv.".
    std::optional<int> wrongColumn;
    int columnCourse = 0;
    std::string rightColumnName;
    std::string wrongColumnName;
    // A bearing: the value the deviation at the bearing's own direction gives,
    // and the ship's compass course whose deviation is the right one.
    std::optional<int> atBearing;
    int heading = 0;
};

struct RecognizedMistake {
    Mistake kind = Mistake::None;
    std::string message;
};

// The mistake a wrong answer comes from. A right answer, and a wrong one that
// matches no mistake, give none. When one value fits two mistakes, the first
// in this order is named: the sign or side, the deviation at the bearing,
// the wrong column, the skipped step. A rule applied the wrong way round is
// the commonest slip, and the further down the list, the less of the
// working the mistake explains.
RecognizedMistake RecognizeMistake(const StepFacts& facts, int answer);

// One marked step of a worked task, judged from the student's own value
// before it, so one slip counts once.
struct StepMark {
    std::string stepName; // the value found, "Pejling mv."
    int from = 0;
    int rightCourse = 0;
    int answer = 0;
    bool right = false;
    bool withinOneDegree = false;
    bool followsSlip = false;
    RecognizedMistake mistake;
};

StepMark MarkStep(const StepFacts& facts, const std::string& stepName, int answer,
                  bool followsSlip);

// The facts of one of the eight exercise types answered by typing.
StepFacts TypedAnswerFacts(ExerciseType type, const std::string& givenName, int givenCourse,
                           int rightCourse);
