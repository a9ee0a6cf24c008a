#include "user/message_box.h"

int MessageBox(HWND, LPCSTR, LPCSTR, UINT) { return 0; }
void MessageBeep(UINT) {}
