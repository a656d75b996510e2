// A stand-in stub for vorpa-build tests: it carries the string table with the
// string-1 slot, and reads the archive appended to its own file through the
// program's directory reader, printing the data area's position and every
// entry line (tabs as they are). Exit code 0 when the directory was read.
#include <cstdio>

#include "archive/extraction_state.h"
#include "archive/read_archive_directory.h"
#include "archive/string_list.h"
#include "platform/runtime/float_text.h"
#include "resources/string_table.h"

int main() {
  InstallStringTable();
  SetDecimalSeparator('.');
  StrInitStrings();
  const bool ok = ReadArchiveDirectory();
  if (ok) {
    std::printf("data %d\n", FStartOffset);
    for (int32_t i = 0; i < StrGetCount(); ++i) std::printf("%s\n", StrGetItem(static_cast<int16_t>(i)).c_str());
  }
  StrEndStrings();
  return ok ? 0 : 1;
}
