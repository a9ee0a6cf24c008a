// File contents for tests of saving, shared with the save loop program.
#pragma once

#include <cstddef>
#include <vector>

using Bytes = std::vector<unsigned char>;

// A pattern that differs at every byte and from seed to seed, so that a shifted, partial or
// mixed copy shows.
inline Bytes Pattern(std::size_t size, int seed) {
  Bytes bytes(size);
  for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<unsigned char>((at * 7 + seed * 13) % 251);
  return bytes;
}
