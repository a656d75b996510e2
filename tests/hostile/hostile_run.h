#pragma once
// A user's disk for hostile archives: drive C: with the self-extractor, the
// target C:\OUT holding a file of the user's, a file beside the target, and a
// second drive D: with a file of its own. A run records its result, an
// exception that left it, every box, and what changed on both drives.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "archive/extraction_state.h"
#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/constants.h"
#include "tests/extract/encoded_archive.h"
#include "tests/support/resource_counts.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/self_extractor_file.h"
#include "tests/support/temp_drive_table.h"
#include "tests/support/tree_snapshot.h"

struct RunOptions {
  bool use_directories = true;
  bool overwrite = false;
};

struct RunOutcome {
  bool result = false;
  std::string exception;  // "Class: message" of an exception that left the run
  std::vector<std::string> boxes;  // "[Caption] text"
  std::map<std::string, std::string> changes;  // path under the drives' root -> added/changed/removed
};

class HostileRun : public testing::Test {
 protected:
  static constexpr const char* kUserFile = "C/OUT/KEEP.TXT";

  void SetUp() override {
    drives_.AddDrive('C');
    drives_.AddDrive('D');
    drives_.WriteHostFile('C', "OUT/KEEP.TXT", "the user's file");
    drives_.WriteHostFile('C', "SECRET.TXT", "beside the target");
    drives_.WriteHostFile('D', "OTHER.TXT", "on another drive");
  }
  void TearDown() override { ProgressReporter = nullptr; }

  std::string Root() const { return std::filesystem::path(drives_.HostPath('C')).parent_path().string(); }

  // Runs SelfExtract over `archive` into C:\OUT, answering File Exists boxes
  // from `answers` (then with the default button).
  RunOutcome Run(const std::string& archive, const RunOptions& options = {}, std::vector<int> answers = {}) {
    SelfExtractorFile program(drives_, archive);
    const TreeSnapshot before = SnapshotTree(Root());
    ScriptedMessageBox boxes(std::move(answers));
    StrPFree();
    const ResourceCounts resources = CurrentResourceCounts();
    RunOutcome outcome;
    if (before_extract_) before_extract_();
    try {
      outcome.result = SelfExtract(0, "C:\\OUT", options.use_directories, options.overwrite, true, true);
    } catch (const Exception& e) {
      outcome.exception = std::string(e.ClassName()) + ": " + e.Message();
    }
    if (after_extract_) after_extract_();
    FCancel = false;
    StrPFree();
    EXPECT_EQ(CurrentResourceCounts(), resources) << "heap blocks, files or GDI objects left behind";
    for (const ShownMessageBox& box : boxes.shown()) {
      EXPECT_EQ(box.owner, 0);
      outcome.boxes.push_back("[" + box.caption + "] " + box.text);
    }
    outcome.changes = TreeChanges(before, SnapshotTree(Root()));
    for (const auto& [path, change] : outcome.changes)
      EXPECT_TRUE(path.starts_with("C/OUT/")) << "changed outside the target: " << path << " " << change;
    return outcome;
  }

  TempDriveTable drives_;
  // Around the run itself, once the program file is written: limits, watches.
  std::function<void()> before_extract_, after_extract_;
};

inline std::string InvalidArchiveBox() { return "[Error] This is not a valid archive file"; }
