// Atoms: 16-bit numbers for texts, counted by reference. Global atoms are shared by every task
// (DDE names its application and topic with them); local atoms belong to the task. Texts
// compare without regard to case. Integer atoms (MAKEINTATOM, or a text "#123") are the
// numbers 1 to 0xBFFF themselves; text atoms are numbered from 0xC000.
#pragma once

#include <cstdint>

#include "types.h"

inline LPCSTR MAKEINTATOM(WORD atom) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(atom)); }

ATOM GlobalAddAtom(LPCSTR name);
ATOM GlobalDeleteAtom(ATOM atom);  // 0 when the atom was deleted (or is an integer atom), else the atom
ATOM GlobalFindAtom(LPCSTR name);
UINT GlobalGetAtomName(ATOM atom, LPSTR buffer, int size);  // characters copied, 0 when unknown

ATOM AddAtom(LPCSTR name);
ATOM DeleteAtom(ATOM atom);
ATOM FindAtom(LPCSTR name);
UINT GetAtomName(ATOM atom, LPSTR buffer, int size);
