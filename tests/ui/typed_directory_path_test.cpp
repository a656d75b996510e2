// What a typed name in the Create Directory dialog stands for, as a path.
#include "ui/typed_directory_path.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedDirectoryPath, JoinsWithCurDirAndResolvesDotLevels) {
  const struct {
    const char* cur_dir;
    const char* typed;
    const char* path;
  } cases[] = {
      {"C:\\WORK", "new", "C:\\WORK\\new"},
      {"C:\\", "new", "C:\\new"},
      {"C:\\WORK", "\\tmp\\x", "C:\\tmp\\x"},
      {"C:\\WORK", "E:\\data", "E:\\data"},
      {"C:\\WORK", "E:", "E:"},
      {"C:\\WORK", "\\", "C:\\"},
      {"C:\\WORK", "New\\", "C:\\WORK\\New\\"},
      {"C:\\WORK", "..", "C:\\"},
      {"C:\\WORK", "..\\x", "C:\\x"},
      {"C:\\WORK\\A", "..\\..\\..\\x", "C:\\x"},
      {"C:\\WORK", ".", "C:\\WORK"},
      {"C:\\WORK", "a\\.\\b\\..\\c", "C:\\WORK\\a\\c"},
      {"C:\\WORK", "a\\\\b", "C:\\WORK\\a\\b"},
      {"C:\\WORK", "E:\\data\\..\\x\\", "E:\\x\\"},
      {"C:\\WORK", "\\..", "C:\\"},
      // Drive-relative: nothing above its start is known, so ".." stays.
      {"C:\\WORK", "E:abc\\..\\..\\x", "E:..\\x"},
      {"C:\\WORK", "E:.\\abc", "E:abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TypedDirectoryPath(c.cur_dir, c.typed), c.path) << c.cur_dir << " + " << c.typed;
}

}  // namespace
