// Reading and writing courses the student types or reads in our own texts.
#pragma once

#include <optional>
#include <string>

// Reads a typed course: a whole number 0–360, leading zeros allowed, optional "°", surrounding
// spaces; 360 means 0.
std::optional<int> ParseCourse(const std::string& text);

// The inline message shown under a field whose text is not a course.
std::string CourseInputMessage();

// A course the way the exam writes it: three digits and a degree sign ("045°", "000°").
std::string FormatCourse(int course);
