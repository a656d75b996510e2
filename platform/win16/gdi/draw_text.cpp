// DrawText: mnemonic prefixes, line breaking, alignment inside a rectangle, and
// measuring (DT_CALCRECT).
#include <string>
#include <vector>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/text_line.h"

using namespace win16::gdi;

namespace {

constexpr size_t kNone = std::string_view::npos;

// The text as shown: "&x" shows x underlined, "&&" shows one '&'. When several
// characters are prefixed the last one is underlined.
struct ShownText {
  std::string chars;
  size_t underlined = kNone;
};

ShownText StripPrefixes(std::string_view text, bool prefixes) {
  ShownText shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (prefixes && text[i] == '&') {
      if (++i == text.size()) break;  // a lone trailing '&' shows nothing
      if (text[i] != '&') shown.underlined = shown.chars.size();
    }
    shown.chars.push_back(text[i]);
  }
  return shown;
}

struct Line {
  size_t begin = 0;
  size_t end = 0;  // exclusive; trailing blanks of a wrapped line are left out
};

bool IsBlank(char c) { return c == ' '; }

// Greedy word wrap of chars[begin, end): a word that does not fit starts a new
// line; a word wider than the whole width stands alone and overflows.
void WrapParagraph(const BitmapFont& font, std::string_view chars, size_t begin, size_t end,
                   int width, std::vector<Line>& lines) {
  size_t start = begin;
  while (true) {
    size_t fitted = kNone;  // end of the last word that fits
    size_t at = start;
    while (at < end) {
      size_t word_end = at;
      while (word_end < end && IsBlank(chars[word_end])) ++word_end;
      while (word_end < end && !IsBlank(chars[word_end])) ++word_end;
      bool fits = LineWidth(font, chars.substr(start, word_end - start)) <= width;
      if (!fits && fitted != kNone) break;
      fitted = word_end;
      at = word_end;
      if (!fits) break;
    }
    if (fitted == kNone || fitted >= end) {
      lines.push_back({start, end});
      return;
    }
    lines.push_back({start, fitted});
    start = fitted;
    while (start < end && IsBlank(chars[start])) ++start;  // the break swallows its blanks
    if (start == end) return;
  }
}

std::vector<Line> LayOut(const BitmapFont& font, std::string_view chars, UINT format, int width) {
  std::vector<Line> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back({0, chars.size()});
    return lines;
  }
  size_t begin = 0;
  while (true) {
    size_t newline = chars.find('\n', begin);
    size_t end = newline == kNone ? chars.size() : newline;
    size_t shown_end = end > begin && chars[end - 1] == '\r' ? end - 1 : end;
    if (format & DT_WORDBREAK) {
      WrapParagraph(font, chars, begin, shown_end, width, lines);
    } else {
      lines.push_back({begin, shown_end});
    }
    if (newline == kNone) return lines;
    begin = newline + 1;
  }
}

int AlignedX(const RECT& rect, int line_width, UINT format) {
  if (format & DT_CENTER) return rect.left + (rect.right - rect.left - line_width) / 2;
  if (format & DT_RIGHT) return rect.right - line_width;
  return rect.left;
}

// Vertical placement applies to single lines only, as on Windows.
int TopY(const RECT& rect, int text_height, UINT format) {
  if (!(format & DT_SINGLELINE)) return rect.top;
  if (format & DT_VCENTER) return rect.top + (rect.bottom - rect.top - text_height) / 2;
  if (format & DT_BOTTOM) return rect.bottom - text_height;
  return rect.top;
}

}  // namespace

int DrawText(HDC hdc, const char* text, int count, RECT* rect, UINT format) {
  const DeviceContext* dc = FindDc(hdc);
  if (!dc || !rect) return 0;
  const BitmapFont& font = FontOf(*dc);
  ShownText shown = StripPrefixes(TextOf(text, count), !(format & DT_NOPREFIX));
  std::string_view chars = shown.chars;
  std::vector<Line> lines = LayOut(font, chars, format, rect->right - rect->left);
  int text_height = static_cast<int>(lines.size()) * font.height;

  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines)
      widest = std::max(widest, LineWidth(font, chars.substr(line.begin, line.end - line.begin)));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + text_height;
    return text_height;
  }

  std::optional<Canvas> canvas = Canvas::Of(hdc);
  if (!canvas) return 0;
  if (!(format & DT_NOCLIP)) canvas->Restrict(*rect);
  int y = TopY(*rect, text_height, format);
  for (const Line& line : lines) {
    std::string_view part = chars.substr(line.begin, line.end - line.begin);
    size_t underlined = shown.underlined >= line.begin && shown.underlined < line.end
                            ? shown.underlined - line.begin
                            : kNone;
    PaintLine(*canvas, *dc, AlignedX(*rect, LineWidth(font, part), format), y, part, underlined);
    y += font.height;
  }
  return text_height;
}
