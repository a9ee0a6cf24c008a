// How the platform holds what it remembers between calls (see "State" in docs/architecture.md).
// Each layer gathers its modules' states in one struct and reads it through the slot of that
// struct's type; the platform object makes one of each, lowest layer first, points the slots at
// them, and ends them in reverse. Nothing else in the platform keeps mutable state of its own.
#pragma once

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace win16 {

// Where a layer finds the state of the running platform.
template <class State>
struct StateSlot {
  static inline State* current = nullptr;
};

[[noreturn]] inline void NoPlatformRunning() {
  std::fputs("win16: the platform was used while no platform object runs\n", stderr);
  std::abort();
}

// One module's state inside its layer's: made the first time the module asks for it (as
// function-local statics were), of a type only the module knows, and ended with the layer's
// state. Each is read by exactly one accessor function, in its module, always as the same type.
class ModuleState {
 public:
  template <class Module>
  Module& Get() {
    if (held_ == nullptr) [[unlikely]] Make<Module>();
    assert(type_ == &kTypeTag<Module> && "one module state read as two types");
    return *static_cast<Module*>(held_.get());
  }

 private:
  template <class Module>
  static constexpr char kTypeTag = 0;

  // Apart from Get, so that Get stays small enough to disappear into its accessor.
  template <class Module>
  [[gnu::noinline]] void Make() {
    held_ = Held(new Module(), [](void* module) { delete static_cast<Module*>(module); });
    type_ = &kTypeTag<Module>;
  }

  using Held = std::unique_ptr<void, void (*)(void*)>;
  Held held_{nullptr, nullptr};
  const void* type_ = nullptr;
};

// The running platform's state of one layer.
template <class State>
State& Current() {
  State* state = StateSlot<State>::current;
  if (state == nullptr) [[unlikely]] NoPlatformRunning();
  return *state;
}

// One layer's state for the life of a platform object. The state it displaced comes back when
// it ends, so that a platform may run inside another for a while (a test running a program's
// process entry). While the state ends, its slot still points at it: what it holds may call
// back into its own layer as it goes.
template <class State>
class LayerState {
 public:
  LayerState() : previous_(StateSlot<State>::current) { StateSlot<State>::current = state_.get(); }
  ~LayerState() {
    state_.reset();
    StateSlot<State>::current = previous_;
  }
  LayerState(const LayerState&) = delete;
  LayerState& operator=(const LayerState&) = delete;

 private:
  State* previous_;
  std::unique_ptr<State> state_ = std::make_unique<State>();
};

}  // namespace win16
