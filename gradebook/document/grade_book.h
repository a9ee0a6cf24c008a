// One class as one fixed block of 12314 bytes. The same bytes are the .mkl file format, so the
// layout below is a file format: every size and offset is checked at compile time.
#pragma once

#include <bit>
#include <cstddef>

#include "win16.h"

constexpr int MAX_TASKS = 50;
constexpr int MAX_STUDENTS = 50;
constexpr int MAX_CATEGORIES = 8;

// Field sizes in bytes; a text's capacity is its size less the NUL.
constexpr int INFO_SIZE = 6;
constexpr int MAX_SIZE = 4;
constexpr int NAME_SIZE = 25;
constexpr int FINAL_SIZE = 4;
constexpr int SCORE_SIZE = 4;
constexpr int CATEGORY_NAME_SIZE = 13;

#pragma pack(push, 1)

struct TaskColumn {
  char info[INFO_SIZE];
  char max[MAX_SIZE];
};

struct StudentRow {
  char name[NAME_SIZE];
  char final[FINAL_SIZE];
  char scores[MAX_TASKS][SCORE_SIZE];
};

struct Category {
  char name[CATEGORY_NAME_SIZE];
  BYTE weight;  // percent; 0 carries no weight
};

struct GradeBook {
  TaskColumn tasks[MAX_TASKS];
  StudentRow students[MAX_STUDENTS];
  Category categories[MAX_CATEGORIES];
  BYTE taskCategory[MAX_TASKS];  // a file may hold any byte here; see TaskCategoryOf
  float taskWeight[MAX_TASKS];
  WORD minPercent;
};

#pragma pack(pop)

constexpr UINT GRADE_BOOK_SIZE = 12314;

static_assert(std::endian::native == std::endian::little,
              "the image is used in place as the little-endian file format");
static_assert(sizeof(float) == 4, "task weights are 32-bit IEEE-754 numbers in the file");
static_assert(sizeof(TaskColumn) == 10);
static_assert(offsetof(TaskColumn, info) == 0);
static_assert(offsetof(TaskColumn, max) == 6);
static_assert(sizeof(StudentRow) == 229);
static_assert(offsetof(StudentRow, name) == 0);
static_assert(offsetof(StudentRow, final) == 25);
static_assert(offsetof(StudentRow, scores) == 29);
static_assert(sizeof(Category) == 14);
static_assert(offsetof(Category, name) == 0);
static_assert(offsetof(Category, weight) == 13);
static_assert(sizeof(GradeBook) == GRADE_BOOK_SIZE);
static_assert(offsetof(GradeBook, tasks) == 0);
static_assert(offsetof(GradeBook, students) == 500);
static_assert(offsetof(GradeBook, categories) == 11950);
static_assert(offsetof(GradeBook, taskCategory) == 12062);
static_assert(offsetof(GradeBook, taskWeight) == 12112);
static_assert(offsetof(GradeBook, minPercent) == 12312);

// The one document of the running program. The main window allocates it at creation and frees
// it at destruction; everyone else works on it in place.
extern GradeBook* Book;

// 1 while the document holds changes that are not saved.
extern BOOL DocumentChanged;

// Every byte 0, then every task weight 1.0.
void ClearGradeBook(GradeBook& book);

// The task weights of a new document, the only part of a cleared document that is not zero.
void SetDefaultTaskWeights(GradeBook& book);

// A loaded file may hold any byte as a task's category; one that names no category counts as
// category 0, so no lookup ever leaves the eight categories.
int TaskCategoryOf(const GradeBook& book, int task);
