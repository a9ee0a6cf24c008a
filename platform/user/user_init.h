// USER starts on first use: the built-in control classes are registered before any class is
// looked up, and GDI takes the screen size of the backend in use.
#pragma once

namespace user {

void EnsureInitialised();

}  // namespace user
