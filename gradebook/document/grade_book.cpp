#include "gradebook/document/grade_book.h"

#include <cstring>

GradeBook* Book = nullptr;
BOOL DocumentChanged = FALSE;

void SetDefaultTaskWeights(GradeBook& book) {
  // Indexed: the record is packed, so its floats cannot be bound to references.
  for (int task = 0; task < MAX_TASKS; ++task) book.taskWeight[task] = 1.0f;
}

void ClearGradeBook(GradeBook& book) {
  std::memset(&book, 0, sizeof book);
  SetDefaultTaskWeights(book);
}

int TaskCategoryOf(const GradeBook& book, int task) {
  const int category = book.taskCategory[task];
  return category < MAX_CATEGORIES ? category : 0;
}
