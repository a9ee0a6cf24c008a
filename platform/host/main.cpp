#include "win16.h"

int main() { return WinMain(1, 0, const_cast<LPSTR>(""), 1); }
