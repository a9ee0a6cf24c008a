// What a handle table found for the handles it was asked for lately, kept by the handle's low
// bits. Handling one message asks again and again for the few windows, DCs and fonts it
// concerns; a hash look-up each time costs a division. The table that owns the values forgets
// a handle here as it removes it, so what is found here is what the table holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace win16 {

template <class Handle, class Value, std::size_t kSlots = 32>
class RecentLookups {
  static_assert((kSlots & (kSlots - 1)) == 0, "the slot is the handle's low bits");

 public:
  // What `handle` found when last looked up, or null if that is not known here.
  Value* Find(Handle handle) const {
    const Slot& slot = slots_[Index(handle)];
    return slot.handle == handle ? slot.value : nullptr;
  }
  // `value` is not null and stays `handle`'s until Forget(handle).
  void Remember(Handle handle, Value* value) { slots_[Index(handle)] = Slot{handle, value}; }
  void Forget(Handle handle) {
    Slot& slot = slots_[Index(handle)];
    if (slot.handle == handle) slot = Slot{};
  }

 private:
  struct Slot {
    Handle handle{};
    Value* value = nullptr;
  };
  static std::size_t Index(Handle handle) { return static_cast<std::uint16_t>(handle) & (kSlots - 1); }

  std::array<Slot, kSlots> slots_{};
};

}  // namespace win16
