// Loaded accelerator tables.
#pragma once

#include <vector>

#include "user/resources_script.h"

namespace resources {

// The entries of a loaded table; null for a handle that is no table.
const std::vector<Accelerator>* AcceleratorEntries(HACCEL table);

}  // namespace resources
