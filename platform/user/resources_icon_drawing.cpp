#include "user/resources.h"

BOOL DrawIcon(HDC, int, int, HICON) { return FALSE; }
