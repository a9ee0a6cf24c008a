/*
 * Translates SDL key codes and modifier masks into virtual-key codes and the platform's Modifiers.
 * Keys that lie in runs are computed from their distance to the first of the run, keypad digits
 * and the decimal point depend on Num Lock, and what remains is looked up in a table. No state is
 * kept between calls.
 */
#include "backend/sdl_keys.h"

#include <array>
#include <utility>

#include "backend/keys.h"
#include "backend/us_keyboard.h"

namespace host {

namespace {

// Several SDL keys may share one code: both Shift keys give VK_SHIFT, so the side is lost here.
// The keypad's digits and decimal point are absent because their code depends on Num Lock.
constexpr std::pair<SDL_Keycode, UINT> kNamedKeys[] = {
    {SDLK_RETURN, VK_RETURN},         {SDLK_KP_ENTER, VK_RETURN},        {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_BACKSPACE, VK_BACK},        {SDLK_TAB, VK_TAB},                {SDLK_SPACE, VK_SPACE},
    {SDLK_LEFT, VK_LEFT},             {SDLK_RIGHT, VK_RIGHT},            {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},             {SDLK_HOME, VK_HOME},              {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},          {SDLK_PAGEDOWN, VK_NEXT},          {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},         {SDLK_LSHIFT, VK_SHIFT},           {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},         {SDLK_RCTRL, VK_CONTROL},          {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},             {SDLK_CAPSLOCK, VK_CAPITAL},       {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},     {SDLK_PAUSE, VK_PAUSE},            {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_SEMICOLON, VK_OEM_1},       {SDLK_EQUALS, VK_OEM_PLUS},        {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},       {SDLK_PERIOD, VK_OEM_PERIOD},      {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},       {SDLK_LEFTBRACKET, VK_OEM_4},      {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},    {SDLK_QUOTE, VK_OEM_7},            {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},           {SDLK_KP_MINUS, VK_SUBTRACT},      {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_HELP, VK_HELP},             {SDLK_CLEAR, VK_CLEAR},            {SDLK_SELECT, VK_SELECT},
};

// The keypad's keys from 0 to 9 and its decimal point, with Num Lock off.
constexpr std::array<UINT, 10> kKeypadCursorKeys{VK_INSERT, VK_END, VK_DOWN, VK_NEXT, VK_LEFT,
                                                 VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};

// SDL places keypad 0 after 9, not before 1, so it is tested by itself. SDLK_KP_7 lies 6 past
// SDLK_KP_1 and gives 1 + 6 = 7.
std::optional<int> KeypadDigit(SDL_Keycode key) {
  if (key == SDLK_KP_0) return 0;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 1 + static_cast<int>(key - SDLK_KP_1);
  return std::nullopt;
}

}  // namespace

std::optional<UINT> VirtualKeyOfSdl(SDL_Keycode key, Uint16 mod) {
  // SDL uses the lower-case ASCII code, the virtual key the upper-case one: SDLK_c is 2 past
  // SDLK_a, giving 'A' + 2 = 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
  const bool numLock = (mod & KMOD_NUM) != 0;
  if (auto digit = KeypadDigit(key)) {
    // Keypad 7 gives VK_NUMPAD7 with Num Lock on and entry 7, VK_HOME, with it off.
    return numLock ? static_cast<UINT>(VK_NUMPAD0 + *digit) : kKeypadCursorKeys[*digit];
  }
  if (key == SDLK_KP_PERIOD) return numLock ? VK_DECIMAL : VK_DELETE;
  for (const auto& [sdlKey, vk] : kNamedKeys) {
    if (sdlKey == key) return vk;
  }
  return std::nullopt;
}

Modifiers ModifiersOfSdl(Uint16 mod) {
  Modifiers modifiers;
  // Each of these masks covers the left and the right key, so either one sets the flag.
  modifiers.shift = (mod & KMOD_SHIFT) != 0;
  modifiers.ctrl = (mod & KMOD_CTRL) != 0;
  modifiers.alt = (mod & KMOD_ALT) != 0;
  return modifiers;
}

}  // namespace host
