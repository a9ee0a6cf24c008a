/*
 * Takes the time from the backend alone, so both public calls match Now.
 */
#include "user/clock.h"

#include "user/user.h"
#include "user/user_backend.h"

namespace user {

DWORD Now() { return Backend().Milliseconds(); }

}  // namespace user

using namespace user;

DWORD GetTickCount() { return Now(); }

DWORD GetCurrentTime() { return Now(); }
