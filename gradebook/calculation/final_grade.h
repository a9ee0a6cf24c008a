// A student's final percent grade from the scores, maxima, task weights, category weights and
// the minimum percent of the document.
#pragma once

#include "gradebook/document/grade_book.h"

// The per-category percentages of the student calculated last (all 0 in plain-ratio mode and
// when nothing counts); the grade report reads them right after calculating its student.
extern float CategoryPercent[MAX_CATEGORIES];

// Writes StudentRow.final of `student` (0..49) in `book` and sets CategoryPercent; touches no
// window.
void GradeStudent(GradeBook& book, int student);

// GradeStudent on the open document, then invalidates the student's Final cell so that the
// grid shows the new grade.
void CalculateFinalGrade(int student);

// CalculateFinalGrade for students 0 to 49 in order.
void RecalculateAll();
