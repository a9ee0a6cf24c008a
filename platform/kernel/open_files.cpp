/*
 * Keeps the task's open files in a fixed array indexed by the handle itself, so slots 0 to 4 stay
 * empty. The write count sits in the same per-module state.
 */
#include "kernel/open_files.h"

#include <array>

#include "kernel/kernel_state.h"

namespace kernel {
namespace {

constexpr HFILE kFirstFileHandle = 5;
constexpr HFILE kHandleLimit = 255;

struct OpenFileTable {
  std::array<std::optional<OpenFile>, kHandleLimit> files;
  std::uint64_t writes = 0;
};

OpenFileTable& Table() { return Kernel().openFiles.Get<OpenFileTable>(); }
std::array<std::optional<OpenFile>, kHandleLimit>& Files() { return Table().files; }

}  // namespace

std::optional<HFILE> AddOpenFile(OpenFile file) {
  auto& files = Files();
  for (HFILE handle = kFirstFileHandle; handle < kHandleLimit; ++handle) {
    if (!files[handle]) {
      files[handle] = std::move(file);
      return handle;
    }
  }
  return std::nullopt;
}

// The pointer leads into the table's slot, so it must not be used after RemoveOpenFile on that
// handle, which destroys the file there.
OpenFile* FindOpenFile(HFILE handle) {
  if (handle < kFirstFileHandle || handle >= kHandleLimit) return nullptr;
  auto& slot = Files()[handle];
  return slot ? &*slot : nullptr;
}

void RemoveOpenFile(HFILE handle) {
  if (FindOpenFile(handle)) Files()[handle].reset();
}

void NoteWrite() { ++Table().writes; }

std::uint64_t TaskWrites() { return Table().writes; }

}  // namespace kernel
