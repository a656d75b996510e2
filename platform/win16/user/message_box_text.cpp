/*
 * Wraps message box text by measuring each character with the selected font. It inserts a newline
 * inside any word whose running width would pass the wrap width; blanks and line breaks reset the
 * run.
 */
#include "platform/win16/user/message_box_text.h"

#include <algorithm>

#include "platform/win16/gdi.h"

namespace {
bool EndsWord(char c) { return c == ' ' || c == '\r' || c == '\n'; }

int WidthOf(HDC hdc, std::string_view text) {
  return LOWORD(GetTextExtent(hdc, text.data(), static_cast<int>(text.size())));
}

int WidestWord(HDC hdc, std::string_view text) {
  int widest = 0;
  for (size_t begin = 0; begin < text.size();) {
    size_t end = begin;
    while (end < text.size() && !EndsWord(text[end])) ++end;
    widest = std::max(widest, WidthOf(hdc, text.substr(begin, end - begin)));
    begin = end + 1;
  }
  return widest;
}
}  // namespace

MessageText FitMessageText(HDC hdc, std::string_view text, int readable_width, int max_width) {
  MessageText fitted;
  // The wrap width is the widest word, but at least readable_width and at most max_width; e.g. 400
  // and 600 with a 450-pixel word give 450.
  fitted.wrap_width = std::min(max_width, std::max(readable_width, WidestWord(hdc, text)));
  int run = 0;  // width of the word so far since its last break
  for (char c : text) {
    if (EndsWord(c)) {
      run = 0;
    } else {
      int w = WidthOf(hdc, std::string_view(&c, 1));
      // The run > 0 test keeps a single character wider than the wrap width on its own line
      // instead of breaking before it forever.
      if (run > 0 && run + w > fitted.wrap_width) {
        fitted.text += '\n';
        run = 0;
      }
      run += w;
    }
    fitted.text += c;
  }
  return fitted;
}
