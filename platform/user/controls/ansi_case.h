// Upper and lower case of Windows-1252 characters, as the edit control's case styles need.
#pragma once

namespace controls {

char AnsiUpper(char c);
char AnsiLower(char c);

}  // namespace controls
