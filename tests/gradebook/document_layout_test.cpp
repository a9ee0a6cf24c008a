/*
 * Pins down the byte image of GradeBook: what clearing leaves in it, where its fields lie and in
 * which byte order, and how a stored category out of range is read.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gradebook/document/grade_book.h"

namespace {

const BYTE* Bytes(const GradeBook& book) { return reinterpret_cast<const BYTE*>(&book); }

TEST(DocumentLayout, ClearLeavesOnlyTheTaskWeightsSet) {
  GradeBook book;
  // The filler makes any byte that ClearGradeBook misses show up as 0xA5.
  std::memset(&book, 0xA5, sizeof book);
  ClearGradeBook(book);
  // These are the bytes of 1.0f, low byte first; 50 weights of 4 bytes fill 12112 to 12311.
  const BYTE one[4] = {0x00, 0x00, 0x80, 0x3F};
  for (UINT at = 0; at < GRADE_BOOK_SIZE; ++at) {
    const bool inWeights = at >= 12112 && at < 12312;
    const BYTE expected = inWeights ? one[(at - 12112) % 4] : 0;
    ASSERT_EQ(Bytes(book)[at], expected) << "byte " << at;
  }
}

TEST(DocumentLayout, RecordsSitAtTheirFileOffsets) {
  GradeBook book{};
  // The offsets follow from the record sizes: 50 tasks of 10 bytes end at 500, and 50 students of
  // 229 bytes end at 500 + 11450 = 11950.
  struct Case {
    const void* field;
    std::ptrdiff_t offset;
  } cases[] = {
      {&book.tasks[49].max, 10 * 49 + 6},
      {&book.students[1].name, 500 + 229},
      {&book.students[49].scores[49], 11946},  // the last 4 bytes before the categories
      {&book.categories[7].weight, 11950 + 14 * 7 + 13},
      {&book.taskCategory[49], 12111},
      {&book.taskWeight[49], 12112 + 4 * 49},
      {&book.minPercent, 12312},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<const BYTE*>(c.field) - Bytes(book), c.offset);
}

TEST(DocumentLayout, MinPercentIsLittleEndian) {
  GradeBook book{};
  book.minPercent = 0x0132;
  EXPECT_EQ(Bytes(book)[12312], 0x32);
  EXPECT_EQ(Bytes(book)[12313], 0x01);
}

TEST(DocumentLayout, CategoryOutsideTheEightCountsAsFirst) {
  GradeBook book{};
  const struct {
    BYTE stored;
    int used;
  } cases[] = {{0, 0}, {7, 7}, {8, 0}, {255, 0}};
  for (const auto& c : cases) {
    book.taskCategory[3] = c.stored;
    EXPECT_EQ(TaskCategoryOf(book, 3), c.used) << int{c.stored};
  }
}

}  // namespace
