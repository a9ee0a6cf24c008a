// The state of keys and mouse buttons. Windows keeps two: the asynchronous state (what the
// hardware did last) and the synchronous one (as of the input message the program retrieved
// last), which GetKeyState reports, so that a program reading Shift while it handles a key
// sees Shift as it was when that key went down, however many events are queued behind it.
#pragma once

#include <array>

#include "backend/backend.h"
#include "types.h"

namespace user {

struct InputChange {
  UINT vk = 0;  // 0: only the modifiers
  bool down = false;
  host::Modifiers modifiers;
};

class KeyStates {
 public:
  void Apply(const InputChange& change);
  bool Down(UINT vk) const { return (states_[vk & 0xFF] & 0x80) != 0; }
  int State(UINT vk) const;  // GetKeyState's form: 0x8000 bit (as a negative int) down, 1 toggled
  UINT MouseKeyFlags() const;  // MK_* of the buttons and keys held

 private:
  std::array<BYTE, 256> states_{};
};

KeyStates& SynchronousKeys();
KeyStates& AsynchronousKeys();

}  // namespace user
