// Packing a setup script file into the reader's in-memory form.
#pragma once

#include "install/setup_script.h"

// Reads the open file from its start and returns its packed text in a new fixed, zero-filled
// global block; null when the file is larger than MAX_SCRIPT_FILE_SIZE, a read fails or memory
// is short.
SetupScript PackScriptFile(HFILE file);
