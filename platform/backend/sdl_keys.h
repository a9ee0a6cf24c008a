// SDL's keys as the platform's virtual-key codes.
#pragma once

#include <SDL.h>

#include <optional>

#include "backend/backend.h"
#include "types.h"

namespace host {

// The virtual-key code of an SDL key; the keypad gives digits with Num Lock on (`mod` has
// KMOD_NUM) and the cursor keys with it off, as a PC keypad does. None for keys the platform
// has no code for.
std::optional<UINT> VirtualKeyOfSdl(SDL_Keycode key, Uint16 mod);
Modifiers ModifiersOfSdl(Uint16 mod);

}  // namespace host
