// DOS functions 4Eh and 4Fh: file searches whose state lives in the find buffer.
//
// The 21 reserved bytes of the buffer hold the drive, a mark and the number of the search in
// the task's table of searches. A search goes on only through a buffer that carries both; a
// buffer that was never filled, or whose search has ended or was dropped, finds no more files.
// The table keeps the most recent searches (DOS has no call that ends one).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "types.h"

namespace dos {

// 0 when a file was found and the buffer holds it, else the DOS error code.
WORD FindFirst(std::span<std::byte> buffer, std::string_view pattern, WORD attributes);
WORD FindNext(std::span<std::byte> buffer);

}  // namespace dos
