// The Danish 13-point grade with its comment for a share of right answers.
#pragma once

#include <QString>

struct Grade {
    QString gradeText;
    QString comment;
};

// Grades `right` out of `asked`. Nothing posed (asked <= 0) has no grade and
// gives an empty Grade; a share outside 0..100 % counts as its nearest end.
Grade GradeFor(int asked, int right);
