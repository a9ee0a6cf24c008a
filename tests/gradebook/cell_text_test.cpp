/*
 * Checks how a fixed-size cell field is read as text and as a number: up to the first NUL or,
 * without one, up to the last byte but one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gradebook/document/cell_text.h"

namespace {

struct NumberCase {
  const char* text;
  int value;
};

TEST(CellText, ReadsNumbersLeniently) {
  const NumberCase cases[] = {
      {"", 0},     {"42", 42},  {"  7", 7},  {"-5", -5}, {"+12", 12},
      {"12a", 12}, {"x12", 0},  {" ", 0},    {"\t9", 9}, {"- 3", 0},
  };
  for (const NumberCase& c : cases) {
    char field[6] = {};
    // The last byte is left out of the copy and stays zero, so the field has its NUL.
    std::strncpy(field, c.text, sizeof field - 1);
    EXPECT_EQ(CellNumber(field), c.value) << '"' << c.text << '"';
  }
}

TEST(CellText, TextWithoutNulIsCutAtTheFieldEnd) {
  const char field[4] = {'9', '9', '9', '9'};
  EXPECT_EQ(CellTextLength(field), 3);
  EXPECT_EQ(CellNumber(field), 999);
  char copy[4];
  CopyCellText(copy, field, sizeof field);
  EXPECT_STREQ(copy, "999");
}

TEST(CellText, BytesBehindTheNulAreIgnored) {
  const char field[6] = {'a', 'b', '\0', 'z', 'z', 'z'};
  EXPECT_EQ(CellTextLength(field), 2);
}

TEST(CellText, LongRunOfDigitsDoesNotOverflow) {
  char field[25];
  std::memset(field, '9', sizeof field);
  // The value would not fit an int, so only a large positive result is asked for, not a certain
  // number.
  EXPECT_GT(CellNumber(field), 999);
}

}  // namespace
