// brindlewup: the desktop host of the game (window, or --headless scripts).
#include "DesktopMain.h"

int main(int argc, char** argv) { return DesktopMain::run(argc, argv, &createApplication); }
