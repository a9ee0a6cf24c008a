#include "user/key_state.h"

#include "user/user.h"
#include "user/user_state.h"

namespace user {

void KeyStates::Apply(const InputChange& change) {
  const auto setDown = [this](UINT vk, bool down) {
    BYTE& state = states_[vk & 0xFF];
    // Every press toggles the low bit; only the lock keys make anything of it.
    if (down && !(state & 0x80)) state ^= 0x01;
    state = static_cast<BYTE>(down ? (state | 0x80) : (state & ~0x80));
  };
  setDown(VK_SHIFT, change.modifiers.shift);
  setDown(VK_CONTROL, change.modifiers.ctrl);
  setDown(VK_MENU, change.modifiers.alt);
  if (change.vk != 0) setDown(change.vk, change.down);
}

int KeyStates::State(UINT vk) const {
  const BYTE state = states_[vk & 0xFF];
  // A 16-bit SHORT in Win16: the high bit makes it negative.
  return (state & 0x80 ? -0x8000 : 0) | (state & 0x01);
}

UINT KeyStates::MouseKeyFlags() const {
  UINT flags = 0;
  if (Down(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (Down(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (Down(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (Down(VK_SHIFT)) flags |= MK_SHIFT;
  if (Down(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

namespace {

// As the messages retrieved so far report the keys, and as the host reports them now.
struct KeyStatePair {
  KeyStates synchronous;
  KeyStates asynchronous;
};

KeyStatePair& Keys() { return User().keyStates.Get<KeyStatePair>(); }

}  // namespace

KeyStates& SynchronousKeys() { return Keys().synchronous; }
KeyStates& AsynchronousKeys() { return Keys().asynchronous; }

}  // namespace user

using namespace user;

int GetKeyState(int virtualKey) { return SynchronousKeys().State(static_cast<UINT>(virtualKey)); }

int GetAsyncKeyState(int virtualKey) {
  return AsynchronousKeys().Down(static_cast<UINT>(virtualKey)) ? -0x8000 : 0;
}
