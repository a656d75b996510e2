/*
 * Writes ten bytes through _lcreat, reopens the file under an upper-case name and checks reads and
 * seeks, with origin 0 counting from the start and 1 from the current position. It also checks
 * failure on a missing file or on HFILE_ERROR.
 */
#include <gtest/gtest.h>

#include "platform/win16/kernel.h"
#include "tests/support/temp_drive_table.h"

TEST(HandleFileIo, ReadsWritesAndSeeksThroughTheDosServices) {
  TempDriveTable drives;
  drives.AddDrive('C');
  HFILE out = _lcreat("C:\\data.bin", 0);
  ASSERT_NE(out, HFILE_ERROR);
  EXPECT_EQ(_hwrite(out, "0123456789", 10), 10);
  EXPECT_EQ(_lclose(out), 0);

  HFILE in = _lopen("C:\\DATA.BIN", OF_READ | OF_SHARE_DENY_NONE);
  ASSERT_NE(in, HFILE_ERROR);
  char buffer[16] = {};
  EXPECT_EQ(_llseek(in, 4, 0), 4);
  EXPECT_EQ(_hread(in, buffer, 3), 3);
  EXPECT_STREQ(buffer, "456");
  // The read left the position at 7, so -1 gives 6, and 4 bytes remain for the read below.
  EXPECT_EQ(_llseek(in, -1, 1), 6);
  EXPECT_EQ(_llseek(in, 0, 1), 6);
  EXPECT_EQ(_hread(in, buffer, 16), 4) << "a read at the end delivers what is left";
  EXPECT_EQ(_lclose(in), 0);

  EXPECT_EQ(_lopen("C:\\MISSING.BIN", OF_READ), HFILE_ERROR);
  EXPECT_EQ(_hread(HFILE_ERROR, buffer, 1), -1);
  EXPECT_EQ(_llseek(HFILE_ERROR, 0, 0), -1);
}
