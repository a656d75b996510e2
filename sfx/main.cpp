// vorpa-sfx: the self-extractor stub. The archive it extracts is appended to
// this very file; it reads no command line.
#include "platform/win16/kernel/application_error.h"
#include "ui/main_window.h"

int main() { return RunProgram(RunSelfExtractor); }
