#include "kernel/share_modes.h"

#include <fcntl.h>

namespace kernel {
namespace {

// One bit per marker byte, in the order of the bytes. Denying reading has a byte at each end,
// both held by an open that denies reading and either one looked at, so that what the usual
// opens hold and look for lies side by side and one fcntl serves it: a reader that denies
// writing holds reading and denying writing and looks for denying reading and writing; a
// writer holds writing and reading and looks for denying writing and denying reading.
enum Marker : unsigned {
  kDenyingReadingFirst = 1,
  kWriting = 2,
  kReading = 4,
  kDenyingWriting = 8,
  kDenyingReadingLast = 16,
};
constexpr unsigned kDenyingReading = kDenyingReadingFirst | kDenyingReadingLast;
constexpr int kMarkerCount = 5;
constexpr off_t kMarkerBase = off_t{1} << 62;

struct flock MarkerLock(short type, int first, int count) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kMarkerBase + first;
  lock.l_len = count;
  return lock;
}

// Calls `each(first, count)` for every run of adjacent markers in `markers`, so that one fcntl
// serves a run; stops at the first that returns false.
template <typename Each>
bool ForEachRun(unsigned markers, Each each) {
  for (int first = 0; first < kMarkerCount;) {
    if (!(markers >> first & 1)) {
      ++first;
      continue;
    }
    int end = first;
    while (end < kMarkerCount && (markers >> end & 1)) ++end;
    if (!each(first, end - first)) return false;
    first = end;
  }
  return true;
}

bool HeldByOthers(int fd, unsigned markers) {
  return !ForEachRun(markers, [&](int first, int count) {
    struct flock lock = MarkerLock(F_WRLCK, first, count);
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
  });
}

bool Hold(int fd, unsigned markers) {
  return ForEachRun(markers, [&](int first, int count) {
    struct flock lock = MarkerLock(F_RDLCK, first, count);
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
  });
}

// What the open does, and what an open it must not meet does.
unsigned OwnMarkers(const Sharing& sharing) {
  return (sharing.reads ? kReading : 0u) | (sharing.writes ? kWriting : 0u) |
         (sharing.deniesReading ? kDenyingReading : 0u) | (sharing.deniesWriting ? kDenyingWriting : 0u);
}

int RunsOf(unsigned markers) {
  int runs = 0;
  ForEachRun(markers, [&](int, int) { return ++runs > 0; });
  return runs;
}

// Either byte of denying reading tells of it: the one that joins the others' run.
unsigned ConflictingMarkers(const Sharing& sharing) {
  const unsigned others = (sharing.writes ? kDenyingWriting : 0u) | (sharing.deniesReading ? kReading : 0u) |
                          (sharing.deniesWriting ? kWriting : 0u);
  if (!sharing.reads) return others;
  const unsigned first = others | kDenyingReadingFirst;
  const unsigned last = others | kDenyingReadingLast;
  return RunsOf(first) <= RunsOf(last) ? first : last;
}

void Release(int fd, unsigned markers) {
  ForEachRun(markers, [&](int first, int count) {
    struct flock lock = MarkerLock(F_UNLCK, first, count);
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
  });
}

}  // namespace

bool ClaimSharing(int fd, const Sharing& sharing) {
  const unsigned own = OwnMarkers(sharing);
  if (Hold(fd, own) && !HeldByOthers(fd, ConflictingMarkers(sharing))) return true;
  Release(fd, own);
  return false;
}

}  // namespace kernel
