// The whole extraction run of a fuzzed self-extractor into C:\OUT, which holds
// one file of the user's. The first input byte picks the four options and the
// answer to "File Exists"; the rest is the program's file. Whatever the bytes:
// the run returns (an archive, however broken, is answered by the run's own
// boxes), writes nothing outside C:\OUT, leaves the user's file alone unless
// told to overwrite it, and gives back every heap block and file it took.
// Only a broken stub (string resource 1 no number) or exhausted memory may end
// the program through the Application Error box.
// Files are limited to 1 MiB (RLIMIT_FSIZE), so a stream that decodes to
// gigabytes ends as a full disk.
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/int_text.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/constants.h"
#include "tests/support/resource_counts.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/tree_snapshot.h"

namespace {

constexpr rlim_t kFileSizeLimit = 1 << 20;
constexpr const char* kUserFile = "OUT/KEEP.TXT";
constexpr const char* kUserContents = "the user's own file";

struct Options {
  explicit Options(uint8_t bits)
      : use_directories(bits & 1),
        overwrite(bits & 2),
        restore_attributes(bits & 4),
        restore_date(bits & 8),
        file_exists_answer(kAnswers[(bits >> 4) % 3]) {}
  static constexpr int kAnswers[] = {IDYES, IDNO, IDCANCEL};
  bool use_directories, overwrite, restore_attributes, restore_date;
  int file_exists_answer;
};

bool InsideTarget(const std::string& relative) { return relative.starts_with("OUT/"); }

size_t DirectoryEntries(const std::filesystem::path& directory) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(directory), {}));
}

// String resource 1 that is no number: the build, not the archive, is broken.
bool IsBrokenStub(const FuzzedSelfExtractor& program) {
  try {
    StrToInt(program.offset_text());
  } catch (const EConvertError&) {
    return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{kFileSizeLimit, kFileSizeLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
  ProgressReporter = nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Options options(data[0]);
  FuzzedSelfExtractor program({data + 1, size - 1});
  program.drives().WriteHostFile('C', kUserFile, kUserContents);
  const std::string drive_root = program.drives().HostPath('C');
  const TreeSnapshot before = SnapshotTree(drive_root);
  const std::filesystem::path drives_root = std::filesystem::path(drive_root).parent_path();

  ScriptedMessageBox boxes;
  boxes.SetResponder([&](const ShownMessageBox& box) {
    return box.caption == "File Exists" ? options.file_exists_answer : IDOK;
  });
  // The conversion buffer of message texts lives until the program ends.
  StrPFree();
  const ResourceCounts resources = CurrentResourceCounts();
  try {
    SelfExtract(0, "C:\\OUT", options.use_directories, options.overwrite, options.restore_attributes,
                options.restore_date);
  } catch (const EOutOfMemory&) {
    // Exhausted memory ends the program through the Application Error box.
  } catch (const Exception& e) {
    const std::string ending = std::string("only a broken stub or exhausted memory ends the program, not ") +
                               e.ClassName() + ": " + e.Message();
    FuzzCheck(IsBrokenStub(program), ending.c_str());
  }
  StrPFree();
  FuzzCheck(CurrentResourceCounts() == resources, "heap blocks, files and GDI objects come back");

  const TreeSnapshot after = SnapshotTree(drive_root);
  for (const auto& [path, change] : TreeChanges(before, after))
    FuzzCheck(InsideTarget(path), ("nothing changes outside the target: " + path + " " + change).c_str());
  FuzzCheck(DirectoryEntries(drives_root) == 1, "nothing appears beside the drive");
  if (!options.overwrite && options.file_exists_answer != IDYES)
    FuzzCheck(after.contains(kUserFile) && after.at(kUserFile) == before.at(kUserFile),
              "the user's file stays without Yes or the overwrite option");
  return 0;
}
