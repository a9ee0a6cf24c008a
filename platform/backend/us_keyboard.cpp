/*
 * Maps virtual-key codes to the characters of a US keyboard and back. Letters are computed in both
 * directions and keypad digits only towards a character; the other keys share one table, which
 * both functions scan from the front, so its order decides which key answers for a character that
 * two of them type.
 */
#include "backend/us_keyboard.h"

#include <array>

#include "backend/keys.h"

namespace host {

namespace {

// A key that Shift does not change, such as Tab, holds the same character twice, so lookups need
// no special case.
struct KeyLegend {
  UINT vk;
  char plain;
  char shifted;
};

// The main block before the keypad, so that a character maps back to the main block's key.
constexpr std::array kLegends{
    KeyLegend{'0', '0', ')'},           KeyLegend{'1', '1', '!'},          KeyLegend{'2', '2', '@'},
    KeyLegend{'3', '3', '#'},           KeyLegend{'4', '4', '$'},          KeyLegend{'5', '5', '%'},
    KeyLegend{'6', '6', '^'},           KeyLegend{'7', '7', '&'},          KeyLegend{'8', '8', '*'},
    KeyLegend{'9', '9', '('},           KeyLegend{VK_SPACE, ' ', ' '},     KeyLegend{VK_OEM_1, ';', ':'},
    KeyLegend{VK_OEM_PLUS, '=', '+'},   KeyLegend{VK_OEM_COMMA, ',', '<'}, KeyLegend{VK_OEM_MINUS, '-', '_'},
    KeyLegend{VK_OEM_PERIOD, '.', '>'}, KeyLegend{VK_OEM_2, '/', '?'},     KeyLegend{VK_OEM_3, '`', '~'},
    KeyLegend{VK_OEM_4, '[', '{'},      KeyLegend{VK_OEM_5, '\\', '|'},    KeyLegend{VK_OEM_6, ']', '}'},
    KeyLegend{VK_OEM_7, '\'', '"'},     KeyLegend{VK_RETURN, '\r', '\r'},  KeyLegend{VK_TAB, '\t', '\t'},
    KeyLegend{VK_BACK, '\b', '\b'},     KeyLegend{VK_ESCAPE, '\x1b', '\x1b'},
    KeyLegend{VK_MULTIPLY, '*', '*'},   KeyLegend{VK_ADD, '+', '+'},       KeyLegend{VK_SUBTRACT, '-', '-'},
    KeyLegend{VK_DECIMAL, '.', '.'},    KeyLegend{VK_DIVIDE, '/', '/'},
};

}  // namespace

std::optional<char> CharacterOfKey(UINT vk, bool shift) {
  if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : vk - 'A' + 'a');
  // Shift is ignored for the keypad's digits.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + (vk - VK_NUMPAD0));
  for (const KeyLegend& legend : kLegends) {
    if (legend.vk == vk) return shift ? legend.shifted : legend.plain;
  }
  return std::nullopt;
}

std::optional<KeyStroke> KeyOfCharacter(char character) {
  if (character >= 'a' && character <= 'z') return KeyStroke{static_cast<UINT>(character - 'a' + 'A'), false};
  if (character >= 'A' && character <= 'Z') return KeyStroke{static_cast<UINT>(character), true};
  // The table lists Enter under '\r' only.
  if (character == '\n') return KeyStroke{VK_RETURN, false};
  for (const KeyLegend& legend : kLegends) {
    // The plain character is tested first, so a space comes back without Shift. '*' meets the 8
    // key's shifted entry before VK_MULTIPLY and gives '8' with Shift.
    if (legend.plain == character) return KeyStroke{legend.vk, false};
    if (legend.shifted == character) return KeyStroke{legend.vk, true};
  }
  return std::nullopt;
}

}  // namespace host
