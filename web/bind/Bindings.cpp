// The core as the page sees it through embind: a drill of single exercises,
// a drill of whole chains, the progress figures, the help figures. What the
// desktop's forms keep (the exercise on show, the counters, the chain on
// show) is held here; every rule, text and line is the core's.
#include "exercise/Chain.h"
#include "exercise/ChainMarking.h"
#include "exercise/ChainTexts.h"
#include "exercise/CourseInput.h"
#include "exercise/ExerciseGenerator.h"
#include "exercise/ExerciseTexts.h"
#include "exercise/Explanation.h"
#include "exercise/StudentAnswer.h"
#include "sketch/ChainSketch.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/SvgCanvas.h"
#include "sketch/Ugraph.h"
#include "support/Random.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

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

std::string Joined(const std::vector<std::string>& texts, const std::string& separator)
{
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty())
            joined += separator;
        joined += text;
    }
    return joined;
}

// The course the student typed, or -1 for a text that is no course.
int ParseCourseOrNone(const std::string& text)
{
    return ParseCourse(text).value_or(-1);
}

std::string ExerciseSvg(const ExerciseState& exercise, bool answered)
{
    SvgCanvas canvas(SketchSize, SketchSize, SketchBackground);
    DrawSketch(canvas, exercise);
    if (answered)
        DrawAnswer(canvas, exercise);
    return canvas.Svg();
}

// A help figure from its address's numbers, each brought within one turn.
std::string HelpFigureSvg(int type, int course, int factor, int right, bool answered)
{
    ExerciseState exercise;
    exercise.FExerciseType = static_cast<ExerciseType>(type);
    exercise.FGivenCourse = course % 360;
    exercise.FFactorAngle = factor % 360;
    exercise.FRightCourse = right % 360;
    return ExerciseSvg(exercise, answered);
}

class Drill
{
public:
    void Pose(int type)
    {
        FExercise = ExerciseState{};
        FExercise.FExerciseType = static_cast<ExerciseType>(type);
        GenerateExercise(FExercise);
        FAnswer.reset();
        FCounts.Posed();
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

    val AnswerTyped(int course) { return Answer(JudgeAnswer(FExercise, course, AnswerMode::Typed)); }

    std::string SketchSvg() const { return ExerciseSvg(FExercise, FAnswer.has_value()); }

private:
    val Answer(const StudentAnswer& answer)
    {
        FAnswer = answer;
        FCounts.Answered(answer.right);
        std::vector<std::string> lines{AnsweredLine(answer)};
        for (std::string& line : ExplanationFor(FExercise))
            lines.push_back(std::move(line));
        val verdict = val::object();
        verdict.set("right", answer.right);
        verdict.set("verdict", VerdictText(answer.right));
        verdict.set("explanation", Joined(lines, "\n"));
        return verdict;
    }

    ExerciseState FExercise;
    std::optional<StudentAnswer> FAnswer;
    SessionCounts FCounts;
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
    emscripten::function("HelpFigureSvg", &HelpFigureSvg);

    emscripten::class_<Drill>("Drill")
        .constructor<>()
        .function("Pose", &Drill::Pose)
        .function("Panel", &Drill::Panel)
        .function("AnswerButton", &Drill::AnswerButton)
        .function("AnswerTyped", &Drill::AnswerTyped)
        .function("SketchSvg", &Drill::SketchSvg);
}
