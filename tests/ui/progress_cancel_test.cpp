// Cancel in the progress dialog: the command asks the run to stop and the
// dialog stays; a click on Cancel while a run is under way stops it, through
// the same mouse path and message pump a person's click takes.
#include <filesystem>
#include <string>

#include "archive/extraction_state.h"
#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "platform/win16/user/window_system.h"
#include "tests/extract/encoded_archive.h"
#include "tests/support/self_extractor_file.h"
#include "tests/ui/progress_fixture.h"
#include "ui/progress_reporting.h"

namespace {

class ProgressCancelTest : public ProgressDialogTest {
 protected:
  void TearDown() override {
    ProgressReporter = nullptr;
    FCancel = false;
    ProgressDialogTest::TearDown();
  }
};

TEST_F(ProgressCancelTest, CancelCommandRequestsTheStopAndTheDialogStays) {
  SendMessage(dialog, WM_COMMAND, 3, MAKELPARAM(Item(3), BN_CLICKED));
  EXPECT_TRUE(FCancel);
  EXPECT_TRUE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowVisible(dialog));
}

TEST_F(ProgressCancelTest, ClickOnTheBarDoesNothing) {
  SetDlgItemText(dialog, 2, "40");
  Click(CentreOf(dialog, 2));
  ProcessMessages();
  EXPECT_FALSE(FCancel);
  EXPECT_EQ(ItemText(dialog, 2), "40");
  SendMessage(dialog, WM_COMMAND, 2, MAKELPARAM(Item(2), BN_CLICKED));
  EXPECT_FALSE(FCancel);
  EXPECT_TRUE(IsWindowVisible(dialog));
}

// The click is put on the display after a few written blocks of a
// multi-megabyte entry; Progress's pump brings it to the button. The run
// stops within the entry (its file, cut short, is deleted) and starts no other.
TEST_F(ProgressCancelTest, ClickOnCancelDuringARunStopsIt) {
  constexpr size_t kBigSize = 4 << 20;
  constexpr int kBlocksBeforeClick = 5;
  drives.AddDrive('C');
  SelfExtractorFile sfx(drives, EncodedArchive({{"BIG.DAT", VariedBytes(kBigSize)}, {"NEXT.TXT", "next"}}));

  const std::string big = drives.HostPath('C', "OUT/BIG.DAT");
  int reports = 0;
  int reports_after_click = 0;
  std::uintmax_t written = 0;
  ProgressReporter = [&](const ShortString& name, int32_t file_written, int32_t file_bytes, int32_t total_written,
                         int32_t total_bytes, bool& cancel) {
    if (++reports == kBlocksBeforeClick) Click(CentreOf(dialog, 3));
    if (reports > kBlocksBeforeClick) ++reports_after_click;
    written = std::filesystem::file_size(big);
    Progress(name, file_written, file_bytes, total_written, total_bytes, cancel);
  };

  EXPECT_FALSE(SelfExtract(dialog, "C:\\OUT", true, false, true, true));
  EXPECT_FALSE(FCancel) << "the run clears its cancel request when it ends";
  EXPECT_TRUE(IsWindowVisible(dialog));

  EXPECT_GE(written, kBlocksBeforeClick * 1024u);
  EXPECT_LT(written, kBigSize / 4);
  EXPECT_FALSE(std::filesystem::exists(big));
  EXPECT_FALSE(std::filesystem::exists(drives.HostPath('C', "OUT/NEXT.TXT")));
  // Only what the decoder held already went out after the click.
  EXPECT_LT(reports_after_click, 64);
  EXPECT_EQ(GetGdiObjectCounts(), gdi_with_dialog);
}

}  // namespace
