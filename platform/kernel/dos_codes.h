// The file attributes and error codes of DOS: the kernel's file functions report in them, and
// DOS3Call hands them to programs as DOS did.
#pragma once

#include "types.h"

// File attributes.
inline constexpr WORD DOS_ATTR_NORMAL = 0x00;
inline constexpr WORD DOS_ATTR_READONLY = 0x01;
inline constexpr WORD DOS_ATTR_HIDDEN = 0x02;
inline constexpr WORD DOS_ATTR_SYSTEM = 0x04;
inline constexpr WORD DOS_ATTR_VOLUME = 0x08;
inline constexpr WORD DOS_ATTR_DIRECTORY = 0x10;
inline constexpr WORD DOS_ATTR_ARCHIVE = 0x20;

// DOS error codes.
inline constexpr WORD ERROR_INVALID_FUNCTION = 1;
inline constexpr WORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr WORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr WORD ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr WORD ERROR_ACCESS_DENIED = 5;
inline constexpr WORD ERROR_INVALID_HANDLE = 6;
inline constexpr WORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr WORD ERROR_INVALID_ACCESS = 12;
inline constexpr WORD ERROR_INVALID_DATA = 13;
inline constexpr WORD ERROR_INVALID_DRIVE = 15;
inline constexpr WORD ERROR_CURRENT_DIRECTORY = 16;
inline constexpr WORD ERROR_NOT_SAME_DEVICE = 17;
inline constexpr WORD ERROR_NO_MORE_FILES = 18;
inline constexpr WORD ERROR_WRITE_PROTECT = 19;
inline constexpr WORD ERROR_NOT_READY = 21;
inline constexpr WORD ERROR_WRITE_FAULT = 29;
inline constexpr WORD ERROR_READ_FAULT = 30;
inline constexpr WORD ERROR_SHARING_VIOLATION = 32;
inline constexpr WORD ERROR_LOCK_VIOLATION = 33;
inline constexpr WORD ERROR_HANDLE_DISK_FULL = 39;
inline constexpr WORD ERROR_FILE_EXISTS = 80;
