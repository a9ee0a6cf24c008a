// KERNEL: memory, files, atoms, profiles, programs, strings, the environment and the error mode,
// and our own extensions for replacing a file whole, copying bytes inside the host and keeping
// directory listings through a batch of file work.
#pragma once

#include "kernel/atoms.h"
#include "kernel/files.h"
#include "kernel/memory.h"
#include "kernel/profiles.h"
#include "kernel/programs.h"
#include "kernel/strings.h"
#include "kernel/system.h"
#include "kernel/win16_file_copy.h"
#include "kernel/win16_file_replacement.h"
#include "kernel/win16_listing_cache.h"
