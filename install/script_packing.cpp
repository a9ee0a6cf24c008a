#include "install/script_packing.h"

namespace {

constexpr UINT READ_BUFFER_SIZE = 1024;
constexpr int NO_MORE_BYTES = -1;
constexpr char END_MARK = 0x1A;

// The script file's bytes one at a time, read 1024 at a time. The byte that brings the count
// to the file's length is never handed out, so the file's last byte is never packed: a file
// that ends with a line end or 0x1A loses nothing by it.
struct ScriptFileBytes {
  HFILE file;
  char* buffer;
  DWORD length;
  DWORD taken = 0;
  UINT filled = 0;
  UINT next = 0;
  bool failed = false;
};

int TakeByte(ScriptFileBytes& bytes) {
  if (bytes.next == bytes.filled) {
    UINT count = _lread(bytes.file, bytes.buffer, READ_BUFFER_SIZE);
    if (count == static_cast<UINT>(HFILE_ERROR)) {
      bytes.failed = true;
      return NO_MORE_BYTES;
    }
    if (count == 0) return NO_MORE_BYTES;
    bytes.filled = count;
    bytes.next = 0;
  }
  if (++bytes.taken >= bytes.length) return NO_MORE_BYTES;
  return static_cast<unsigned char>(bytes.buffer[bytes.next++]);
}

// A comment runs to the next LF, CR, NUL or 0x1A, which is then packed by the usual rules.
int SkipComment(ScriptFileBytes& bytes) {
  int c;
  do {
    c = TakeByte(bytes);
  } while (c != NO_MORE_BYTES && c != '\n' && c != '\r' && c != 0 && c != END_MARK);
  return c;
}

// A line end swallows the blank lines and indentation after it.
int SkipLineEnd(ScriptFileBytes& bytes) {
  int c;
  do {
    c = TakeByte(bytes);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  return c;
}

void PackBytes(ScriptFileBytes& bytes, char* out) {
  bool quoted = false;
  int c = TakeByte(bytes);
  while (c != NO_MORE_BYTES) {
    switch (c) {
      case ' ':
      case '\t':
        if (quoted) *out++ = static_cast<char>(c);
        c = TakeByte(bytes);
        break;
      case '\r':
        c = TakeByte(bytes);
        break;
      case '"':
        *out++ = '"';
        quoted = !quoted;
        c = TakeByte(bytes);
        break;
      case ';':
        c = SkipComment(bytes);
        break;
      case '\n':
        c = SkipLineEnd(bytes);
        if (c == NO_MORE_BYTES) break;
        // A comment line writes no line end of its own: the line end after it does.
        if (c != ';') *out++ = 0;
        if (c == '[') *out++ = 0;
        quoted = false;
        break;
      default:
        *out++ = static_cast<char>(c);
        c = TakeByte(bytes);
        break;
    }
  }
  *out++ = 0;
  *out++ = 0;
  *out = END_MARK;
}

// Every byte packs into at most one byte, except that a line end followed by '[' packs two
// NULs: that pair of file bytes becomes three packed bytes. So half the length again, plus the
// three closing bytes, always holds the packed text.
DWORD PackedSizeLimit(DWORD fileLength) { return fileLength + fileLength / 2 + 3; }

}  // namespace

SetupScript PackScriptFile(HFILE file) {
  LONG length = _llseek(file, 0, 2);
  if (length < 0 || length > MAX_SCRIPT_FILE_SIZE || _llseek(file, 0, 0) != 0) return nullptr;

  HLOCAL readBuffer = LocalAlloc(LPTR, READ_BUFFER_SIZE);
  if (!readBuffer) return nullptr;
  HGLOBAL block = GlobalAlloc(GPTR, PackedSizeLimit(static_cast<DWORD>(length)));
  if (!block) {
    LocalFree(readBuffer);
    return nullptr;
  }

  auto* packed = static_cast<char*>(GlobalLock(block));
  ScriptFileBytes bytes{file, static_cast<char*>(LocalLock(readBuffer)), static_cast<DWORD>(length)};
  PackBytes(bytes, packed);
  LocalFree(readBuffer);
  if (bytes.failed) {
    GlobalFree(block);
    return nullptr;
  }
  return packed;
}
