#include "kernel/share_modes.h"

#include <fcntl.h>
#include <sys/file.h>

namespace kernel {
namespace {

enum Marker : off_t { kReading, kWriting, kDenyingReading, kDenyingWriting };
constexpr off_t kMarkerBase = off_t{1} << 62;

struct flock MarkerLock(short type, Marker marker) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kMarkerBase + marker;
  lock.l_len = 1;
  return lock;
}

bool HeldByOthers(int fd, Marker marker) {
  struct flock lock = MarkerLock(F_WRLCK, marker);
  return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool Hold(int fd, Marker marker) {
  struct flock lock = MarkerLock(F_RDLCK, marker);
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool Conflicts(int fd, const Sharing& sharing) {
  return (sharing.reads && HeldByOthers(fd, kDenyingReading)) ||
         (sharing.writes && HeldByOthers(fd, kDenyingWriting)) ||
         (sharing.deniesReading && HeldByOthers(fd, kReading)) ||
         (sharing.deniesWriting && HeldByOthers(fd, kWriting));
}

bool HoldAll(int fd, const Sharing& sharing) {
  return (!sharing.reads || Hold(fd, kReading)) && (!sharing.writes || Hold(fd, kWriting)) &&
         (!sharing.deniesReading || Hold(fd, kDenyingReading)) &&
         (!sharing.deniesWriting || Hold(fd, kDenyingWriting));
}

}  // namespace

bool ClaimSharing(int fd, const Sharing& sharing) {
  if (::flock(fd, LOCK_EX) != 0) return false;
  const bool claimed = !Conflicts(fd, sharing) && HoldAll(fd, sharing);
  ::flock(fd, LOCK_UN);
  return claimed;
}

}  // namespace kernel
