// Case of Windows-1252 characters, shared by the string functions and the DOS names.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

char AnsiToUpper(char c);
char AnsiToLower(char c);
bool AnsiIsUpper(char c);
bool AnsiIsLower(char c);
bool AnsiIsAlpha(char c);
std::string AnsiUpperCopy(std::string_view text);
// Whether `text` in upper case is `upper`, told without a copy of it.
bool IsAnsiUpperOf(std::string_view text, std::string_view upper);

}  // namespace kernel
