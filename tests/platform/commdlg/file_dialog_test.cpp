#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_dialog_fixture.h"

namespace commdlg_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace commdlg;

TEST_F(FileDialogs, AUserFindsAClassInTheHomeFolderAndTheKernelOpensIt) {
  WriteHostFile("algebra.mkl", "grades");
  WriteHostFile("Biology 2024.mkl");
  WriteHostFile("notes.txt");
  MakeHostDirectory("classes");
  Ask(false, OFN_CREATEPROMPT);
  Start();
  ASSERT_NE(Dialog(), HWND{});
  EXPECT_EQ(Text(kDirectoryText), "h:\\");
  EXPECT_THAT(ListItems(kFileList), ElementsAre("algebra.mkl", "biolog~1.mkl"));
  EXPECT_THAT(ListItems(kDirectoryList), ElementsAre("h:\\", "  classes"));
  EXPECT_THAT(ComboItems(kFileTypeBox), ElementsAre("Markolet Files (*.MKL)", "All Files (*.*)"));
  EXPECT_THAT(ComboItems(kDriveBox), ::testing::Contains("h: " + Home().string()));
  EXPECT_EQ(Text(kFileNameEdit), "*.mkl");

  Enter("algebra");
  ASSERT_TRUE(Driver().Finished());
  const FileRequest& request = Request();
  EXPECT_EQ(request.result, TRUE);
  EXPECT_EQ(request.error, 0u);
  EXPECT_STREQ(request.file, "h:\\algebra.mkl");
  EXPECT_STREQ(request.title, "algebra.mkl");
  EXPECT_EQ(request.ofn.nFileOffset, 3);
  EXPECT_EQ(request.ofn.nFileExtension, 11);
  EXPECT_EQ(request.ofn.nFilterIndex, 1u);

  const HFILE file = _lopen(request.file, OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  char bytes[16] = "";
  EXPECT_EQ(_lread(file, bytes, sizeof bytes), 6u);
  EXPECT_STREQ(bytes, "grades");
  _lclose(file);
}

}  // namespace
}  // namespace commdlg_test
