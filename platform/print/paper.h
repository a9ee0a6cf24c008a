// The paper the printers print on: letter or A4, as the host prefers.
#pragma once

#include <string_view>

namespace print {

struct Paper {
  std::string_view name;
  int width = 0;   // printer pixels
  int height = 0;
};

inline constexpr Paper kLetter{"Letter", 2550, 3300};
inline constexpr Paper kA4{"A4", 2480, 3508};

// The host's default paper: $PAPERSIZE, else /etc/papersize, else the locale's paper height;
// A4 unless one of them names letter.
Paper HostPaper();

// "letter" or "a4" (any case, as the paper settings write them); A4 for anything else.
Paper PaperNamed(std::string_view name);

}  // namespace print
