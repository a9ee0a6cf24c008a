/*
 * Reads a font's em size and cell height from the start of a file without inflating the rest.
 * ReadPcfSizes inflates in three steps, each telling how far the next must go: magic and table
 * count, table of contents, then everything up to the end of the two tables it needs. One Head
 * views the growing buffer throughout, and PixelSize and CellHeight each take one number from
 * their table. A failed read or a value out of range gives nullopt, not a partial result.
 */
#include "gdi/pcf_sizes.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace gdi {
namespace {

constexpr std::uint32_t kMagic = 0x70636601;  // "\1fcp", read least significant byte first
constexpr std::uint32_t kPropertiesTable = 1;
constexpr std::uint32_t kAcceleratorsTable = 2;
// The low byte of a table's format gives its byte order; the rest its layout.
constexpr std::uint32_t kMostSignificantByteFirst = 1u << 2;
constexpr std::uint32_t kLayoutMask = 0xFFFFFF00;
constexpr std::uint32_t kDefaultLayout = 0;
constexpr std::uint32_t kAcceleratorsWithInkBounds = 0x100;
// The tables of a font file are few, and its properties and accelerators come before its
// glyphs: a head longer than this is not one to read this way.
constexpr std::uint32_t kMaxTables = 64;
constexpr std::uint32_t kMaxHead = 64 * 1024;
// Keeps the sum of ascent and descent from overflowing: it is at most 65534.
constexpr std::int32_t kMaxMetric = 0x7FFF;

struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};

// Bounds-checked reading of the inflated head; every read past its end fails.
class Head {
 public:
  // Holds a reference, not a copy, so bytes inflated later become readable through the same Head;
  // the vector must outlive it.
  explicit Head(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> Word(std::uint32_t offset, bool mostSignificantFirst) const {
    // The subtraction avoids offset + 4, which could wrap in 32 bits. With 10 bytes, offset 6 is
    // readable and offset 7 is not.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    const unsigned char* b = bytes_.data() + offset;
    return mostSignificantFirst ? (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3]
                                : (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
  }
  std::optional<std::int32_t> Signed(std::uint32_t offset, bool mostSignificantFirst) const {
    const auto word = Word(offset, mostSignificantFirst);
    if (!word) return std::nullopt;
    return static_cast<std::int32_t>(*word);
  }
  std::optional<unsigned char> Byte(std::uint32_t offset) const {
    if (offset >= bytes_.size()) return std::nullopt;
    return bytes_[offset];
  }
  // The NUL-terminated text at `offset`, within the `limit` bytes from there.
  std::optional<std::string_view> Text(std::uint32_t offset, std::uint32_t limit) const {
    if (offset >= bytes_.size()) return std::nullopt;
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + offset);
    // The search stops at the limit or at the end of the buffer, whichever is nearer, and text
    // without a NUL in that room is refused. The view returned points into the buffer, so it is
    // good only until the buffer is next resized.
    const std::size_t room = std::min<std::size_t>(limit, bytes_.size() - offset);
    const void* end = std::memchr(start, '\0', room);
    if (end == nullptr) return std::nullopt;
    return std::string_view(start, static_cast<const char*>(end) - start);
  }

 private:
  const std::vector<unsigned char>& bytes_;
};

struct Table {
  std::uint32_t format = 0;
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};

// The table's format as it repeats it at its start, when that agrees with the table of contents.
std::optional<bool> ByteOrder(const Head& head, const Table& table) {
  // This word is read least significant byte first even when the table's other words are not; the
  // result is true when those are most significant byte first.
  const auto format = head.Word(table.offset, false);
  if (!format || *format != table.format) return std::nullopt;
  return (*format & kMostSignificantByteFirst) != 0;
}

// Steps over the format word, the count, the nine-byte records, their padding and the size of the
// string area, then looks up each record's name in that area until it meets PIXEL_SIZE.
std::optional<std::int32_t> PixelSize(const Head& head, const Table& table) {
  if ((table.format & kLayoutMask) != kDefaultLayout) return std::nullopt;
  const auto msb = ByteOrder(head, table);
  if (!msb) return std::nullopt;
  const auto count = head.Word(table.offset + 4, *msb);
  constexpr std::uint32_t kPropertySize = 9;  // name offset, is-a-string flag, value
  // Dividing the table size, instead of multiplying the count, cannot overflow, and it keeps the
  // offsets computed below small.
  if (!count || *count > table.size / kPropertySize) return std::nullopt;
  const std::uint32_t properties = table.offset + 8;
  // Pads the records to a multiple of four bytes. Five records take 45 bytes; 5 & 3 is 1, so 3
  // bytes of padding make 48.
  const std::uint32_t padding = (*count & 3) != 0 ? 4 - (*count & 3) : 0;
  const std::uint32_t stringsSizeAt = properties + *count * kPropertySize + padding;
  const auto stringsSize = head.Word(stringsSizeAt, *msb);
  if (!stringsSize) return std::nullopt;
  const std::uint32_t strings = stringsSizeAt + 4;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::uint32_t at = properties + i * kPropertySize;
    const auto nameOffset = head.Word(at, *msb);
    const auto isText = head.Byte(at + 4);
    // A name offset below the size of the string area also keeps the subtraction in the next call
    // from wrapping.
    if (!nameOffset || !isText || *nameOffset >= *stringsSize) return std::nullopt;
    const auto name = head.Text(strings + *nameOffset, *stringsSize - *nameOffset);
    if (!name) return std::nullopt;
    if (*name != "PIXEL_SIZE") continue;
    const auto value = head.Signed(at + 5, *msb);
    // The first PIXEL_SIZE decides: if it is text, or not positive, no later record is tried.
    if (*isText != 0 || !value || *value <= 0) return std::nullopt;
    return *value;
  }
  return std::nullopt;
}

std::optional<std::int32_t> CellHeight(const Head& head, const Table& table) {
  const std::uint32_t layout = table.format & kLayoutMask;
  if (layout != kDefaultLayout && layout != kAcceleratorsWithInkBounds) return std::nullopt;
  const auto msb = ByteOrder(head, table);
  if (!msb) return std::nullopt;
  // Eight one-byte flags come first.
  const auto ascent = head.Signed(table.offset + 12, *msb);
  // The format word and the flags take 12 bytes, which puts the ascent at 12 and the descent right
  // after it. Both layouts accepted above are read at these same offsets.
  const auto descent = head.Signed(table.offset + 16, *msb);
  if (!ascent || !descent || *ascent < 0 || *descent < 0 || *ascent > kMaxMetric || *descent > kMaxMetric) {
    return std::nullopt;
  }
  return *ascent + *descent;
}

// Inflates more of the file until `bytes` holds its first `length` bytes, or all of a shorter file.
void InflateTo(gzFile file, std::vector<unsigned char>& bytes, std::uint32_t length) {
  // The file is read strictly forward, so the size of `bytes` is also the position in the inflated
  // stream; nothing else may read from `file` or resize `bytes` between calls.
  if (bytes.size() >= length) return;
  const std::size_t had = bytes.size();
  bytes.resize(length);
  const int read = gzread(file, bytes.data() + had, static_cast<unsigned>(length - had));
  // gzread gives fewer bytes at the end of the file and -1 on an error. Trimming to what arrived
  // makes Head refuse the missing part instead of reading zeros.
  bytes.resize(had + static_cast<std::size_t>(std::max(read, 0)));
}

}  // namespace

std::optional<PcfSizes> ReadPcfSizes(const std::string& path) {
  std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::vector<unsigned char> bytes;
  const Head head(bytes);
  InflateTo(file.get(), bytes, 8);
  const auto magic = head.Word(0, false);
  const auto tableCount = head.Word(4, false);
  if (!magic || *magic != kMagic || !tableCount || *tableCount > kMaxTables) return std::nullopt;
  InflateTo(file.get(), bytes, 8 + 16 * *tableCount);
  std::optional<Table> properties;
  std::optional<Table> accelerators;
  for (std::uint32_t i = 0; i < *tableCount; ++i) {
    // An entry is four words: type, format, size, offset. Entry 2 starts at byte 40. If a type
    // occurs twice, the later entry wins.
    const std::uint32_t at = 8 + 16 * i;
    const auto type = head.Word(at, false);
    const auto format = head.Word(at + 4, false);
    const auto size = head.Word(at + 8, false);
    const auto offset = head.Word(at + 12, false);
    if (!type || !format || !size || !offset) return std::nullopt;
    const Table table{*format, *offset, *size};
    if (*type == kPropertiesTable) properties = table;
    if (*type == kAcceleratorsTable) accelerators = table;
  }
  if (!properties || !accelerators) return std::nullopt;
  // Added in 64 bits, as a 32-bit sum could wrap and pass the limit: 0xFFFFFFF0 + 0x20 would come
  // out as 0x10.
  const std::uint64_t end = std::max(std::uint64_t{properties->offset} + properties->size,
                                     std::uint64_t{accelerators->offset} + accelerators->size);
  // Past this check both tables lie within the first 64 KB, so the 32-bit offset sums in PixelSize
  // and CellHeight cannot wrap.
  if (end > kMaxHead) return std::nullopt;
  InflateTo(file.get(), bytes, static_cast<std::uint32_t>(end));
  const auto emHeight = PixelSize(head, *properties);
  const auto cellHeight = CellHeight(head, *accelerators);
  if (!emHeight || !cellHeight) return std::nullopt;
  return PcfSizes{*emHeight, *cellHeight};
}

}  // namespace gdi
