/*
 * Checks GradeStudent by filling a cleared grade book with the tasks, scores and weights of one
 * case, grading one student, and comparing the final grade's text. Where a case lists them, the
 * percents left in the shared CategoryPercent array are compared too. A second test makes sure
 * that grading one student does not write another's grade.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <limits>

#include "gradebook/calculation/final_grade.h"
#include "markolet_fixture.h"

namespace {

// The defaults match a cleared book: category 0 and weight factor 1.
struct Task {
  const char* max;
  const char* score;
  BYTE category = 0;
  float weight = 1.0f;
};

// Category weights are given from category 0 on, and those left out stay 0 as cleared. The
// percents, when given, cover all eight categories.
struct Case {
  const char* what;
  std::initializer_list<Task> tasks;
  const char* final;
  WORD minPercent = 0;
  std::initializer_list<BYTE> categoryWeights = {};
  std::initializer_list<float> categoryPercent = {};  // checked when given
};

// Category weighting: 30 of 40 is 75, 9 of 10 is 90, and 75 * 0.6 + 90 * 0.4 = 81. Weight factor:
// (5 * 2 + 10) / (10 * 2 + 10) is 66.7, shown as 67. A floor of 50 lifts 10 of 50 to 25 points, so
// 25 + 40 of 100 gives 65. The floor is compared with the rounded percent: 2 of 3 rounds to 67 and
// keeps its 66.67 under a floor of 67, but 1 of 3 rounds to 33 and is lifted to 34.
const Case cases[] = {
    {"plain ratio", {{"50", "45"}, {"20", "18"}}, "90"},
    {"task without score does not count", {{"50", "45"}, {"20", "18"}, {"20", ""}}, "90"},
    {"score below the floor is credited the floor", {{"50", "10"}, {"50", "40"}}, "65", 50},
    {"weight factor", {{"10", "5", 0, 2.0f}, {"10", "10"}}, "67"},
    {"category weighting",
     {{"20", "15", 1}, {"20", "15", 1}, {"10", "9", 2}},
     "81", 0, {0, 60, 40}, {0, 75, 90, 0, 0, 0, 0, 0}},
    {"a half rounds up", {{"200", "179"}}, "90"},
    {"below a half rounds down", {{"100", "89"}, {"100", "98", 0, 0.05f}}, "89"},
    {"no score at all", {{"50", ""}, {"20", ""}}, "", 0, {}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"scores only under empty maxima", {{"", "45"}, {"", "18"}}, ""},
    {"max 0 is bonus and never floored", {{"10", "10"}, {"0", "0"}, {"0", "3"}}, "130", 50},
    {"score above max", {{"10", "15"}}, "150"},
    {"letter or blank score counts as 0", {{"10", "a"}, {"10", " "}, {"10", "9"}}, "30"},
    {"categories without weights give the plain ratio",
     {{"10", "5", 1}, {"10", "10", 3}}, "75", 0, {}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"weight on a category without the student's tasks changes nothing",
     {{"10", "5"}, {"10", "10"}}, "75", 0, {0, 0, 0, 0, 0, 50}},
    {"unweighted category stops counting once another is weighted",
     {{"10", "10", 0}, {"10", "5", 1}}, "50", 0, {0, 100}, {100, 50, 0, 0, 0, 0, 0, 0}},
    {"floor applies before the weight factor", {{"10", "2", 0, 2.0f}, {"10", "10"}}, "67", 50},
    {"only bonus points give no grade yet", {{"0", "5"}}, ""},
    {"above 999 shows 999", {{"1", "999"}}, "999"},
    {"negative score reads as 0", {{"10", "-5"}, {"10", "10"}}, "50"},
    {"negative max reads as 0 and so as bonus", {{"-10", "5"}, {"10", "10"}}, "150"},
    {"category above 7 is category 0",
     {{"10", "5", 200}, {"10", "10", 1}}, "75", 0, {50, 50}, {50, 100, 0, 0, 0, 0, 0, 0}},
    {"task percent rounded half up is not floored",
     {{"3", "2"}}, "67", 67, {100}, {200.0f / 3, 0, 0, 0, 0, 0, 0, 0}},
    {"task percent below the half is floored", {{"3", "1"}}, "34", 34, {100}, {34, 0, 0, 0, 0, 0, 0, 0}},
    {"nonsense weight factor gives no grade", {{"10", "5", 0, std::numeric_limits<float>::quiet_NaN()}}, ""},
};

TEST(FinalGrade, Cases) {
  for (const Case& c : cases) {
    GradeBook book;
    ClearGradeBook(book);
    book.minPercent = c.minPercent;
    int category = 0;
    for (BYTE weight : c.categoryWeights) {
      PutText(book.categories[category].name, "named");
      book.categories[category++].weight = weight;
    }
    int task = 0;
    for (const Task& t : c.tasks) {
      PutText(book.tasks[task].max, t.max);
      PutText(book.students[7].scores[task], t.score);
      book.taskCategory[task] = t.category;
      book.taskWeight[task++] = t.weight;
    }
    // An old grade is put in first, so the cases that expect an empty text prove that it is
    // erased.
    std::strcpy(book.students[7].final, "xyz");
    GradeStudent(book, 7);
    EXPECT_STREQ(book.students[7].final, c.final) << c.what;
    if (c.categoryPercent.size() != 0) {
      int index = 0;
      // The array keeps its values from one call to the next, so the cases that expect zeros also
      // show that nothing is left over from the case before.
      for (float expected : c.categoryPercent) EXPECT_NEAR(CategoryPercent[index++], expected, 1e-3) << c.what;
    }
  }
}

TEST(FinalGrade, OtherStudentsAreLeftAlone) {
  GradeBook book;
  ClearGradeBook(book);
  PutText(book.tasks[0].max, "10");
  PutText(book.students[3].scores[0], "5");
  PutText(book.students[4].scores[0], "10");
  GradeStudent(book, 3);
  EXPECT_STREQ(book.students[3].final, "50");
  EXPECT_STREQ(book.students[4].final, "");
}

}  // namespace
