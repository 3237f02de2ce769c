#pragma once

#include "BenchSeams.h"

class frmNuevoInterno;

// Runs the program's start-up and processes events until the new-folder window has loaded
// its lists; raises std::runtime_error with what the user would have seen when it does not.
frmNuevoInterno& startAndWaitForWindow(const BenchSeams& seams);
