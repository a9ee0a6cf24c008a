// Memory a surface keeps pixels of its own in, zeroed. A window's are megabytes: they are mapped
// from the system, and so untouched until drawn and unmapped as they are freed, so that they
// leave the process at once; from the heap they could stay in it (the C library maps a large
// block only below a threshold it raises each time one is freed), and a window whose pixels move
// into its host window's memory as it shows would hold them twice after all.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

class PixelMemory {
 public:
  PixelMemory() = default;
  explicit PixelMemory(std::size_t count);
  PixelMemory(PixelMemory&& other) noexcept;
  PixelMemory& operator=(PixelMemory&& other) noexcept;
  ~PixelMemory();

  std::uint32_t* Data() const { return data_; }

 private:
  std::uint32_t* data_ = nullptr;
  std::size_t count_ = 0;
};

// Maps in every page of `bytes` at `start` that is about to be written whole, in one call
// instead of one fault per page; where the host cannot, the writes fault the pages in as usual.
void MapInForWriting(void* start, std::size_t bytes);

}  // namespace host
