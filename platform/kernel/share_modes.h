// DOS sharing modes, enforced with open-file-description locks so that they hold between
// processes and between handles of one process alike.
//
// Each open holds shared locks on marker bytes far beyond any file's data: for reading, for
// writing, for denying reading (two bytes, so that the usual opens take one call for what they
// hold and one for what they look for) and for denying writing. An open is refused when
// it would read or write against someone's denial, or deny what someone already does. An open
// first holds its own markers and then looks for those it must not meet, letting go of its
// own when it finds one: of two opens that meet, the later to look always sees the other, so
// they cannot pass each other (two that look at the same moment may both be refused, as
// if each had come second). Compatibility mode shares like deny-none.
#pragma once

namespace kernel {

struct Sharing {
  bool reads = false;
  bool writes = false;
  bool deniesReading = false;
  bool deniesWriting = false;
};

// `fd` must be open for reading. False for a sharing violation.
bool ClaimSharing(int fd, const Sharing& sharing);

}  // namespace kernel
