// Windows-1252, the platform's text inside, against UTF-8, the host's text.
#pragma once

#include <string>
#include <string_view>

namespace user {

// Characters Windows-1252 cannot hold are left out.
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace user
