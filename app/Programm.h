// Start-up: the command line, then the windows, the main window first, and
// the event loop until the main window closes.
#pragma once

#include <functional>

class TWortfang;

// The whole program. `gestartet` is called with the main window once it has
// been told to show, before the event loop runs; the start-up benchmark
// watches the window through it.
int programm(int argc, char *argv[], const std::function<void(TWortfang &)> &gestartet = {});
