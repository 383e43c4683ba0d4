// Reading a help figure's address: key=value items joined by "&", the first
// item of a key counting.
#include "sketch/SketchAddress.h"

#include "sketch/ExerciseSketch.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace
{

// Walks the items from the left and returns a view into the query's own characters, so the result
// must not outlive them. A missing key and a key without "=" both give an empty view: in "a&a=5"
// the key "a" gives empty, since its first item ends the search.
std::string_view ItemValue(std::string_view query, std::string_view key)
{
    while (true) {
        const std::size_t end = query.find('&');
        const std::string_view item = query.substr(0, end);
        const std::size_t equals = item.find('=');
        // Without "=" the position is npos and substr takes the whole item, so a bare key still
        // matches.
        if (item.substr(0, equals) == key)
            return equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        if (end == std::string_view::npos)
            return {};
        query.remove_prefix(end + 1);
    }
}

// A whole number in the type's range with an optional sign and spaces
// around it; 0 for anything else, a tab or line break included, as the
// desktop read the addresses before.
template <typename Number> Number WholeNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign leaves nothing to read, and a second sign as in "+-5" is refused.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return 0;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Requiring the parse to reach the end turns "12x" into 0 instead of 12.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    if (negative) {
        // An unsigned type has no negative values, so "-3" gives 0, while "-0" passes.
        if (magnitude > 0 && std::numeric_limits<Number>::min() == 0)
            return 0;
        // The negative side reaches one further than the positive: for a 32-bit int, 2147483648 is
        // allowed here but refused below.
        if (magnitude > static_cast<unsigned long long>(std::numeric_limits<Number>::max()) + 1)
            return 0;
        // Negated in the wider type, because that largest magnitude does not fit in an int before
        // the sign is applied.
        return static_cast<Number>(-static_cast<long long>(magnitude));
    }
    if (magnitude > static_cast<unsigned long long>(std::numeric_limits<Number>::max()))
        return 0;
    return static_cast<Number>(magnitude);
}

int SketchAngle(std::string_view query, std::string_view key)
{
    return WholeNumber<int>(ItemValue(query, key)) % 360;
}

} // namespace

HelpSketch SketchFromAddress(const std::string& query)
{
    HelpSketch sketch;
    sketch.exercise.FExerciseType = WholeNumber<ExerciseType>(ItemValue(query, "type"));
    sketch.exercise.FGivenCourse = SketchAngle(query, "course");
    sketch.exercise.FFactorAngle = SketchAngle(query, "factor");
    sketch.exercise.FRightCourse = SketchAngle(query, "right");
    // Compared as text, so " 1" or "01" does not count as answered, although the numbers above
    // accept such spellings.
    sketch.answered = ItemValue(query, "answered") == "1";
    return sketch;
}

void DrawHelpSketch(TCanvas& canvas, const HelpSketch& sketch)
{
    DrawSketch(canvas, sketch.exercise);
    if (sketch.answered)
        DrawAnswer(canvas, sketch.exercise);
}
