/*
 * Checks the three results of GetFileTitle: 0 with the title copied, a negative number for an
 * invalid name, and the size needed when the buffer is too small.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commdlg/commdlg.h"

namespace {

TEST(FileTitle, NameWithExtensionWithoutTheDirectory) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"C:\\MARKOLET\\CLASS5A.MKL", "CLASS5A.MKL"}, {"class5a.mkl", "class5a.mkl"},
      {"A:README", "README"},                     {"D:/dir/ALGEBR~1.MKL", "ALGEBR~1.MKL"},
  };
  for (const auto& c : cases) {
    char title[14];
    EXPECT_EQ(GetFileTitle(c.path, title, sizeof title), 0) << c.path;
    EXPECT_STREQ(title, c.title);
  }
}

TEST(FileTitle, InvalidNamesGiveANegativeResult) {
  // In order: two paths without a name, an empty one, a wildcard, a base name over eight
  // characters, and a space.
  for (const char* path : {"C:\\DIR\\", "C:", "", "C:\\*.MKL", "C:\\TOOLONGNAME.MKL", "C:\\A B.MKL"}) {
    char title[14] = "unchanged";
    EXPECT_LT(GetFileTitle(path, title, sizeof title), 0) << path;
    EXPECT_STREQ(title, "unchanged");
  }
}

TEST(FileTitle, SmallBufferGetsTheSizeNeededAndNothingWritten) {
  char title[8];
  std::memset(title, '#', sizeof title);
  // CLASS5A.MKL has 11 characters and needs 12 with the terminator, so 11 is one short.
  EXPECT_EQ(GetFileTitle("C:\\CLASS5A.MKL", title, 11), 12);
  EXPECT_EQ(GetFileTitle("C:\\CLASS5A.MKL", title, 0), 12);
  EXPECT_EQ(title[0], '#');
  EXPECT_EQ(GetFileTitle("C:\\AB.C", title, 5), 0);
  EXPECT_STREQ(title, "AB.C");
}

}  // namespace
