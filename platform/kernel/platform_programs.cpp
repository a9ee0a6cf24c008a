/*
 * Recognises the platform's programs by a note in their ELF file, and starts host programs as
 * separate processes. PlatformProgramFromDos completes a DOS name, maps it to a host path and asks
 * IsPlatformProgram, which hands each note segment it can read to HoldsProgramNote.
 * StartHostProgram does not repeat that check, so it belongs before the start.
 */
#include "kernel/platform_programs.h"

#include <elf.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "kernel/dos_path_resolver.h"
#include "text/conversion.h"

extern char** environ;

namespace kernel {
namespace {

// The note process/main.cpp puts into every program: owner "win16", type 1, no descriptor.
constexpr char kNoteOwner[] = "win16";
constexpr Elf64_Word kProgramNoteType = 1;
// More notes than any executable carries; a larger segment is no program of ours.
constexpr Elf64_Xword kLargestNoteSegment = 1 << 16;

// Record is filled byte by byte, so it must be a plain fixed-layout struct; a short read gives
// false.
template <class Record>
bool ReadAt(std::ifstream& in, std::uint64_t offset, Record& record) {
  in.seekg(static_cast<std::streamoff>(offset));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&record), sizeof record));
}

bool HoldsProgramNote(const std::vector<char>& notes) {
  std::size_t at = 0;
  // Names and descriptors are padded to four bytes: the 6 bytes of the owner, terminator included,
  // take up 8.
  const auto aligned = [](std::size_t size) { return (size + 3) & ~std::size_t{3}; };
  while (notes.size() - at >= sizeof(Elf64_Nhdr)) {
    Elf64_Nhdr header;
    std::memcpy(&header, notes.data() + at, sizeof header);
    at += sizeof header;
    const std::size_t name = aligned(header.n_namesz);
    const std::size_t descriptor = aligned(header.n_descsz);
    // The loop condition keeps at within the buffer, and name is tested first, so neither
    // subtraction can wrap below zero.
    if (name > notes.size() - at || descriptor > notes.size() - at - name) return false;
    if (header.n_type == kProgramNoteType && header.n_namesz == sizeof kNoteOwner &&
        std::memcmp(notes.data() + at, kNoteOwner, sizeof kNoteOwner) == 0)
      return true;
    at += name + descriptor;
  }
  return false;
}

}  // namespace

CommandLineParts SplitCommandLine(std::string_view commandLine) {
  const auto start = commandLine.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  commandLine.remove_prefix(start);
  const auto end = commandLine.find(' ');
  if (end == std::string_view::npos) return {std::string(commandLine), {}};
  // Just one blank is dropped: "A.EXE  B" gives the arguments " B".
  return {std::string(commandLine.substr(0, end)), std::string(commandLine.substr(end + 1))};
}

bool IsPlatformProgram(const std::filesystem::path& hostFile) {
  std::error_code error;
  const auto status = std::filesystem::status(hostFile, error);
  if (error || !std::filesystem::is_regular_file(status) ||
      (status.permissions() & std::filesystem::perms::owner_exec) == std::filesystem::perms::none)
    return false;
  std::ifstream in(hostFile, std::ios::binary);
  Elf64_Ehdr header;
  // The entry size must match because the loop below steps through the table by sizeof segment.
  if (!ReadAt(in, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
    return false;
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    if (!ReadAt(in, header.e_phoff + std::uint64_t{i} * sizeof segment, segment)) return false;
    if (segment.p_type != PT_NOTE || segment.p_filesz > kLargestNoteSegment) continue;
    std::vector<char> notes(segment.p_filesz);
    in.seekg(static_cast<std::streamoff>(segment.p_offset));
    if (in.read(notes.data(), static_cast<std::streamsize>(notes.size())) && HoldsProgramNote(notes)) return true;
    // A read past the file's end leaves the stream failed, and without clearing it the next header
    // could not be read.
    in.clear();
  }
  return false;
}

std::string WindowClassOfProgram(const std::filesystem::path& hostFile) {
  std::string name = hostFile.stem().string();
  for (char& c : name) {
    // Only ASCII letters change, independent of the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

std::string WindowClassOfProgram(const std::filesystem::path& hostFile, const std::string& platformProgram) {
  return WindowClassOfProgram(platformProgram.empty() ? hostFile : std::filesystem::path(platformProgram));
}

std::string ProgramFilePath(std::string dosPath) {
  const auto name = dosPath.find_last_of("\\/:");
  // The search starts after the last separator, so a dot in a folder does not count: C:\A.B\PROG
  // becomes C:\A.B\PROG.EXE. A name ending in a dot stays as it is.
  if (dosPath.find('.', name == std::string::npos ? 0 : name + 1) == std::string::npos) dosPath += ".EXE";
  return dosPath;
}

std::optional<std::filesystem::path> PlatformProgramFromDos(const std::string& dosPath) {
  const auto hostPath = HostPathFromDos(ProgramFilePath(dosPath));
  if (!hostPath || !IsPlatformProgram(*hostPath)) return std::nullopt;
  return std::filesystem::path(*hostPath);
}

std::vector<std::string> CommandLineArguments(const std::string& commandLine) {
  if (commandLine.empty()) return {};
  // The whole line travels as a single argument, so its blanks and quotes arrive unsplit.
  return {"--command-line", text::Utf8FromAnsi(commandLine)};
}

bool StartHostProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingDirectory) {
  // argv borrows the strings of program and arguments, which must stay unchanged until posix_spawn
  // returns.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The directory changes in the child alone; the caller's stays as it was.
  posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) return false;
  // The started program runs on its own; someone must still collect its end.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace kernel
