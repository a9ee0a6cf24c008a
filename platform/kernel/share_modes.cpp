#include "kernel/share_modes.h"

#include <fcntl.h>

namespace kernel {
namespace {

// One bit per marker byte, in the order of the bytes.
enum Marker : unsigned { kReading = 1, kWriting = 2, kDenyingReading = 4, kDenyingWriting = 8 };
constexpr int kMarkerCount = 4;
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

unsigned ConflictingMarkers(const Sharing& sharing) {
  return (sharing.reads ? kDenyingReading : 0u) | (sharing.writes ? kDenyingWriting : 0u) |
         (sharing.deniesReading ? kReading : 0u) | (sharing.deniesWriting ? kWriting : 0u);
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
