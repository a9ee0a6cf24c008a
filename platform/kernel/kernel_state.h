// Everything KERNEL remembers between calls, one member per module (see layer_state.h).
#pragma once

#include "layer_state.h"

namespace kernel {

struct KernelState {
  win16::ModuleState drives;
  win16::ModuleState dosTask;
  win16::ModuleState environment;
  win16::ModuleState memory;
  win16::ModuleState allocationFailures;
  win16::ModuleState atoms;
  win16::ModuleState openFiles;
  win16::ModuleState diskFaults;
  win16::ModuleState criticalError;
  win16::ModuleState programs;
  win16::ModuleState listingCache;
  win16::ModuleState kernelCopy;
};

inline KernelState& Kernel() { return win16::Current<KernelState>(); }

}  // namespace kernel
