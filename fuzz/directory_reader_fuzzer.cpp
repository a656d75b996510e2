// The directory reader on whole self-extractor files. Whatever the bytes, the
// reader answers with entry lines the run can convert, or with the one
// invalid-archive box; it gives back every heap block and file it took.
#include <cstdint>
#include <span>

#include "archive/entry_line.h"
#include "archive/entry_name_check.h"
#include "archive/extraction_state.h"
#include "archive/read_archive_directory.h"
#include "archive/string_list.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/runtime/float_text.h"
#include "platform/runtime/int_text.h"
#include "platform/win16/constants.h"
#include "tests/support/resource_counts.h"
#include "tests/support/scripted_message_box.h"

namespace {

void CheckEntryLine(const ShortString& line) {
  FuzzCheck(IsSafeEntryName(GetItem(line, "\t", 1)), "an accepted name is safe");
  for (int16_t field : {2, 3, 4, 6}) StrToInt(GetItem(line, "\t", field).view());
  StrToFloat(GetItem(line, "\t", 5).view());
  FuzzCheck(GetItem(line, "\t", 7).empty(), "an entry line has six fields");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedSelfExtractor program({data, size});
  ScriptedMessageBox boxes;
  const ResourceCounts before = CurrentResourceCounts();
  StrInitStrings();
  const bool valid = ReadArchiveDirectory();
  if (valid) {
    // A conversion error here would end the run with an Application Error.
    for (int32_t i = 0; i < StrGetCount(); ++i) CheckEntryLine(StrGetItem(static_cast<int16_t>(i)));
    FuzzCheck(boxes.shown().empty(), "a valid directory shows no box");
    FuzzCheck(FStartOffset >= 2 && static_cast<size_t>(FStartOffset) <= size, "the data area starts inside the file");
  } else {
    FuzzCheck(boxes.shown().size() == 1, "an invalid directory shows one box");
    const ShownMessageBox& box = boxes.shown().front();
    FuzzCheck(box.text == "This is not a valid archive file" && box.caption == "Error" &&
                  box.style == (MB_ICONEXCLAMATION | MB_OK) && box.owner == 0,
              "the invalid-archive box");
  }
  StrEndStrings();
  FuzzCheck(CurrentResourceCounts() == before, "heap blocks, files and GDI objects come back");
  return 0;
}
