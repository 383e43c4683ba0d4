// The catalogue of the core's texts. Everything drawn comes from the
// program's generator seeded per record, so a record stays the same however
// many records come before it; the wrong answers are the slips the marking
// names (the wrong sign, the wrong column, a skipped step, the bearing
// trap), so the mistake texts are written too.
#include "TextCatalogue.h"

#include "exercise/Bearing.h"
#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"
#include "exercise/ChainMistakes.h"
#include "exercise/ChainTexts.h"
#include "exercise/CompassPoint.h"
#include "exercise/CourseInput.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseTexts.h"
#include "exercise/Explanation.h"
#include "exercise/Mistakes.h"
#include "exercise/StudentAnswer.h"
#include "exercise/Swinging.h"
#include "exercise/Utf8Texts.h"
#include "sketch/ChainSketch.h"
#include "support/Grading.h"
#include "support/Random.h"
#include "support/UTexts.h"
#include "support/Umath.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>

namespace
{
// These counts fix how many records a family holds, so a change to one changes the output and the
// stored catalogue no longer matches. The exercise count applies to each type, the chain and
// bearing counts to each direction: 500 chain seeds in two directions give 1000 records.
constexpr std::uint32_t ExerciseSeeds = 2000;
constexpr std::uint32_t ChainSeeds = 500;
constexpr std::uint32_t BearingSeeds = 500;
constexpr std::uint32_t SwingingSeeds = 500;
constexpr int LargestAsked = 100;

// Control characters and the backslash escaped, so every text is one line
// and a line break inside a text shows.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char character : text) {
        // Where plain char is signed, the bytes of UTF-8 letters are negative and would pass the
        // test for codes below 0x20. As unsigned they stay at 0x80 or above and are copied
        // unchanged.
        const auto code = static_cast<unsigned char>(character);
        // Doubling the backslash keeps the escapes unambiguous: a real line break becomes \x0a,
        // while a text that already holds those four characters becomes \\x0a.
        if (character == '\\') {
            escaped += "\\\\";
        } else if (code < 0x20 || code == 0x7f) {
            // Room for a backslash, the x, two digits and the terminating null. The code is at
            // most 0x7f here, so two digits are enough.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", code);
            escaped += hex;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

void Put(std::ostream& out, const std::string& key, const std::string& text)
{
    out << key << ": " << Escaped(text) << '\n';
}

// Integers and bools convert to this overload, so a bool is written as 1 or 0; a string literal
// goes to the text overload instead.
void Put(std::ostream& out, const std::string& key, long long number)
{
    out << key << ": " << number << '\n';
}

// Every text gets its own line under the same key, in list order. An empty list writes no line at
// all, so a text that appears or vanishes shifts the lines after it.
void PutEach(std::ostream& out, const std::string& key, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        Put(out, key, text);
}

// The word keeps a text that gave no value apart from one that gave 0.
std::string Optional(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : "none";
}

// The course on the far side of from: the step's correction applied with
// the wrong sign.
int WrongSign(int from, int right)
{
    // The right course is from plus a correction, so from minus that correction is 2 * from -
    // right. From 5 with a correction of -10 the right course is 355; the result is 10 - 355 =
    // -345, the same direction as 15.
    return NormalizeAngle(2 * from - right);
}

// The records of each direction, each drawn from the generator seeded with
// the record's number.
template <typename Direction, typename Write>
void ForEachSeed(std::initializer_list<Direction> directions, std::uint32_t seeds, Write write)
{
    for (const Direction direction : directions) {
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            // Seeding inside the inner loop starts both directions from the same generator state
            // for a given seed. The callback has to do its drawing after this call, or a record
            // would depend on the ones before it.
            SeedRandom(seed);
            write(direction, seed);
        }
    }
}

// The list is taken by value, so the caller's right answers stay intact for the next slip. The
// step must be a valid index, since it is not checked.
std::vector<int> WithSlip(std::vector<int> answers, std::size_t step, int slip)
{
    answers[step] = slip;
    return answers;
}

void WriteExercises(std::ostream& out)
{
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type) {
        for (std::uint32_t seed = 1; seed <= ExerciseSeeds; ++seed) {
            SeedRandom(seed);
            ExerciseState exercise;
            exercise.FExerciseType = type;
            GenerateExercise(exercise);
            out << "[exercise type " << type << " seed " << seed << "]\n";
            // The drawn values come before the texts built from them. A changed draw therefore
            // fails on one of these lines, while a change of wording alone first fails further
            // down.
            Put(out, "given course", exercise.FGivenCourse);
            Put(out, "factor text", exercise.FFactorText);
            Put(out, "factor angle", exercise.FFactorAngle);
            Put(out, "correction", exercise.FCorrection);
            Put(out, "right course", exercise.FRightCourse);
            Put(out, "minus is right", exercise.FMinusIsRight);

            const ExerciseTexts texts = TextsFor(exercise);
            Put(out, "task", texts.task);
            Put(out, "given name", texts.givenName);
            Put(out, "factor", texts.factor);
            Put(out, "right name", texts.rightName);
            Put(out, "plus caption", texts.plusCaption);
            Put(out, "minus caption", texts.minusCaption);
            Put(out, "right value", texts.rightValue);
            PutEach(out, "explanation", ExplanationFor(exercise));

            for (const bool minus : {true, false}) {
                const StudentAnswer answer = ButtonAnswer(exercise, minus);
                Put(out,
                    std::string(minus ? "minus" : "plus") + " button " +
                        (answer.right ? "right" : "wrong"),
                    AnsweredLine(answer));
            }
            // The course behind the wrong button: the plus course when minus is right, otherwise
            // the minus course.
            const int otherButton =
                exercise.FMinusIsRight ? PlusCourse(exercise) : MinusCourse(exercise);
            const StepFacts facts = TypedAnswerFacts(type, texts.givenName, exercise.FGivenCourse,
                                                     exercise.FRightCourse);
            // Four typed answers are judged: the right course, the wrong button's course, the
            // given course left uncorrected, and one degree too much. The last is not wrapped
            // here, so a right course of 359 would be passed as 360.
            for (const int course : {exercise.FRightCourse, otherButton, exercise.FGivenCourse,
                                     exercise.FRightCourse + 1}) {
                const StudentAnswer answer = JudgeAnswer(exercise, course, AnswerMode::Typed);
                Put(out, std::string("typed ") + (answer.right ? "right" : "wrong"),
                    AnsweredLine(answer));
                // This uses the course held in the judged answer, not the loop's value. It also
                // runs for right answers, so a mistake wrongly recognised in one of those would
                // show as an extra line.
                const RecognizedMistake mistake = RecognizeMistake(facts, answer.course);
                if (mistake.kind != Mistake::None)
                    Put(out, "mistake", mistake.message);
            }
        }
    }
}

// These names go into the record header and stay separate from DirectionText, whose wording is
// itself part of what the catalogue compares.
std::string DirectionName(ChainDirection direction)
{
    return direction == ChainDirection::ChartToCompass ? "ChartToCompass" : "CompassToChart";
}

std::string DirectionName(BearingDirection direction)
{
    return direction == BearingDirection::CompassToChart ? "CompassToChart" : "ChartToCompass";
}

// Marks one complete set of answers, given in the order of the chain's steps. A record holds
// several such blocks, and each begins with its "answers" line.
void PutChainMarks(std::ostream& out, const Chain& chain, const std::vector<int>& answers)
{
    std::string shown;
    for (const int answer : answers) {
        if (!shown.empty())
            shown += ' ';
        shown += FormatCourse(answer);
    }
    Put(out, "answers", shown);
    const ChainResult result = MarkChain(chain, answers);
    for (const ChainStepResult& step : result.steps)
        Put(out, "mark " + step.stepName, MarkText(step));
    Put(out, "right steps", result.RightSteps());
    PutEach(out, "mistake", ChainMistakeLines(chain, result));
}

void WriteChains(std::ostream& out)
{
    // Each chain is written with its solution first, then marked several times: all right, one
    // wrong sign per step, the table and skipping slips at a single step, and finally every answer
    // off.
    ForEachSeed(
        {ChainDirection::ChartToCompass, ChainDirection::CompassToChart}, ChainSeeds,
        [&out](ChainDirection direction, std::uint32_t seed) {
            const Chain chain = GenerateChain(direction);
            out << "[chain " << DirectionName(direction) << " seed " << seed << "]\n";
            Put(out, "direction", DirectionText(direction));
            PutEach(out, "given", GivenTexts(chain));
            for (int row = 0; row < DeviationTableRows; ++row)
                Put(out, "table",
                    FormatCourse(chain.table.CompassCourse(row)) + " " +
                        SignedDegreesText(chain.table.deviation[static_cast<std::size_t>(row)]) +
                        " " + FormatCourse(chain.table.MagneticCourse(row)));
            for (const ChainCourse course : CoursesToFind(direction))
                Put(out, "to find", ChainCourseName(course));
            for (const ChainStep step : StepsOf(direction))
                Put(out, "step given", StepGivenText(chain, step));

            const std::vector<ChainStepSolution> solution = SolveChain(chain);
            std::vector<int> right;
            // The right answers are collected in solution order, so one index serves both lists.
            // The slips below rely on that when they pair a step's starting course with its
            // answer.
            for (const ChainStepSolution& step : solution) {
                Put(out, "solved", NamedCourseText(step.toCourse, step.course));
                right.push_back(step.course);
            }
            PutEach(out, "worked", WorkedChain(chain));
            // Only the captions and legend texts of the layout are written, not its positions, so
            // moving something in the sketch leaves the catalogue unchanged.
            const ChainSketchLayout layout = LayOutChainSketch(chain, solution);
            for (const ChainSketchText& caption : layout.northCaptions)
                Put(out, "north caption", caption.text);
            for (const ChainSketchText& line : layout.legend)
                Put(out, "legend", line.text);

            PutChainMarks(out, chain, right);
            // One set per step with only that answer wrong; the later answers keep their right
            // values. Where the correction is zero the wrong sign gives the right course again,
            // and the set repeats the one above.
            for (std::size_t step = 0; step < right.size(); ++step)
                PutChainMarks(out, chain,
                              WithSlip(right, step, WrongSign(solution[step].from, right[step])));
            // The table and skipping slips at one step per chain, in turn.
            const std::size_t slipped = seed % right.size();
            // The remainder moves the slip along with the seed: with four steps, seeds 1, 2, 3 and
            // 4 use indexes 1, 2, 3 and 0.
            const StepFacts facts =
                ChainStepFacts(chain, solution[slipped].step, solution[slipped].from);
            // The wrong column may give no course for this step, and is then left out. The
            // starting course stands for a skipped correction and is present for every step.
            for (const std::optional<int> slip :
                 {facts.wrongColumn, std::optional<int>(solution[slipped].from)}) {
                if (slip)
                    PutChainMarks(out, chain, WithSlip(right, slipped, *slip));
            }
            // Every course is ten degrees off, yet the differences between the answers stay right.
            // An answer of 355 becomes 365, the same direction as 5.
            std::vector<int> allOff = right;
            for (int& answer : allOff)
                answer = NormalizeAngle(answer + 10);
            PutChainMarks(out, chain, allOff);
        });
}

// Exactly the first two answers are read without a check, so the caller must pass two, in step
// order.
void PutBearingMarks(std::ostream& out, const BearingTask& task, const std::vector<int>& answers)
{
    Put(out, "answers", FormatCourse(answers[0]) + " " + FormatCourse(answers[1]));
    for (const StepMark& mark : MarkBearing(task, answers)) {
        Put(out, "mark " + mark.stepName,
            std::string(mark.right ? "right" : "wrong") +
                (mark.withinOneDegree ? ", within one degree" : "") +
                (mark.followsSlip ? ", follows slip" : ""));
        // The mistake follows directly under its own step's mark, unlike the chains, where the
        // mistake lines are gathered after all the marks.
        if (mark.mistake.kind != Mistake::None)
            Put(out, "mistake", mark.mistake.message);
    }
}

void WriteBearings(std::ostream& out)
{
    ForEachSeed({BearingDirection::CompassToChart, BearingDirection::ChartToCompass}, BearingSeeds,
                [&out](BearingDirection direction, std::uint32_t seed) {
                    const BearingTask task = GenerateBearing(direction);
                    out << "[bearing " << DirectionName(direction) << " seed " << seed << "]\n";
                    PutEach(out, "given", BearingGivenTexts(task));
                    for (const BearingKind kind : BearingsToFind(direction))
                        Put(out, "to find", BearingName(kind));
                    PutEach(out, "worked", WorkedBearing(task));

                    const std::vector<BearingStepSolution> solution = SolveBearing(task);
                    const std::vector<int> right{solution[0].course, solution[1].course};
                    PutBearingMarks(out, task, right);
                    // Unlike the chains, both steps get every slip that applies. The wrong sign is
                    // always tried; the other two only where the facts hold a value.
                    for (std::size_t step = 0; step < right.size(); ++step) {
                        const StepFacts facts =
                            BearingStepFacts(task, static_cast<int>(step), solution[step].from);
                        for (const std::optional<int> slip :
                             {std::optional<int>(WrongSign(solution[step].from, right[step])),
                              facts.atBearing, facts.wrongColumn}) {
                            if (slip)
                                PutBearingMarks(out, task, WithSlip(right, step, *slip));
                        }
                    }
                });
}

void WriteSwinging(std::ostream& out)
{
    for (std::uint32_t seed = 1; seed <= SwingingSeeds; ++seed) {
        SeedRandom(seed);
        const SwingingTask task = GenerateSwinging();
        out << "[swinging seed " << seed << "]\n";
        PutEach(out, "given", SwingingGivenTexts(task));
        Put(out, "magnetic", WorkedMagneticBearing(task));
        for (const SwingingRow& row : task.rows) {
            Put(out, "row", WorkedSwingingRow(task, row));
            const int right = RowDeviation(task, row);
            // The right deviation, its sign turned, and the variation added or subtracted by
            // mistake: with -3 and a variation of 2 these are -3, 3, -1 and -5. A zero deviation
            // or variation gives repeated answers, which are written again.
            for (const int answer :
                 {right, -right, right + task.variation, right - task.variation}) {
                const SwingingRowMark mark = MarkSwingingRow(task, row, answer);
                Put(out, "answer " + SignedDegreesText(answer), mark.isRight ? "right" : "wrong");
                if (!mark.mistake.empty())
                    Put(out, "mistake", mark.mistake);
            }
        }
    }
}

void PutStatistics(std::ostream& out, int asked, int answered, int right)
{
    out << "[statistics asked " << asked << " answered " << answered << " right " << right << "]\n";
    const StatisticsLines lines = StatisticsFor(asked, answered, right);
    Put(out, "asked", lines.asked);
    Put(out, "answered", lines.answered);
    Put(out, "right", lines.right);
    Put(out, "comment", lines.comment);
    Put(out, "grade", lines.grade);
    Put(out, "session grade", SessionGradeLine(asked, right));
}

void WriteStatistics(std::ostream& out)
{
    // One more right than posed happens after a reset in the middle of an
    // exercise; the answered count is sometimes not shown (-1).
    for (int asked = 0; asked <= LargestAsked; ++asked) {
        for (int right = 0; right <= asked + 1; ++right) {
            // Every fifth value of right, from 4, hides the answered count. Otherwise half of the
            // rest counts as answered but wrong: asked 10 and right 3 give 3 + 7 / 2 = 6. With one
            // more right than asked, -1 / 2 truncates to 0 and answered equals right.
            const int answered = right % 5 == 4 ? -1 : right + (asked - right) / 2;
            PutStatistics(out, asked, answered, right);
        }
    }
    PutStatistics(out, -1, -1, 0);
    // These four shares are 10.5, 99.5, 99.5 and 0.5 percent, each halfway between whole percents,
    // where the rounding decides what is shown.
    PutStatistics(out, 200, 200, 21);
    PutStatistics(out, 200, 200, 199);
    PutStatistics(out, 1000, 1000, 995);
    PutStatistics(out, 1000, 1000, 5);
    // At the largest int, a percentage worked out by multiplying a count by 100 in int would
    // overflow.
    PutStatistics(out, INT_MAX, INT_MAX, INT_MAX);
    PutStatistics(out, INT_MAX, 0, 1);
}

// What students type, and what they might: digits of other scripts, other
// spaces, signs and separators, characters beyond U+FFFF, broken UTF-8.
const std::vector<std::string>& TypedTexts()
{
    static const std::vector<std::string> texts = [] {
        // Some literals are split in two because a hex escape takes in every hex digit that
        // follows it; a 45 directly after one would become part of the escape.
        std::vector<std::string> list{
            "",
            " ",
            "0",
            "000",
            "045",
            "45",
            "045°",
            " 045 ",
            "045 °",
            "°045",
            "360",
            "361",
            "-1",
            "−1",
            "+45",
            "4 5",
            "45.0",
            "45,0",
            "045,5",
            "0045",
            "00000000045",
            "99999999999",
            "2147483648",
            "abc",
            "1e2",
            "0x10",
            "\xd9\xa4\xd9\xa5",
            "\xef\xbc\x94\xef\xbc\x95",
            "45\t",
            "\t45\n",
            "\xc2\xa0"
            "45\xc2\xa0",
            "\xe2\x80\x83"
            "45",
            "45\xe2\x80\x8b",
            "\xf0\x9d\x9f\x92\xf0\x9d\x9f\x93",
            "\xf0\x9f\x98\x80"
            "45",
            "4\xf0\x9f\x98\x80"
            "5",
            "\xff"
            "45",
            "4\xc3"
            "5",
            "45\xe2\x88",
            "1.2.3",
            "1,2,3",
            "12abc34",
            "abc12,5xyz",
            "2,5",
            "2.5",
            "2,55",
            ",5",
            ".5",
            "5,",
            "5.",
            "3 ø",
            "3Ø",
            "3 Ø",
            "4 v",
            "4 vest",
            "4 V",
            "3 øst",
            "+3",
            "−3",
            "-3",
            "3°",
            "−3°",
            "nø",
            "NØ",
            "no",
            "N",
            "Ø",
            "S",
            "V",
            "sv",
            "SV",
            "nv",
            "SØ",
            "sø",
            "Ö",
            "NØ ",
            " nø",
            "n ø",
            "NNØ",
        };
        for (int number = -5; number <= 365; ++number) {
            list.push_back(std::to_string(number));
            char padded[16];
            // The width of three includes the sign, so 5 becomes "005°" and -5 becomes "-05°".
            std::snprintf(padded, sizeof padded, "%03d°", number);
            list.push_back(padded);
        }
        return list;
    }();
    return texts;
}

void WriteInput(std::ostream& out)
{
    for (const std::string& text : TypedTexts()) {
        // Escaping keeps a typed line break from splitting the header, which must begin and end
        // with its brackets on one line. Headers can repeat, since "45" is both in the list and
        // among the generated numbers.
        out << "[typed \"" << Escaped(text) << "\"]\n";
        Put(out, "course", Optional(ParseCourse(text)));
        Put(out, "compass point", CompassPointToBearing(text));
        // Reset for each text, so a code from the text before cannot carry over. It is printed in
        // a later statement than the call that receives it.
        int code = 0;
        char number[64];
        // Seventeen significant digits tell any two different doubles apart, so even the smallest
        // change in the parsed value shows.
        std::snprintf(number, sizeof number, "%.17g", TextToFloat(text, code));
        Put(out, "float", std::string(number) + " code " + std::to_string(code));
        Put(out, "number", ExtractNumber(text));
        Put(out, "first digit", FindFirstDigit(text));
        Put(out, "whole 0..359", Optional(Utf8::ParseWhole(text, 0, 359)));
        Put(out, "tenths", Optional(Utf8::ParseTenths(text)));
        Put(out, "signed degrees", Optional(Utf8::ParseSignedDegrees(text)));
    }
    // All the remaining lines share this one record, so for the counted ranges the number in the
    // key tells which case failed.
    out << "[written]\n";
    Put(out, "course input message", CourseInputMessage());
    // The bound is inclusive, so the caption for the first value past the last type is written
    // too.
    for (ExerciseType type = 0; type <= ExerciseTypeCount; ++type)
        Put(out, "type caption", TypeCaption(type));
    for (const ChainCourse course : {ChainCourse::BehKrv, ChainCourse::SejlKrv, ChainCourse::StKrv,
                                     ChainCourse::StKmv, ChainCourse::StKdv})
        Put(out, "course name", ChainCourseName(course));
    for (int course = -720; course <= 720; ++course)
        Put(out, "course " + std::to_string(course), FormatCourse(course));
    for (int degrees = -20; degrees <= 20; ++degrees)
        Put(out, "signed " + std::to_string(degrees), SignedDegreesText(degrees));
    for (int tenths = 0; tenths <= 250; ++tenths)
        Put(out, "knots " + std::to_string(tenths), KnotsText(tenths));
}
} // namespace

const std::vector<TextFamily>& TextFamilies()
{
    // Built once, on first use. The test uses positions in this list as its row data, and both the
    // test and the writer derive the file name from the family's name, so renaming a family also
    // calls for a renamed catalogue file.
    static const std::vector<TextFamily> families{
        {"exercises", WriteExercises}, {"chains", WriteChains},         {"bearings", WriteBearings},
        {"swinging", WriteSwinging},   {"statistics", WriteStatistics}, {"input", WriteInput},
    };
    return families;
}

bool IsRecordHeader(const std::string& line)
{
    // The empty check must come first, because front and back are undefined on an empty string. A
    // "key: text" line whose text ends in a bracket is not taken for a header, as it starts with
    // its key.
    return !line.empty() && line.front() == '[' && line.back() == ']';
}
