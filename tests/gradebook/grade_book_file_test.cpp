#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "kernel/disk_faults.h"
#include "kernel/drives.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<BYTE>;

class GradeBookFile : public testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("gradebook_file_" + std::to_string(::getpid()));
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    kernel::MapDrive('D', directory_);
  }
  void TearDown() override {
    kernel::ClearDiskFaults();
    fs::remove_all(directory_);
  }

  fs::path Host(const char* name) const { return directory_ / name; }

  void Put(const char* name, const Bytes& bytes) const {
    std::ofstream out(Host(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  Bytes Get(const char* name) const {
    std::ifstream in(Host(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  // Only the document itself is left in the directory after a save, whatever its outcome.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path directory_;
};

// A pattern that differs at every byte, so that a shifted or partial copy shows.
Bytes Pattern(std::size_t size, int seed) {
  Bytes bytes(size);
  for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<BYTE>((at * 7 + seed) % 251);
  return bytes;
}

const BYTE* Image(const GradeBook& book) { return reinterpret_cast<const BYTE*>(&book); }

TEST_F(GradeBookFile, LoadsFilesUpToTheImageSize) {
  const struct {
    std::size_t size;
    int loaded;
  } cases[] = {{0, 1}, {12112, 1}, {GRADE_BOOK_SIZE, 1}, {GRADE_BOOK_SIZE + 1, 0}};
  for (const auto& c : cases) {
    const Bytes file = Pattern(c.size, 3);
    Put("CLASS.MKL", file);
    GradeBook book;
    ClearGradeBook(book);
    GradeBook cleared = book;
    EXPECT_EQ(ReadGradeBookFile(&book, GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), c.loaded) << c.size;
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
  EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
}

TEST_F(GradeBookFile, SaveOverALongerFileLeavesExactlyTheImage) {
  Put("CLASS.MKL", Pattern(20000, 1));
  const Bytes image = Pattern(GRADE_BOOK_SIZE, 2);
  ASSERT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 1);
  EXPECT_EQ(Get("CLASS.MKL"), image);
  EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
}

TEST_F(GradeBookFile, FailedWriteKeepsTheOldFile) {
  using Fault = void (*)();
  const Fault faults[] = {[] { kernel::SimulateDiskFull(5000); }, [] { kernel::SimulateWriteFault(); }};
  for (Fault fault : faults) {
    const Bytes old = Pattern(GRADE_BOOK_SIZE, 5);
    Put("CLASS.MKL", old);
    fault();
    const Bytes image = Pattern(GRADE_BOOK_SIZE, 6);
    EXPECT_EQ(WriteGradeBookFile(image.data(), GRADE_BOOK_SIZE, "D:\\CLASS.MKL"), 0);
    kernel::ClearDiskFaults();
    EXPECT_EQ(Get("CLASS.MKL"), old);
    EXPECT_EQ(Files(), std::vector<std::string>{"CLASS.MKL"});
  }
}

TEST_F(GradeBookFile, FileHeldByAnotherHandleIsNotWritten) {
  const Bytes old = Pattern(GRADE_BOOK_SIZE, 5);
  Put("CLASS.MKL", old);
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
  EXPECT_TRUE(Files().empty());
}

}  // namespace
