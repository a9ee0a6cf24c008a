// KERNEL: memory, files, strings, the environment and the error mode.
#pragma once

#include "kernel/files.h"
#include "kernel/memory.h"
#include "kernel/strings.h"
#include "kernel/system.h"
