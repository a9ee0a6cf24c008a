// The setup script reader: the script file read once into a packed text, and the lookups the
// installer makes in it.
//
// The packed text keeps the file's lines in order, each ended by a NUL, with comments, blank
// lines, carriage returns and blanks outside double quotes removed. A section header reached
// after a line end gets one extra NUL in front, so a section's lines end with two NULs in a row;
// the text ends with NUL, NUL and the end mark 0x1A.
#pragma once

#include "win16.h"

// The packed text of one script, in one fixed global block; null for none.
using SetupScript = LPCSTR;
// The first character of one packed line, inside a loaded script; null for none.
using ScriptLine = LPCSTR;

// Every text output of the reader holds 127 characters and the NUL unless its caller says
// otherwise; a longer value or field is cut to what the buffer holds.
inline constexpr UINT SCRIPT_TEXT_SIZE = 128;

// The largest file the reader accepts. Only 16 bits of the length were ever meant to be read,
// so a larger file is refused rather than read in part.
inline constexpr LONG MAX_SCRIPT_FILE_SIZE = 65535;

// Finds the file (the name as given, then below DestDir\system, below DestDir, and along PATH),
// packs it, and makes it the current script when there is none. Null when no candidate opens,
// the file is too large or unreadable, or memory is short. `fileName` null means "setup.inf".
SetupScript LoadSetupScript(LPCSTR fileName);
// Releases the script (null: the current one); freeing the current script leaves none current.
void FreeSetupScript(SetupScript script);
// Makes `script` current and returns the script that was current before.
SetupScript SelectSetupScript(SetupScript script);

// The first line of the named section (null `script`: the current one); null when the section
// is missing or has no lines. Names match without regard to the case of ASCII letters.
ScriptLine FindScriptSection(SetupScript script, LPCSTR sectionName);
// The next line of the same section; null after its last line.
ScriptLine NextScriptLine(ScriptLine line);
// The number of lines from `line` to the end of its section; 0 for null.
UINT CountScriptLines(ScriptLine line);

// The value of `key` in the section: 1, or 0 and an empty output.
BOOL GetScriptValue(SetupScript script, LPCSTR sectionName, LPCSTR key, LPSTR output,
                    UINT outputSize = SCRIPT_TEXT_SIZE);
// Field `field` of a line or value (field 0 is the key): 1, or 0 and an empty output; field 0 of
// a text without a key gives 0 and leaves the output as it was.
BOOL GetScriptField(LPCSTR text, int field, LPSTR output, UINT outputSize = SCRIPT_TEXT_SIZE);
// The value a "section.key" reference names in the current script, split at its last dot:
// 1, or 0 and an empty output. `output` may be the reference's own buffer; the reference is
// never written otherwise.
BOOL ResolveScriptReference(LPCSTR reference, LPSTR output, UINT outputSize = SCRIPT_TEXT_SIZE);
// The number that the text's leading decimal digits form, modulo 2 to the power 32.
DWORD ParseScriptNumber(LPCSTR text);
