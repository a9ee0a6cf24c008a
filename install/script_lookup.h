// The reader's lookups by section name and length, so that a reference can be looked up
// without splitting its text.
#pragma once

#include "install/setup_script.h"

// The current script, or null.
SetupScript CurrentSetupScript();
// FindScriptSection for the first `nameLength` characters of `name`.
ScriptLine FindSectionNamed(SetupScript script, LPCSTR name, UINT nameLength);
// The value text (the rest of its line after '=') of `key` in the named section, or null.
LPCSTR FindScriptValue(SetupScript script, LPCSTR sectionName, UINT nameLength, LPCSTR key);
