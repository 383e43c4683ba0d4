// The Danish 13-point grade with its comment for a share of right answers,
// and the statistics lines that show it.
#pragma once

#include <string>

struct Grade {
    std::string gradeText;
    std::string comment;
};

// Grades `right` out of `asked`. Nothing posed (asked <= 0) has no grade and
// gives an empty Grade; a share outside 0..100 % counts as its nearest end.
Grade GradeFor(int asked, int right);

// The statistics window's lines for the counters: posed, answered, right,
// the comment and the grade. Nothing posed gives only the first line; the
// answered line is empty when the count is not shown (answered < 0).
struct StatisticsLines {
    std::string asked;
    std::string answered;
    std::string right;
    std::string comment;
    std::string grade;
};
StatisticsLines StatisticsFor(int asked, int answered, int right);

// The session's grade on both scales, or that nothing has been posed yet.
std::string SessionGradeLine(int asked, int right);
