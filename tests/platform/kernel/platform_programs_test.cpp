#include <elf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "dos_call.h"
#include "kernel/platform_programs.h"
#include "kernel/programs.h"
#include "temporary_drives.h"

namespace {

namespace fs = std::filesystem;

// The bytes of a 64-bit executable's header with one note segment holding `notes`.
std::string ExecutableWithNotes(const std::string& notes, Elf64_Word segmentType = PT_NOTE) {
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = ELFCLASS64;
  header.e_phoff = sizeof header;
  header.e_phentsize = sizeof(Elf64_Phdr);
  header.e_phnum = 1;
  Elf64_Phdr segment{};
  segment.p_type = segmentType;
  segment.p_offset = sizeof header + sizeof segment;
  segment.p_filesz = notes.size();
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(&segment), sizeof segment);
  return bytes + notes;
}

std::string Note(const std::string& owner, Elf64_Word type, std::size_t descriptorSize = 0) {
  Elf64_Nhdr header{static_cast<Elf64_Word>(owner.size() + 1), static_cast<Elf64_Word>(descriptorSize), type};
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes += owner;
  bytes.append(((owner.size() + 1 + 3) & ~std::size_t{3}) - owner.size(), '\0');
  return bytes + std::string((descriptorSize + 3) & ~std::size_t{3}, 'd');
}

class PlatformPrograms : public TemporaryDrives {
 protected:
  fs::path Executable(const std::string& name, const std::string& bytes) {
    const fs::path file = Root() / "data/win16/c/APP" / name;
    WriteHostFile(file, bytes);
    fs::permissions(file, fs::perms::owner_all);
    return file;
  }

  // The test program that writes down how it was started, installed as C:\APP\STARTED.EXE, with
  // `dosDirectory` the current directory of drive C:, which is the current drive.
  void InstallStartedProgram(const char* dosDirectory) {
    const fs::path installed = Root() / "data/win16/c/APP/STARTED.EXE";
    fs::create_directories(installed.parent_path());
    fs::copy_file(STARTED_PROGRAM, installed);
    ::setenv("WIN16_BACKEND", "headless", 1);
    ASSERT_EQ(DosResultOf(CallDos(0x3B00, dosDirectory)), 0);
    DosRegisters drive;
    drive.ax = 0x0E00;
    drive.dx = 'C' - 'A';
    DOS3Call(&drive);
  }

  // What the started program wrote into `file`, once it has written `expected` or ten seconds
  // have passed (the program runs as a process of its own).
  static std::string WaitForHostFile(const fs::path& file, const std::string& expected) {
    for (int waited = 0; waited < 200 && ReadHostFile(file) != expected; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return ReadHostFile(file);
  }
};

TEST_F(PlatformPrograms, OnlyAnExecutableWithTheNoteIsOne) {
  const std::string programNote = Note("win16", 1);
  struct Case {
    const char* what;
    std::string bytes;
    bool program;
  } cases[] = {
      {"the note alone", ExecutableWithNotes(programNote), true},
      {"the note after another", ExecutableWithNotes(Note("GNU", 3, 20) + programNote), true},
      {"another type", ExecutableWithNotes(Note("win16", 2)), false},
      {"another owner", ExecutableWithNotes(Note("win17", 1)), false},
      {"the note outside a note segment", ExecutableWithNotes(programNote, PT_LOAD), false},
      {"a note running past its segment", ExecutableWithNotes(Note("GNU", 3, 20).substr(0, 24) + programNote), false},
      {"a cut segment", ExecutableWithNotes(programNote).substr(0, sizeof(Elf64_Ehdr) + sizeof(Elf64_Phdr) + 8), false},
      {"a cut header", ExecutableWithNotes(programNote).substr(0, 20), false},
      {"a script", "#!/bin/sh\necho win16\n", false},
      {"an empty file", "", false},
  };
  for (const Case& test : cases) EXPECT_EQ(kernel::IsPlatformProgram(Executable("P.EXE", test.bytes)), test.program) << test.what;

  const fs::path withoutExecuteBit = Executable("Q.EXE", ExecutableWithNotes(programNote));
  fs::permissions(withoutExecuteBit, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(kernel::IsPlatformProgram(withoutExecuteBit));
  EXPECT_FALSE(kernel::IsPlatformProgram(Root() / "data/win16/c/APP"));
  EXPECT_TRUE(kernel::IsPlatformProgram(STARTED_PROGRAM));
  EXPECT_FALSE(kernel::IsPlatformProgram("/bin/sh"));
}

TEST_F(PlatformPrograms, AreNamedByTheirDosPathWithOrWithoutTheExtension) {
  const fs::path program = Executable("P.EXE", ExecutableWithNotes(Note("win16", 1)));
  Executable("S.EXE", "#!/bin/sh\n");
  EXPECT_EQ(kernel::PlatformProgramFromDos("C:\\APP\\P.EXE"), program);
  EXPECT_EQ(kernel::PlatformProgramFromDos("c:\\app\\p"), program);
  EXPECT_EQ(kernel::PlatformProgramFromDos("C:\\APP\\S.EXE"), std::nullopt);
  EXPECT_EQ(kernel::PlatformProgramFromDos("C:\\APP\\NONE.EXE"), std::nullopt);
  EXPECT_EQ(kernel::ProgramFilePath("C:\\V1.0\\PROG"), "C:\\V1.0\\PROG.EXE");
  EXPECT_EQ(kernel::ProgramFilePath("PROG.COM"), "PROG.COM");
}

// An installed program started by WinExec gets the rest of the command line as it is, in the
// caller's current directory.
TEST_F(PlatformPrograms, WinExecStartsAnInstalledOneWithItsCommandLine) {
  fs::create_directories(Root() / "data/win16/c/WORK");
  InstallStartedProgram("C:\\WORK");

  const std::string arguments = "CLASS.MKL \"two  words\" C:\\WORK\\\xE9L\xC8VE.MKL $(true) %1";
  EXPECT_GE(WinExec(("C:\\APP\\STARTED " + arguments).c_str(), 1 /* SW_SHOWNORMAL */), 32u);
  EXPECT_EQ(WaitForHostFile(Root() / "data/win16/c/WORK/STARTED.TXT", arguments), arguments);
}

// The show state WinExec is given reaches the started program's WinMain; one that is no show
// state starts it as usual.
TEST_F(PlatformPrograms, WinExecGivesAnInstalledOneItsShowState) {
  InstallStartedProgram("C:\\APP");
  // Each case's value differs from the one before, so the wait sees each start's own.
  for (const auto& [show, given] : {std::pair{7u, "7"}, {3u, "3"}, {0u, "0"}, {40u, "1"}}) {
    EXPECT_GE(WinExec("C:\\APP\\STARTED", show), 32u);
    EXPECT_EQ(WaitForHostFile(Root() / "data/win16/c/APP/SHOWN.TXT", given), given) << show;
  }
}

TEST_F(PlatformPrograms, WinExecStartsNoOtherHostFile) {
  Executable("S.EXE", "#!/bin/sh\ntouch STARTED.TXT\n");
  EXPECT_EQ(WinExec("C:\\APP\\S.EXE", 1), 11u);
  EXPECT_EQ(WinExec("C:\\APP\\NONE.EXE", 1), 2u);
  EXPECT_EQ(WinExec("Q:\\APP.EXE", 1), 2u);
}

}  // namespace
