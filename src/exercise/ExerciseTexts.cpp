// One row of panel texts per exercise type; the factor's text is built from
// the exercise.
#include "exercise/ExerciseTexts.h"

#include "exercise/StudentAnswer.h"

#include <array>

namespace
{
// Turns an ExerciseState into the strings of the exercise panel. TextsFor picks a row of a fixed
// table by exercise type for the names, builds the factor from the row's stem and the state's own
// text, and takes the two captions from PlusCourse and MinusCourse.
const std::string BehK = "Beh.K.";
const std::string SejlK = "Sejl.K.";
const std::string StK = "St.K.";
const std::string Strom = "Strøm";
const std::string Afdr = "Afdr.";

const std::string Rv = "rv.";
const std::string Mv = "mv.";
const std::string Dv = "dv.";

struct TypeTexts {
    std::string task;
    std::string givenName;
    std::string rightName;
    std::string factorStem;
};

const std::array<TypeTexts, ExerciseTypeCount>& TypeTable()
{
    // The row index is the exercise type, so the order must follow FamilyOf: rows 0 and 1 are
    // current, 6 and 7 deviation. The two rows of a pair swap given and right name.
    static const std::array<TypeTexts, ExerciseTypeCount> table{{
        {Strom, BehK + Rv, SejlK + Rv, Strom},
        {Strom, SejlK + Rv, BehK + Rv, Strom},
        {"Afdrift", SejlK + Rv, StK + Rv, Afdr},
        {"Afdrift", StK + Rv, SejlK + Rv, Afdr},
        {"Misvisning", StK + Rv, StK + Mv, Mv},
        {"Misvisning", StK + Mv, StK + Rv, Mv},
        {"Deviation", StK + Mv, StK + Dv, Dv},
        {"Deviation", StK + Dv, StK + Mv, Dv},
    }};
    return table;
}
} // namespace

ExerciseTexts TextsFor(const ExerciseState& exercise)
{
    ExerciseTexts texts;
    // A type outside the table leaves the names and the factor empty, while the captions below are
    // still filled in.
    if (exercise.FExerciseType < TypeTable().size()) {
        const TypeTexts& row = TypeTable()[exercise.FExerciseType];
        texts.task = row.task;
        texts.givenName = row.givenName;
        texts.rightName = row.rightName;
        // Current and leeway name a compass point in brackets; the norths
        // carry east or west straight after the stem.
        const ExerciseFamily family = FamilyOf(exercise.FExerciseType);
        // With the factor text "SV", type 2 gives "Afdr.(SV)"; with "v.", type 6 gives "dv.v.".
        texts.factor = family == ExerciseFamily::Current || family == ExerciseFamily::Leeway
                           ? row.factorStem + "(" + exercise.FFactorText + ")"
                           : row.factorStem + exercise.FFactorText;
    }
    texts.plusCaption = std::to_string(PlusCourse(exercise));
    texts.minusCaption = std::to_string(MinusCourse(exercise));
    // Copied from the caption, so it matches the button's text exactly.
    texts.rightValue = exercise.FMinusIsRight ? texts.minusCaption : texts.plusCaption;
    return texts;
}

std::string VerdictText(bool right)
{
    return right ? "Rigtigt !" : "Forkert !";
}
