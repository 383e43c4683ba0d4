// The core as the page sees it through embind: a drill of single exercises,
// a drill of whole chains, the progress figures and the course texts. What
// the desktop's windows keep (the exercise on show, the counters, the chain
// on show) is held here; every rule, text and line is the core's.
#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"
#include "exercise/ChainMistakes.h"
#include "exercise/ChainTexts.h"
#include "exercise/CourseInput.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseSession.h"
#include "exercise/ExerciseTexts.h"
#include "exercise/ExerciseType.h"
#include "exercise/Explanation.h"
#include "exercise/HelpTopics.h"
#include "exercise/Mistakes.h"
#include "exercise/StudentAnswer.h"
#include "history/AnswerRecord.h"
#include "history/HistoryCsv.h"
#include "history/KindNames.h"
#include "history/PlotGeometry.h"
#include "history/PlotSvg.h"
#include "history/TotalsOf.h"
#include "sketch/ChainSketch.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/SketchAddress.h"
#include "sketch/SvgCanvas.h"
#include "sketch/Ugraph.h"
#include "support/Colours.h"
#include "support/Grading.h"
#include "support/Leitner.h"
#include "support/Random.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace
{
val Texts(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// The course the student typed, or -1 for a text that is no course.
int ParseCourseOrNone(const std::string& text)
{
    return ParseCourse(text).value_or(-1);
}

std::string Caption(int type)
{
    return TypeCaption(static_cast<ExerciseType>(type));
}

// 1..4 for current, leeway, variation and deviation; 0 outside 0..7.
int Family(int type)
{
    return static_cast<int>(FamilyOf(static_cast<ExerciseType>(type)));
}

int HelpTopicOfType(int type)
{
    return HelpTopicOf(static_cast<ExerciseType>(type));
}

// A figure of the help file, from the text after "sketch:" in its address.
std::string HelpFigureSvg(const std::string& query)
{
    TSvgCanvas canvas(SketchSize, SketchSize, SketchBackground);
    DrawHelpSketch(canvas, SketchFromAddress(query));
    return canvas.Svg();
}

// The chain window draws on white.
constexpr TColor ChainSketchBackground(255, 255, 255);

// A moment as the page has it: milliseconds since 1970 UTC and the local
// clock's offset from UTC in seconds.
RecordTime TimeOf(double milliseconds, int utcOffsetSeconds)
{
    return {static_cast<std::int64_t>(milliseconds), utcOffsetSeconds};
}

// One answer as the page keeps it in the browser's history.
val RecordValue(const AnswerRecord& record)
{
    val value = val::object();
    value.set("time", static_cast<double>(record.time.msecsSinceEpoch));
    value.set("utcOffset", record.time.utcOffsetSeconds);
    value.set("kind", record.kind);
    value.set("stepName", record.stepName);
    value.set("givenCourse", record.givenCourse);
    value.set("factorText", record.factorText);
    value.set("correction", record.correction);
    value.set("rightCourse", record.rightCourse);
    value.set("answer", record.answer);
    value.set("right", record.right);
    value.set("mode", static_cast<int>(record.mode));
    return value;
}

val RecordValues(const std::vector<AnswerRecord>& records)
{
    val values = val::array();
    for (const AnswerRecord& record : records)
        values.call<void>("push", RecordValue(record));
    return values;
}

// The browser's storage is the student's to edit: a field that is missing
// or of the wrong type reads as nothing, never as a fault.
double NumberField(const val& value, const char* name)
{
    const val field = value[name];
    if (!field.isNumber())
        return 0;
    const double number = field.as<double>();
    return std::isfinite(number) ? number : 0;
}

int WholeField(const val& value, const char* name)
{
    const double number = NumberField(value, name);
    return std::abs(number) < 1e9 ? static_cast<int>(number) : 0;
}

std::string TextField(const val& value, const char* name)
{
    const val field = value[name];
    return field.isString() ? field.as<std::string>() : std::string();
}

AnswerRecord RecordFrom(const val& value)
{
    AnswerRecord record;
    record.time = TimeOf(NumberField(value, "time"), WholeField(value, "utcOffset"));
    record.kind = WholeField(value, "kind");
    record.stepName = TextField(value, "stepName");
    record.givenCourse = WholeField(value, "givenCourse");
    record.factorText = TextField(value, "factorText");
    record.correction = NumberField(value, "correction");
    record.rightCourse = WholeField(value, "rightCourse");
    record.answer = WholeField(value, "answer");
    record.right = value["right"].isTrue();
    const int mode = WholeField(value, "mode");
    record.mode = mode == static_cast<int>(AnswerMode::Typed)   ? AnswerMode::Typed
                  : mode == static_cast<int>(AnswerMode::Chain) ? AnswerMode::Chain
                                                                : AnswerMode::Buttons;
    return record;
}

std::vector<AnswerRecord> RecordsFrom(const val& values)
{
    std::vector<AnswerRecord> records;
    if (!val::global("Array").call<bool>("isArray", values))
        return records;
    const int count = values["length"].as<int>();
    for (int index = 0; index < count; ++index) {
        const val value = values[index];
        // A row must at least say what kind of answer it is.
        if (value.typeOf().as<std::string>() != "object" || value.isNull() ||
            !value["kind"].isNumber())
            continue;
        records.push_back(RecordFrom(value));
    }
    return records;
}

constexpr int PlotWidth = 720;
constexpr int PlotHeight = 260;

// The shares of right answers per day over the 30 days up to today.
std::string ProgressPlotOf(const std::vector<AnswerRecord>& records, const RecordTime& now)
{
    const CalendarDay lastDay = LocalClockOf(now).day;
    return ProgressPlotSvg(PlotWidth, PlotHeight, lastDay,
                           DailySharesOf(records, lastDay + (1 - PlotDays)));
}

std::string Percent(const Tally& tally)
{
    if (tally.answered <= 0)
        return {};
    const long long percent =
        std::llrintl(static_cast<long double>(tally.right) / tally.answered * 100.0L);
    return std::to_string(percent) + " %";
}

std::string MarksText(const std::vector<bool>& marks)
{
    std::string text;
    for (const bool right : marks)
        text += right ? "\u2713" : "\u2717";
    return text;
}

std::string MarksSpoken(const std::vector<bool>& marks)
{
    if (marks.empty())
        return {};
    int right = 0;
    for (const bool mark : marks)
        right += mark ? 1 : 0;
    return std::to_string(right) + " af " + std::to_string(marks.size()) + " rigtige";
}

// The progress table: a row per kind with this visit's answered, right and
// share, the same of all time when the history is given, and the newest
// marks; the plot of the history; and the grade of the visit.
val ProgressView(const val& run, const val& history, int asked, int right, double milliseconds,
                 int utcOffsetSeconds)
{
    const std::vector<AnswerRecord> visit = RecordsFrom(run);
    const bool remembering = !history.isNull() && !history.isUndefined();
    const std::vector<AnswerRecord> kept = remembering ? RecordsFrom(history) : visit;
    const std::array<Tally, KindCount> visitTotals = TotalsOf(visit);
    const std::array<Tally, KindCount> allTotals = TotalsOf(kept);
    val rows = val::array();
    for (int kind = 0; kind < KindCount; ++kind) {
        // A chain counts in steps, four to a chain.
        std::vector<std::string> cells{
            kind == ChainStepKind ? KindName(kind) + " (trin)" : KindName(kind),
            std::to_string(visitTotals[kind].answered), std::to_string(visitTotals[kind].right),
            Percent(visitTotals[kind])};
        if (remembering) {
            cells.push_back(std::to_string(allTotals[kind].answered));
            cells.push_back(std::to_string(allTotals[kind].right));
            cells.push_back(Percent(allTotals[kind]));
        }
        const std::vector<bool> marks = LastMarksOf(kept, kind, MarkCount);
        cells.push_back(MarksText(marks));
        val row = val::object();
        row.set("cells", Texts(cells));
        row.set("marksSpoken", MarksSpoken(marks));
        rows.call<void>("push", row);
    }
    val view = val::object();
    view.set("rows", rows);
    if (remembering)
        view.set("plot", ProgressPlotOf(kept, TimeOf(milliseconds, utcOffsetSeconds)));
    view.set("gradeLine", SessionGradeLine(asked, right));
    return view;
}

// The file's bytes as they are: a text would lose the byte order mark that
// tells a spreadsheet the file is UTF-8.
val HistoryCsvBytes(const val& history)
{
    const std::string csv = HistoryCsv(RecordsFrom(history));
    const val view = val(emscripten::typed_memory_view(
        csv.size(), reinterpret_cast<const unsigned char*>(csv.data())));
    return view.call<val>("slice");
}

class Drill
{
public:
    // The type of the next exercise among the ticked ones (a bit each), all
    // eight when none is: evenly, or by the Leitner weights when adaptive.
    val PickType(int ticked, bool adaptive)
    {
        std::vector<int> types;
        for (int type = 0; type < static_cast<int>(ExerciseTypeCount); ++type) {
            if (ticked == 0 || (ticked & (1 << type)) != 0)
                types.push_back(type);
        }
        std::array<int, ExerciseTypeCount> weights{};
        for (ExerciseType type = 0; type < ExerciseTypeCount; ++type)
            weights[type] = adaptive ? FBoxes.Weight(static_cast<int>(type)) : 1;
        val picked = val::object();
        picked.set("type", WeightedPick(types, weights, Random));
        picked.set("types", ticked == 0 ? (1 << ExerciseTypeCount) - 1 : ticked);
        return picked;
    }

    void Pose(int type)
    {
        FExercise = ExerciseState{};
        FExercise.FExerciseType = static_cast<ExerciseType>(type);
        GenerateExercise(FExercise);
        FAnswer.reset();
        if (FPosedBefore)
            FSession.Pose();
        else
            FSession.Start();
        FPosedBefore = true;
    }

    // Comes before the exercise of the new choice is posed.
    void TypesChosen() { FSession.TypesChosen(FAnswer.has_value()); }

    // An answer from the kept history puts its type in its Leitner box.
    void Remember(int kind, bool right)
    {
        if (IsExerciseType(kind))
            FBoxes.Answer(kind, right);
    }

    val Panel() const
    {
        const ExerciseTexts texts = TextsFor(FExercise);
        val panel = val::object();
        panel.set("type", static_cast<int>(FExercise.FExerciseType));
        panel.set("task", texts.task);
        panel.set("givenName", texts.givenName);
        panel.set("givenValue", std::to_string(FExercise.FGivenCourse));
        panel.set("factor", texts.factor);
        panel.set("factorValue", std::to_string(FExercise.FCorrection));
        panel.set("rightName", texts.rightName);
        panel.set("plus", texts.plusCaption);
        panel.set("minus", texts.minusCaption);
        panel.set("rightValue", texts.rightValue);
        return panel;
    }

    val AnswerButton(bool minus) { return Answer(ButtonAnswer(FExercise, minus)); }

    val AnswerTyped(int course)
    {
        return Answer(JudgeAnswer(FExercise, course, AnswerMode::Typed));
    }

    // The sketch of the exercise on show, with the answer in red once answered.
    std::string SketchSvg() const
    {
        TSvgCanvas canvas(SketchSize, SketchSize, SketchBackground);
        DrawSketch(canvas, FExercise);
        if (FAnswer)
            DrawAnswer(canvas, FExercise);
        return canvas.Svg();
    }

    val StatisticsLines() const
    {
        const ::StatisticsLines lines =
            StatisticsFor(FSession.Asked(), FSession.Answered(), FSession.Correct());
        std::vector<std::string> shown;
        for (const std::string& line :
             {lines.asked, lines.answered, lines.right, lines.comment, lines.grade}) {
            if (!line.empty())
                shown.push_back(line);
        }
        // The grade on the 7-point scale beside the 13-scale one.
        if (FSession.Asked() > 0)
            shown.push_back(SessionGradeLine(FSession.Asked(), FSession.Correct()));
        return Texts(shown);
    }

    // The answer to the exercise on show, as the history keeps it.
    val Record(double milliseconds, int utcOffsetSeconds) const
    {
        if (!FAnswer)
            return val::null();
        return RecordValue(ExerciseAnswer(FExercise, FAnswer->course, FAnswer->right, FAnswer->mode,
                                          TimeOf(milliseconds, utcOffsetSeconds)));
    }

    void ResetCounts() { FSession.Reset(FAnswer.has_value()); }

    int Asked() const { return FSession.Asked(); }
    int Right() const { return FSession.Correct(); }

private:
    // Only the first answer to an exercise counts.
    val Answer(const StudentAnswer& answer)
    {
        if (!FAnswer) {
            FAnswer = answer;
            FSession.Answer(answer.right);
            FBoxes.Answer(static_cast<int>(FExercise.FExerciseType), answer.right);
        }
        std::vector<std::string> lines{AnsweredLine(*FAnswer)};
        // A typed answer can show which slip it came from; a button only which side.
        if (FAnswer->mode == AnswerMode::Typed) {
            const RecognizedMistake mistake = RecognizeMistake(
                TypedAnswerFacts(FExercise.FExerciseType, TextsFor(FExercise).givenName,
                                 FExercise.FGivenCourse, FExercise.FRightCourse),
                FAnswer->course);
            if (mistake.kind != Mistake::None)
                lines.push_back(mistake.message);
        }
        for (std::string& line : ExplanationFor(FExercise))
            lines.push_back(std::move(line));
        val verdict = val::object();
        verdict.set("right", FAnswer->right);
        verdict.set("text", VerdictText(FAnswer->right));
        verdict.set("explanation", Texts(lines));
        return verdict;
    }

    ExerciseState FExercise;
    std::optional<StudentAnswer> FAnswer;
    bool FPosedBefore = false;
    ExerciseSession FSession;
    LeitnerBoxes FBoxes;
};

// The chain on show and this visit's chain counts.
class ChainDrill
{
public:
    void Generate(int direction)
    {
        FChain = GenerateChain(direction == 0 ? ChainDirection::ChartToCompass
                                              : ChainDirection::CompassToChart);
        FChecked = false;
    }

    bool Checked() const { return FChecked; }

    val Givens() const { return Texts(GivenTexts(FChain)); }

    val TableRows() const
    {
        val rows = val::array();
        for (int row = 0; row < DeviationTableRows; ++row) {
            rows.call<void>("push", Texts({FormatCourse(FChain.table.CompassCourse(row)),
                                           SignedDegreesText(FChain.table.deviation[row]),
                                           FormatCourse(FChain.table.MagneticCourse(row))}));
        }
        return rows;
    }

    val CourseNames() const
    {
        std::vector<std::string> names;
        for (const ChainCourse course : CoursesToFind(FChain.direction))
            names.push_back(ChainCourseName(course));
        return Texts(names);
    }

    // Marks the typed courses; the first that is no course is named and
    // nothing is marked. The steps are recorded at the given moment.
    val Check(const val& fields, double milliseconds, int utcOffsetSeconds)
    {
        const std::vector<std::string> typed = emscripten::vecFromJSArray<std::string>(fields);
        val result = val::object();
        std::vector<int> answers;
        for (std::size_t field = 0; field < typed.size(); ++field) {
            const std::optional<int> course = ParseCourse(typed[field]);
            if (!course) {
                result.set("badField", static_cast<int>(field));
                result.set("message", CourseInputMessage());
                return result;
            }
            answers.push_back(*course);
        }
        FChecked = true;
        ChainResult marked = MarkChain(FChain, answers);
        const std::vector<ChainStep> steps = StepsOf(FChain.direction);
        for (std::size_t step = 0; step < marked.steps.size(); ++step)
            marked.steps[step].factorText = StepGivenText(FChain, steps[step]);
        ++FChains;
        FSteps += static_cast<int>(marked.steps.size());
        FStepsRight += marked.RightSteps();
        if (marked.AllRight())
            ++FChainsRight;

        val marks = val::array();
        for (const ChainStepResult& step : marked.steps) {
            val mark = val::object();
            mark.set("name", step.stepName);
            mark.set("text", MarkText(step));
            mark.set("answer", FormatCourse(step.answer));
            mark.set("right", step.right);
            marks.call<void>("push", mark);
        }
        result.set("badField", -1);
        result.set("marks", marks);
        result.set("records",
                   RecordValues(ChainAnswers(marked, TimeOf(milliseconds, utcOffsetSeconds))));
        result.set("mistakes", Texts(ChainMistakeLines(FChain, marked)));
        result.set("worked", Texts(WorkedChain(FChain)));
        const ChainSketchLayout layout = LayOutChainSketch(FChain, SolveChain(FChain));
        TSvgCanvas canvas(ChainSketchWidth, ChainSketchHeight, ChainSketchBackground);
        DrawChainSketch(canvas, layout);
        result.set("sketch", canvas.Svg());
        std::vector<std::string> legend;
        for (const ChainSketchText& line : layout.legend)
            legend.push_back(line.text);
        result.set("legend", Texts(legend));
        return result;
    }

    val Counts() const
    {
        val counts = val::object();
        counts.set("chains", FChains);
        counts.set("chainsRight", FChainsRight);
        counts.set("steps", FSteps);
        counts.set("stepsRight", FStepsRight);
        counts.set("chainsText", ChainCountsText(FChainsRight, FChains));
        counts.set("stepsText", StepCountsText(FStepsRight, FSteps));
        return counts;
    }

private:
    Chain FChain;
    bool FChecked = false;
    int FChains = 0;
    int FChainsRight = 0;
    int FSteps = 0;
    int FStepsRight = 0;
};
} // namespace

EMSCRIPTEN_BINDINGS(stevnaro)
{
    emscripten::function("Randomize", &Randomize);
    emscripten::function("Random", &Random);
    emscripten::function("SeedRandom", &SeedRandom);
    emscripten::function("ParseCourse", &ParseCourseOrNone);
    emscripten::function("CourseInputMessage", &CourseInputMessage);
    emscripten::function("FormatCourse", &FormatCourse);
    emscripten::function("TypeCaption", &Caption);
    emscripten::function("FamilyOf", &Family);
    emscripten::function("HelpTopicOf", &HelpTopicOfType);
    emscripten::function("GradeLine", &SessionGradeLine);
    emscripten::function("HelpFigureSvg", &HelpFigureSvg);
    emscripten::function("ProgressView", &ProgressView);
    emscripten::function("HistoryCsv", &HistoryCsvBytes);

    emscripten::class_<Drill>("Drill")
        .constructor<>()
        .function("PickType", &Drill::PickType)
        .function("Pose", &Drill::Pose)
        .function("TypesChosen", &Drill::TypesChosen)
        .function("Remember", &Drill::Remember)
        .function("Panel", &Drill::Panel)
        .function("AnswerButton", &Drill::AnswerButton)
        .function("AnswerTyped", &Drill::AnswerTyped)
        .function("SketchSvg", &Drill::SketchSvg)
        .function("Record", &Drill::Record)
        .function("StatisticsLines", &Drill::StatisticsLines)
        .function("ResetCounts", &Drill::ResetCounts)
        .function("Asked", &Drill::Asked)
        .function("Right", &Drill::Right);

    emscripten::class_<ChainDrill>("ChainDrill")
        .constructor<>()
        .function("Generate", &ChainDrill::Generate)
        .function("Checked", &ChainDrill::Checked)
        .function("Givens", &ChainDrill::Givens)
        .function("TableRows", &ChainDrill::TableRows)
        .function("CourseNames", &ChainDrill::CourseNames)
        .function("Check", &ChainDrill::Check)
        .function("Counts", &ChainDrill::Counts);
}
