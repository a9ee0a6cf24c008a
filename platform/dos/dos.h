// DOS services through DOS3Call, the stand-in for software interrupt 21h.
//
// Registers travel in a DosRegisters record. A far pointer does not fit in a segment register
// pair here, so each pointer register pair has a host pointer of its own:
//   dsdx  in:  path of 39h 3Ah 3Bh 41h 43h 4Eh 56h (old name); transfer area of 1Ah
//   dssi  in:  the 64-byte buffer of 47h
//   esdi  in:  new name of 56h
//   esbx  out: the transfer area of 2Fh
// On return `carry` is set on failure and AX holds the DOS error code, as DOS gives it.
#pragma once

#include "kernel/dos_codes.h"
#include "types.h"

struct DosRegisters {
  WORD ax = 0;
  WORD bx = 0;
  WORD cx = 0;
  WORD dx = 0;
  WORD si = 0;
  WORD di = 0;
  bool carry = false;
  void* dsdx = nullptr;
  void* dssi = nullptr;
  void* esdi = nullptr;
  void* esbx = nullptr;

  constexpr BYTE ah() const { return HIBYTE(ax); }
  constexpr BYTE al() const { return LOBYTE(ax); }
  constexpr void setAh(BYTE value) { ax = MAKEWORD(al(), value); }
  constexpr void setAl(BYTE value) { ax = MAKEWORD(value, ah()); }
};

void DOS3Call(DosRegisters* registers);

// Function numbers (AH).
inline constexpr BYTE DOS_SELECT_DRIVE = 0x0E;     // DL drive (0 = A); AL = number of drives
inline constexpr BYTE DOS_GET_DRIVE = 0x19;        // AL = current drive (0 = A)
inline constexpr BYTE DOS_SET_DTA = 0x1A;          // dsdx = transfer area
inline constexpr BYTE DOS_GET_DTA = 0x2F;          // esbx = transfer area
inline constexpr BYTE DOS_FREE_SPACE = 0x36;       // DL drive (0 = current, 1 = A); AX sectors per
                                                   // cluster (0xFFFF invalid), BX free clusters,
                                                   // CX bytes per sector, DX total clusters
inline constexpr BYTE DOS_MAKE_DIR = 0x39;
inline constexpr BYTE DOS_REMOVE_DIR = 0x3A;
inline constexpr BYTE DOS_CHANGE_DIR = 0x3B;
inline constexpr BYTE DOS_DELETE_FILE = 0x41;
inline constexpr BYTE DOS_FILE_ATTRIBUTES = 0x43;  // AL 0 get into CX, AL 1 set from CX
inline constexpr BYTE DOS_GET_CURRENT_DIR = 0x47;  // DL drive (0 = current, 1 = A), dssi buffer
inline constexpr BYTE DOS_FIND_FIRST = 0x4E;       // dsdx pattern, CX attributes; fills the DTA
inline constexpr BYTE DOS_FIND_NEXT = 0x4F;        // continues the search of the DTA's buffer
inline constexpr BYTE DOS_RENAME = 0x56;
inline constexpr BYTE DOS_FILE_TIME = 0x57;        // AL 0 get, AL 1 set; BX handle, CX time, DX date
inline constexpr BYTE DOS_EXTENDED_ERROR = 0x59;
inline constexpr BYTE DOS_COMMIT_FILE = 0x68;      // BX handle: its data reaches the disk   // BX 0; AX code, BH class, BL action, CH locus

// The find buffer (DTA) of 4Eh/4Fh: 21 reserved bytes hold the search's state.
inline constexpr int DOS_FIND_RESERVED = 21;
inline constexpr int DOS_FIND_ATTRIBUTE = 21;
inline constexpr int DOS_FIND_TIME = 22;
inline constexpr int DOS_FIND_DATE = 24;
inline constexpr int DOS_FIND_SIZE = 26;
inline constexpr int DOS_FIND_NAME = 30;
inline constexpr int DOS_FIND_BUFFER_SIZE = 43;
