#include "gradebook/calculation/final_grade.h"

#include <cstdio>

#include "gradebook/document/cell_text.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"

float CategoryPercent[MAX_CATEGORIES];

namespace {

// The largest grade the three digits of StudentRow.final can show; a higher one (scores far
// above their maximum, bonus tasks) is shown as this, so the teacher sees it stands out.
constexpr float LARGEST_FINAL = 999.0f;

// The whole percent of a task, rounded half up like the final grade itself, so that a score
// that shows as 50 % against a 50 % floor is not floored.
DWORD WholePercent(DWORD score, DWORD max) {
  const DWORD scaled = 100 * score;
  DWORD percent = scaled / max;
  if (2 * (scaled % max) >= max) ++percent;
  return percent;
}

// Cells are meant to hold 0..999; a minus sign the editor let through reads as 0 points, as
// any other text that is not a count of points does.
int CellPoints(const char* field, int size) {
  const int value = CellNumber(field, size);
  return value < 0 ? 0 : value;
}

void WriteFinal(StudentRow& row, float result) {
  // A NaN (only a file with nonsense task weights can cause one) gives no grade at all rather
  // than an arbitrary number; a negative result (negative weights, same source) shows as 0.
  if (result != result) {
    row.final[0] = '\0';
    return;
  }
  if (result < 0.0f) result = 0.0f;
  if (result > LARGEST_FINAL) result = LARGEST_FINAL;
  const int final = static_cast<int>(static_cast<float>(result + 0.5f));
  std::snprintf(row.final, sizeof row.final, "%d", final);
}

}  // namespace

void GradeStudent(GradeBook& book, int student) {
  StudentRow& row = book.students[student];
  float possiblePoints[MAX_CATEGORIES] = {};
  float earnedPoints[MAX_CATEGORIES] = {};
  for (float& percent : CategoryPercent) percent = 0.0f;
  bool nothingCounts = true;

  for (int task = 0; task < MAX_TASKS; ++task) {
    const TaskColumn& column = book.tasks[task];
    if (CellTextLength(row.scores[task]) == 0 || CellTextLength(column.max) == 0) continue;
    nothingCounts = false;
    const int score = CellPoints(row.scores[task], SCORE_SIZE);
    const int max = CellPoints(column.max, MAX_SIZE);
    const int category = TaskCategoryOf(book, task);
    const float weight = book.taskWeight[task];
    possiblePoints[category] = static_cast<float>(possiblePoints[category] + static_cast<double>(max) * weight);
    float credited = static_cast<float>(score);
    if (max != 0 && WholePercent(static_cast<DWORD>(score), static_cast<DWORD>(max)) < book.minPercent)
      credited = static_cast<float>(book.minPercent / 100.0 * max);
    earnedPoints[category] = static_cast<float>(earnedPoints[category] + double{weight} * credited);
  }

  if (nothingCounts) {
    row.final[0] = '\0';
    return;
  }

  WORD weightSum = 0;
  for (int category = 0; category < MAX_CATEGORIES; ++category)
    if (possiblePoints[category] != 0.0f) weightSum = static_cast<WORD>(weightSum + book.categories[category].weight);

  float result;
  if (weightSum == 0) {
    float possible = 0.0f;
    float earned = 0.0f;
    for (int category = 0; category < MAX_CATEGORIES; ++category) {
      possible += possiblePoints[category];
      earned += earnedPoints[category];
    }
    // Every counted task is worth nothing (bonus tasks of max 0 alone): there is no base for
    // a percentage, and a 0 would read as a failing grade, so the student gets no grade yet.
    if (possible == 0.0f) {
      row.final[0] = '\0';
      return;
    }
    result = static_cast<float>(double{earned} / possible * 100.0);
  } else {
    float accumulated = 0.0f;
    for (int category = 0; category < MAX_CATEGORIES; ++category) {
      if (possiblePoints[category] == 0.0f) continue;
      CategoryPercent[category] =
          static_cast<float>(double{earnedPoints[category]} / possiblePoints[category] * 100.0);
      const BYTE categoryWeight = book.categories[category].weight;
      if (categoryWeight != 0)
        accumulated = static_cast<float>(accumulated + static_cast<double>(categoryWeight) * CategoryPercent[category]);
    }
    result = static_cast<float>(double{accumulated} / weightSum);
  }
  WriteFinal(row, result);
}

void CalculateFinalGrade(int student) {
  GradeStudent(*Book, student);
  // Invalidated whether or not the row is visible: a hidden row's rectangle lies outside the
  // student rows, so it draws nothing new.
  RECT cell;
  cell.left = TaskAreaLeft - FinalColumnWidth;
  cell.right = TaskAreaLeft - 3;
  cell.top = (student - FirstVisibleStudent) * RowHeight + StudentAreaTop;
  cell.bottom = cell.top + LineHeight;
  InvalidateRect(MainWindow, &cell, TRUE);
}

void RecalculateAll() {
  for (int student = 0; student < MAX_STUDENTS; ++student) CalculateFinalGrade(student);
}
