#include "print/paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace print {
namespace {

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The first line of the paper settings file that is not a comment.
std::string ConfiguredPaper() {
  std::ifstream file("/etc/papersize");
  std::string line;
  while (std::getline(file, line)) {
    line = Trimmed(line);
    if (!line.empty() && line[0] != '#') return line;
  }
  return {};
}

}  // namespace

Paper PaperNamed(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == "letter" ? kLetter : kA4;
}

Paper HostPaper() {
  if (const char* variable = std::getenv("PAPERSIZE"); variable && *variable) return PaperNamed(Trimmed(variable));
  if (const std::string configured = ConfiguredPaper(); !configured.empty()) return PaperNamed(configured);
  // glibc gives the paper of the environment's LC_PAPER as its height in millimetres.
  const locale_t locale = newlocale(LC_PAPER_MASK, "", locale_t{});
  if (locale == locale_t{}) return kA4;
  const auto heightMm = reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, locale));
  freelocale(locale);
  return heightMm == 279 ? kLetter : kA4;
}

}  // namespace print
