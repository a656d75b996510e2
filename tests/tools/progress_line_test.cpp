// The console's progress line fits the terminal: a line that wraps cannot be
// taken back by the carriage return of the next redraw, and a pile of half
// lines builds up on the screen.
#include <gtest/gtest.h>

#include "console/progress_line.h"

namespace {

size_t Characters(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

TEST(ProgressText, FitsTheTerminalAndKeepsTheEndOfTheName) {
  const std::string path = "target/locale/sr@latin/LC_MESSAGES/gsettings-desktop-schemas.mo";  // 63 characters
  const std::string accented = "out/r\xC3\xA9sum\xC3\xA9s/caf\xC3\xA9.txt";                     // 22 characters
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
      // Too narrow for any of the name, or for the action: the percentage alone.
      {path, 20, "extracting  42%  "},
      {path, 18, "extracting  42%  "},
      {path, 10, "42%"},
      {path, 3, ""},
  };
  for (const auto& c : cases) {
    const std::string text = ProgressText("extracting", 42, c.item, c.columns);
    EXPECT_EQ(text, c.expected) << c.columns;
    EXPECT_LT(Characters(text), c.columns) << text;
  }
}

}  // namespace
