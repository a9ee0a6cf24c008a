/*
 * Checks the sample class file against the grading code: its stored final grades must equal
 * freshly calculated ones, and it must contain weighted categories and a task weight factor.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/grade_book.h"

namespace {

GradeBook LoadSample() {
  GradeBook book{};
  std::ifstream in(WIN16_SOURCE_DIR "/samples/algebra.mkl", std::ios::binary);
  // The file's bytes land directly on the struct, so both must have the same layout. If the file
  // cannot be opened, the book stays zeroed and the count check fails.
  in.read(reinterpret_cast<char*>(&book), sizeof book);
  EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(GRADE_BOOK_SIZE));
  return book;
}

// The sample is made by a script; its stored grades must be the program's own.
TEST(SampleClass, StoredGradesAreTheCalculatedOnes) {
  const GradeBook stored = LoadSample();
  GradeBook recalculated = stored;
  for (int student = 0; student < MAX_STUDENTS; ++student) {
    GradeStudent(recalculated, student);
    EXPECT_STREQ(recalculated.students[student].final, stored.students[student].final) << student;
  }
  // Without this, empty grades on both sides could satisfy the comparison.
  EXPECT_STRNE(stored.students[0].final, "");
}

TEST(SampleClass, ShowsWeightedCategoriesAndAWeightFactor) {
  const GradeBook book = LoadSample();
  int weighted = 0;
  for (const Category& category : book.categories) weighted += category.name[0] && category.weight;
  EXPECT_GE(weighted, 2);
  int factors = 0;
  for (int task = 0; task < MAX_TASKS; ++task) factors += book.taskWeight[task] != 1.0f;
  EXPECT_GE(factors, 1);
}

}  // namespace
