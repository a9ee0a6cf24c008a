// The extra bytes of windows and classes: words and longs at any byte offset the caller gives.
#pragma once

#include <cstring>
#include <vector>

#include "types.h"

namespace user {

template <typename Value>
bool ExtraBytesFit(const std::vector<BYTE>& bytes, int index) {
  return index >= 0 && static_cast<std::size_t>(index) + sizeof(Value) <= bytes.size();
}

// Zero where the value would not fit.
template <typename Value>
Value ReadExtra(const std::vector<BYTE>& bytes, int index) {
  Value value{};
  if (ExtraBytesFit<Value>(bytes, index)) std::memcpy(&value, bytes.data() + index, sizeof value);
  return value;
}

// False, storing nothing, where the value would not fit.
template <typename Value>
bool WriteExtra(std::vector<BYTE>& bytes, int index, Value value) {
  if (!ExtraBytesFit<Value>(bytes, index)) return false;
  std::memcpy(bytes.data() + index, &value, sizeof value);
  return true;
}

}  // namespace user
