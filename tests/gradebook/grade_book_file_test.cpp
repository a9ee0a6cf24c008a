/*
 * Checks loading and saving of the grade book file on the mapped drive D:. Loading must take files
 * up to the image size and leave the rest of the book as it was; saving must either replace the
 * whole file or, when a step fails, keep the old content and leave no side file. The failures come
 * from simulated disk faults, a sharing lock, the read-only attribute and a missing directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "document_files.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "kernel/disk_faults.h"

namespace {

using GradeBookFile = DocumentFiles;

const BYTE* Image(const GradeBook& book) { return reinterpret_cast<const BYTE*>(&book); }

TEST_F(GradeBookFile, LoadsFilesUpToTheImageSize) {
  const struct {
    std::size_t size;
    // A file of 12112 bytes ends just before the task weights, so the book keeps the weights of 1
    // that ClearGradeBook set. One byte more than the image is refused.
    int loaded;
  } cases[] = {{0, 1}, {12112, 1}, {GRADE_BOOK_SIZE, 1}, {GRADE_BOOK_SIZE + 1, 0}};
  for (const auto& c : cases) {
    const Bytes file = Pattern(c.size, 3);
    Put("CLASS.MKL", file);
    GradeBook book;
    ClearGradeBook(book);
    GradeBook cleared = book;
    EXPECT_EQ(ReadGradeBookFile(&book, GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), c.loaded) << c.size;
    // For a refused file nothing is covered, so the whole book must still equal the cleared one.
    const std::size_t covered = c.loaded ? c.size : 0;
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(covered), Image(book))) << c.size;
    EXPECT_EQ(std::memcmp(Image(book) + covered, Image(cleared) + covered, GRADE_BOOK_SIZE - covered), 0) << c.size;
  }
}

TEST_F(GradeBookFile, MissingFileIsNotLoaded) {
  GradeBook book;
  ClearGradeBook(book);
  EXPECT_EQ(ReadGradeBookFile(&book, GRADE_BOOK_SIZE, "D:\\NONE.MKL"), 0);
}

TEST_F(GradeBookFile, SaveAndLoadGiveBackEveryByte) {
  const Bytes image = Pattern(GRADE_BOOK_SIZE, 11);
  ASSERT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 1);
  EXPECT_EQ(Get("CLASS.MKL"), image);
  GradeBook book;
  ClearGradeBook(book);
  ASSERT_EQ(ReadGradeBookFile(&book, GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 1);
  EXPECT_EQ(std::memcmp(Image(book), image.data(), GRADE_BOOK_SIZE), 0);
  // The listing shows that the save left no side file next to the document.
  EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
}

TEST_F(GradeBookFile, SaveOverALongerFileLeavesExactlyTheImage) {
  Put("CLASS.MKL", Pattern(20000, 1));
  const Bytes image = Pattern(GRADE_BOOK_SIZE, 2);
  ASSERT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 1);
  EXPECT_EQ(Get("CLASS.MKL"), image);
  EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
}

using Fault = void (*)();
// A full disk and a failing write, flush or rename, each at its own step of the save.
const Fault kSaveFaults[] = {[] { kernel::SimulateDiskFull(5000); }, [] { kernel::SimulateWriteFault(); },
                             [] { kernel::SimulateFlushFault(); }, [] { kernel::SimulateRenameFault(); }};

TEST_F(GradeBookFile, FailedWriteKeepsTheOldFile) {
  for (Fault fault : kSaveFaults) {
    const Bytes old = Pattern(GRADE_BOOK_SIZE, 5);
    Put("CLASS.MKL", old);
    // The fault is set only after the old file is in place, and cleared again before the next
    // round starts.
    fault();
    // The old and new patterns must differ, or a file that was overwritten would pass for one that
    // was kept.
    const Bytes image = Pattern(GRADE_BOOK_SIZE, 6);
    EXPECT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 0);
    kernel::ClearDiskFaults();
    EXPECT_EQ(Get("CLASS.MKL"), old);
    EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
  }
}

TEST_F(GradeBookFile, FailedFirstSaveLeavesNoFile) {
  for (Fault fault : kSaveFaults) {
    fault();
    const Bytes image = Pattern(GRADE_BOOK_SIZE, 6);
    EXPECT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 0);
    kernel::ClearDiskFaults();
    EXPECT_EQ(Files(), std::vector<std::string>{});
  }
}

TEST_F(GradeBookFile, FileHeldByAnotherHandleIsNotWritten) {
  const Bytes old = Pattern(GRADE_BOOK_SIZE, 5);
  Put("CLASS.MKL", old);
  // While this handle is open, its share mode denies writing to everyone else, so the save has to
  // fail.
  const HFILE holder = _lopen("D:\\CLASS.MKL", OF_READ | OF_SHARE_DENY_WRITE);
  ASSERT_NE(holder, HFILE_ERROR);
  const Bytes image = Pattern(GRADE_BOOK_SIZE, 6);
  EXPECT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 0);
  _lclose(holder);
  EXPECT_EQ(Get("CLASS.MKL"), old);
}

TEST_F(GradeBookFile, ReadOnlyFileIsNotWritten) {
  const Bytes old = Pattern(GRADE_BOOK_SIZE, 5);
  Put("CLASS.MKL", old);
  DosRegisters registers;
  registers.setAh(DOS_FILE_ATTRIBUTES);
  // With 1 in AL the call sets the attributes from CX; with 0 it would read them. Carry reports a
  // failure.
  registers.setAl(1);
  registers.cx = DOS_ATTR_READONLY;
  registers.dsdx = const_cast<char*>("D:\\CLASS.MKL");
  DOS3Call(&registers);
  ASSERT_FALSE(registers.carry);
  const Bytes image = Pattern(GRADE_BOOK_SIZE, 6);
  EXPECT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 0);
  EXPECT_EQ(Get("CLASS.MKL"), old);
}

TEST_F(GradeBookFile, FileThatCannotBeCreatedIsNotWritten) {
  const Bytes image = Pattern(GRADE_BOOK_SIZE, 6);
  EXPECT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\NODIR\\CLASS.MKL"), 0);
  // The listing includes directories, so this also shows that the save did not create NODIR.
  EXPECT_TRUE(Files().empty());
}

}  // namespace
