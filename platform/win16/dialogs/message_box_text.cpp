/*
 * Chooses the width a message box wraps its text to, then has BreakLongWords break the text at
 * that width. The width is the readable width, widened to fit the widest word, but capped at
 * max_width.
 */
#include "platform/win16/dialogs/message_box_text.h"

#include <algorithm>

#include "platform/win16/controls/control_support.h"
#include "platform/win16/gdi.h"

namespace {
bool EndsWord(char c) { return c == ' ' || c == '\r' || c == '\n'; }

int WidestWord(HDC hdc, std::string_view text) {
  int widest = 0;
  for (size_t begin = 0; begin < text.size();) {
    size_t end = begin;
    while (end < text.size() && !EndsWord(text[end])) ++end;
    widest = std::max(widest, TextWidth(hdc, text.data() + begin, static_cast<int>(end - begin)));
    begin = end + 1;
  }
  return widest;
}
}  // namespace

MessageText FitMessageText(HDC hdc, std::string_view text, int readable_width, int max_width) {
  MessageText fitted;
  // With readable 400, widest word 450 and max 300, the width is 300; with widest word 120 it
  // stays 400.
  fitted.wrap_width = std::min(max_width, std::max(readable_width, WidestWord(hdc, text)));
  fitted.text = BreakLongWords(hdc, text, fitted.wrap_width, /*prefixes=*/false);
  return fitted;
}
