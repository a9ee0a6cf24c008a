// DOS 8.3 names: validity, the short aliases of other host names, and wildcard matching.
// All texts here are Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kernel {

// A name DOS accepts as it stands: 1 to 8 characters, optionally a dot and 1 to 3 more, each
// a letter, digit, a character from 0x80 up or one of ! # $ % & ' ( ) - @ ^ _ ` { } ~.
bool IsValidDosName(std::string_view name);

// Whether a name is one of DOS's reserved devices: CON, NUL, AUX, PRN, COM1 to COM4 or LPT1 to
// LPT3, in any case, with or without an extension ("nul.txt" is NUL too).
bool IsDosDeviceName(std::string_view name);

// The name a program's DOS path asks to create: cut to 8.3 as DOS cuts it, case kept.
// Empty for wildcards, characters DOS refuses, or nothing left.
std::optional<std::string> DosNameToCreate(std::string_view component);

// The parts of an alias: up to six usable characters of the name, up to three of its extension.
struct AliasParts {
  std::string base;
  std::string extension;
};
AliasParts AliasPartsOf(std::string_view longName);
// BASE~1.EXT
std::string PlainAlias(const AliasParts& parts);
// The first two characters of the base, four hex digits of the host name's hash, ~N.
std::string HashedAlias(const AliasParts& parts, std::string_view hostName, int number);
// BASE~N with the base cut so that the name keeps to eight characters (N below 1000000).
std::string CountedAlias(const AliasParts& parts, int number);

// Whether a DOS name matches a pattern with * and ?, field by field as DOS compares 8.3 names
// (a '*' fills the rest of its field; case does not matter).
bool MatchesDosPattern(std::string_view pattern, std::string_view dosName);

}  // namespace kernel
