/*
 * Hands out zeroed pixel blocks, large ones from the system and small ones from the heap. Nothing
 * records which source a block came from: constructor and destructor both work it out from the
 * pixel count, so pointer and count must move together. A moved-from object holds neither and
 * frees nothing.
 */
#include "backend/pixel_memory.h"

#include <sys/mman.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace host {
namespace {

// Below this a block comes from the heap: a small bitmap, a brush's pattern.
constexpr std::size_t kMappedFrom = 256 * 1024;

bool Mapped(std::size_t count) { return count * sizeof(std::uint32_t) >= kMappedFrom; }

}  // namespace

PixelMemory::PixelMemory(std::size_t count) : count_(count) {
  if (count == 0) return;
  void* memory = nullptr;
  if (Mapped(count)) {
    memory = mmap(nullptr, count * sizeof(std::uint32_t), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) memory = nullptr;
  } else {
    memory = std::calloc(count, sizeof(std::uint32_t));
  }
  if (memory == nullptr) throw std::bad_alloc();
  data_ = static_cast<std::uint32_t*>(memory);
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), count_(std::exchange(other.count_, 0)) {}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept {
  // The old block moves to a local that frees it on return; assigning an object to itself
  // therefore leaves it empty.
  PixelMemory gone(std::move(*this));
  data_ = std::exchange(other.data_, nullptr);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

PixelMemory::~PixelMemory() {
  if (data_ == nullptr) return;
  if (Mapped(count_)) {
    munmap(data_, count_ * sizeof(std::uint32_t));
  } else {
    std::free(data_);
  }
}

void MapInForWriting(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // madvise wants a page-aligned start: with 4096-byte pages, a start of 5000 gives 4096, and the
  // length grows by 904.
  const auto first = reinterpret_cast<std::uintptr_t>(start) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
  madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)start;
  (void)bytes;
#endif
}

}  // namespace host
