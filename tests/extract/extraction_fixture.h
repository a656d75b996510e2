/*
 * Sets up the shared ground for extraction tests. SetUp adds a host-backed drive C. MakeArchive
 * replaces the SelfExtractorFile with one holding the encoded archive. Extract calls SelfExtract
 * with ExtractOptions, whose defaults target C:\OUT with directories, restored attributes and
 * dates, and no overwrite. The path helpers map paths like "OUT/A.TXT" onto the drive's host
 * directory. TearDown clears the global ProgressReporter, so a recorder that captured one test
 * object is not left for the next test.
 */
#pragma once
// A drive C: with a self-extractor file on it, scripted message boxes, and
// SelfExtract with the dialog's default options into C:\OUT.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "archive/extraction_state.h"
#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "tests/extract/encoded_archive.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/self_extractor_file.h"
#include "tests/support/temp_drive_table.h"

struct ExtractOptions {
  const char* directory = "C:\\OUT";
  bool use_directories = true;
  bool overwrite = false;
  bool restore_attributes = true;
  bool restore_date = true;
};

class ExtractionTest : public testing::Test {
 protected:
  // Window handle passed to SelfExtract; run tests check that it ends up in hdlgProgress.
  static constexpr HWND kProgressWindow = 7;

  void SetUp() override { drives_.AddDrive('C'); }
  void TearDown() override { ProgressReporter = nullptr; }

  void MakeArchive(const std::vector<ArchivedFile>& files) { sfx_.emplace(drives_, EncodedArchive(files)); }
  bool Extract(const ExtractOptions& o = {}) {
    return SelfExtract(kProgressWindow, o.directory, o.use_directories, o.overwrite, o.restore_attributes,
                       o.restore_date);
  }

  std::string HostPath(std::string_view relative) const { return drives_.HostPath('C', relative); }
  bool Exists(std::string_view relative) const { return std::filesystem::exists(HostPath(relative)); }
  std::string Read(std::string_view relative) const { return drives_.ReadHostFile('C', relative); }
  void Write(std::string_view relative, std::string_view contents) const {
    drives_.WriteHostFile('C', relative, contents);
  }

  TempDriveTable drives_;
  ScriptedMessageBox boxes_;
  std::optional<SelfExtractorFile> sfx_;
};
