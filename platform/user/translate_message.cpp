// TranslateMessage makes WM_CHAR (WM_SYSCHAR with Alt) from a key-down: the text the host says
// the key typed when there is one, otherwise the character of the key on a US layout as the
// key state has it. Ctrl with a letter gives the control character (Ctrl+W is 23), as on
// Windows, whatever the host typed.
#include <cstring>

#include "user/key_state.h"
#include "user/message_queue.h"

namespace user {
namespace {

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct OemKey {
  UINT vk;
  char plain;
  char shifted;
};

constexpr OemKey kOemKeys[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'}, {0xBF, '/', '?'},
    {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};

std::string CharacterOfKey(UINT vk, const KeyStates& keys) {
  const bool shift = keys.Down(VK_SHIFT);
  const bool ctrl = keys.Down(VK_CONTROL);
  switch (vk) {
    case VK_BACK: return std::string(1, ctrl ? '\x7F' : '\b');
    case VK_TAB: return "\t";
    case VK_RETURN: return std::string(1, ctrl ? '\n' : '\r');
    case VK_ESCAPE: return "\x1B";
    case VK_SPACE: return " ";
    case VK_MULTIPLY: return "*";
    case VK_ADD: return "+";
    case VK_SUBTRACT: return "-";
    case VK_DECIMAL: return ".";
    case VK_DIVIDE: return "/";
    default: break;
  }
  if (ctrl) return {};
  if (vk >= 'A' && vk <= 'Z') {
    const bool upper = shift != ((keys.State(VK_CAPITAL) & 1) != 0);
    return std::string(1, static_cast<char>(upper ? vk : vk - 'A' + 'a'));
  }
  if (vk >= '0' && vk <= '9') return std::string(1, shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk));
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return std::string(1, static_cast<char>('0' + vk - VK_NUMPAD0));
  for (const OemKey& key : kOemKeys) {
    if (key.vk == vk) return std::string(1, shift ? key.shifted : key.plain);
  }
  return {};
}

}  // namespace
}  // namespace user

using namespace user;

BOOL TranslateMessage(const MSG* message) {
  if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
  const KeyStates& keys = SynchronousKeys();
  const UINT vk = message->wParam;
  std::string characters;
  if (keys.Down(VK_CONTROL) && !keys.Down(VK_MENU) && vk >= 'A' && vk <= 'Z') {
    characters = std::string(1, static_cast<char>(vk - 'A' + 1));
  } else if (const std::string* typed = TypedTextOf(*message); typed != nullptr && !typed->empty()) {
    characters = *typed;
  } else {
    characters = CharacterOfKey(vk, keys);
  }
  if (characters.empty()) return FALSE;
  const UINT charMessage = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  for (const char character : characters) {
    PostBeforeInput(QueuedMessage{MakeMessage(message->hwnd, charMessage, static_cast<BYTE>(character), message->lParam)});
  }
  return TRUE;
}
