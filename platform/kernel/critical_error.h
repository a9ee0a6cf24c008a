// DOS critical errors (a drive not ready, a write-protected disk). KERNEL asks the user through
// a prompt that USER installs, unless SetErrorMode(SEM_FAILCRITICALERRORS) is in force.
#pragma once

#include <string_view>

namespace kernel {

enum class CriticalErrorAnswer { Retry, Cancel };

// `message` names the drive and the condition, e.g. "Drive C: is not ready".
using CriticalErrorPrompt = CriticalErrorAnswer (*)(std::string_view message);

// Without an installed prompt a critical error is answered Cancel.
void SetCriticalErrorPrompt(CriticalErrorPrompt prompt);

}  // namespace kernel
