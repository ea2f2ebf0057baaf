// host_test_runner: the desktop binary's main with the test application, so
// the runner's exit codes, trace and screenshots are tested without the game.
#include "DesktopMain.h"
#include "TestApplication.h"

int main(int argc, char** argv) { return DesktopMain::run(argc, argv, &TestApplication::make); }
