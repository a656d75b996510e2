/*
 * Both start empty; with no reporter installed, PutBytes reports nothing.
 */
#include "extract/progress_reporter.h"

ProgressProc ProgressReporter;
HWND hdlgProgress = 0;
