// Saves a grade book file again and again, for tests that stop it at random moments or run two
// at once: save_loop DIRECTORY DRIVE_C NAME SEED COUNT maps DIRECTORY to D: and DRIVE_C to C:
// (where a rewrite in place keeps its copy) and saves D:\NAME COUNT times (0: until killed),
// images of seeds SEED and SEED + 1 in turn. Prints the number of saves that succeeded.
#include <cstdio>
#include <cstdlib>

#include "gradebook/byte_patterns.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "kernel/drives.h"
#include "process/platform.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: save_loop DIRECTORY DRIVE_C NAME SEED COUNT\n");
    return 2;
  }
  host::Platform platform;
  kernel::MapDrive('D', argv[1]);
  kernel::MapDrive('C', argv[2]);
  const std::string path = std::string("D:\\") + argv[3];
  const int seed = std::atoi(argv[4]);
  const long count = std::atol(argv[5]);
  const Bytes images[] = {Pattern(GRADE_BOOK_SIZE, seed), Pattern(GRADE_BOOK_SIZE, seed + 1)};
  long saved = 0;
  for (long round = 0; count == 0 || round < count; ++round) {
    saved += WriteGradeBookFile(images[round % 2].data(), GRADE_BOOK_SIZE, path.c_str());
  }
  std::printf("%ld\n", saved);
  return 0;
}
