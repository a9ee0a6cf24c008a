// The running platform: the state of every layer, from the backend up, for as long as the
// object lives. The process entry makes one around the program; a test makes one for each
// case, so that a case finds no window, handle, atom, block, file or timer of the one before.
#pragma once

#include <memory>

#include "backend/backend.h"
#include "commdlg/commdlg_state.h"
#include "dos/dos_state.h"
#include "gdi/gdi_state.h"
#include "kernel/kernel_state.h"
#include "layer_state.h"
#include "print/print_state.h"
#include "shell/shell_state.h"
#include "user/user_state.h"

namespace host {

class Platform {
 public:
  // Without a backend, a headless one is made when first asked for.
  explicit Platform(std::unique_ptr<Backend> backend = nullptr);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

 private:
  // Made in this order, lowest layer first, and ended in reverse.
  win16::LayerState<BackendState> backend_;
  win16::LayerState<print::PrintState> print_;
  win16::LayerState<gdi::GdiState> gdi_;
  win16::LayerState<kernel::KernelState> kernel_;
  win16::LayerState<dos::DosState> dos_;
  win16::LayerState<user::UserState> user_;
  win16::LayerState<commdlg::CommdlgState> commdlg_;
  win16::LayerState<shell::ShellState> shell_;
};

}  // namespace host
