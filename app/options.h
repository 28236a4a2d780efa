#pragma once
// The program's command line, read into the settings.
#include "engine/platform/settings.h"

namespace app {

// Fills the command line's part of `s`. Returns 0 to go on, else the exit
// code: 1 for bad arguments (one line on stderr), -1 for a clean early exit
// (--help, --version).
int parseArguments(int argc, char** argv, veld::Settings& s);

}  // namespace app
