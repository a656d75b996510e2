/*
 * Builds one directory entry's tab-separated line from its six fields, and takes one field back
 * out of such a text by its number. EntryLine gives the name first and then the other fields as
 * decimal or float text. GetItem walks the text by cutting off one field and its separator per
 * step.
 */
#include "archive/entry_line.h"

#include "platform/runtime/float_text.h"
#include "platform/runtime/int_text.h"

// A tab inside a name or a field would shift every later field's number.
std::string EntryLine(const ShortString& name, int32_t size, int32_t compressed_size, int16_t attributes,
                      double timestamp, int32_t data_offset) {
  std::string line = name.str();
  for (const ShortString& field : {IntToStr(size), IntToStr(compressed_size), IntToStr(attributes),
                                   FloatToStr(timestamp), IntToStr(data_offset)}) {
    line += kEntryLineSeparator;
    line += field.view();
  }
  return line;
}

namespace {
// Position of sSep counted from 1, 0 when absent; an empty separator is never found.
size_t Pos(const ShortString& sSep, const ShortString& text) {
  if (sSep.empty()) return 0;
  size_t at = text.find(sSep.view());
  // find counts from 0, so 1 is added to count from 1 and leave 0 free to mean absent.
  return at == ShortString::npos ? 0 : at + 1;
}
}  // namespace

// For "a\tb\tc" and iItem 2: Pos gives 2, counter becomes 2, and erase removes 2 characters,
// leaving "b\tc". Pos then gives 2 and the result is substr(0, 1) = "b". With iItem 4 the loop
// stops at counter 3 once the text is "c", so the result stays empty.
ShortString GetItem(const ShortString& sValue, const ShortString& sSep, int16_t iItem) {
  ShortString text = sValue;
  ShortString result;
  const size_t n = sSep.size();
  int16_t counter = 1;
  size_t position = Pos(sSep, text);
  while (position != 0 && counter < iItem) {
    ++counter;
    // This removes the field together with the separator, n characters long, that follows it.
    text.erase(0, position - 1 + n);
    position = Pos(sSep, text);
  }
  if (counter == iItem) result = position == 0 ? text : text.substr(0, position - 1);
  return result;
}
