// The console's progress line fits the terminal: a line that wraps cannot be
// taken back by the carriage return of the next redraw, and a pile of half
// lines builds up on the screen.
#include <gtest/gtest.h>

#include "console/progress_line.h"

namespace {

// Columns on a terminal: one per character, two for the CJK ones used here.
size_t Columns(const std::string& text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte & 0xC0) != 0x80) count += byte >= 0xE0 ? 2 : 1;
  }
  return count;
}

TEST(ProgressText, FitsTheTerminalAndKeepsTheEndOfTheName) {
  const std::string path = "target/locale/sr@latin/LC_MESSAGES/gsettings-desktop-schemas.mo";  // 63 characters
  const std::string accented = "out/r\xC3\xA9sum\xC3\xA9s/caf\xC3\xA9.txt";                     // 22 characters
  const std::string wide = "\xE6\x96\x87\xE6\xA1\xA3\xE6\x96\x87\xE6\xA1\xA3/out/readme.txt";  // 文档文档/out/readme.txt: 23 columns
  const struct {
    std::string item;
    size_t columns;
    std::string expected;
  } cases[] = {
      {"out/a.txt", 80, "extracting  42%  out/a.txt"},
      // At most 50 characters of a name, however wide the terminal.
      {path, 200, "extracting  42%  ..." + path.substr(path.size() - 47)},
      {path, 40, "extracting  42%  ..." + path.substr(path.size() - 19)},
      {accented, 30, "extracting  42%  .../caf\xC3\xA9.txt"},
      {accented, 40, "extracting  42%  " + accented},
      // Wide characters take two columns each, and are never cut in half.
      {wide, 41, "extracting  42%  " + wide},
      {wide, 40, "extracting  42%  ...\xE6\x96\x87\xE6\xA1\xA3/out/readme.txt"},
      {wide, 39, "extracting  42%  ...\xE6\xA1\xA3/out/readme.txt"},
      {wide, 37, "extracting  42%  .../out/readme.txt"},
      // Too narrow for any of the name, or for the action: the percentage alone.
      {path, 20, "extracting  42%  "},
      {path, 18, "extracting  42%  "},
      {path, 10, "42%"},
      {path, 3, ""},
  };
  for (const auto& c : cases) {
    const std::string text = ProgressText("extracting", 42, c.item, c.columns);
    EXPECT_EQ(text, c.expected) << c.columns;
    EXPECT_LT(Columns(text), c.columns) << text;
  }
}

}  // namespace
