// Whether a run stays linear in the number of entries: an archive of many
// small files in one directory, extracted by SelfExtract (dates and
// attributes restored, as the dialog's defaults do) against `tar -x` of the
// same files into the same file system. Prints the ratios after the lines.
//   many_entries_bench [--entries=N,...] [benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "platform/dos/drive_table.h"
#include "platform/win16/display/headless_display.h"
#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"
#include "platform/win16/user/window_system.h"
#include "resources/install_resources.h"
#include "tests/extract/encoded_archive.h"
#include "tests/support/self_extractor_file.h"
#include "tests/support/temp_drive_table.h"
#include "ui/main_window.h"
#include "ui/progress_dialog.h"
#include "ui/progress_reporting.h"

namespace {

namespace fs = std::filesystem;

// The figures: 16,376 is the most entries an archive may hold.
std::vector<int> g_entry_counts = {2000, 16376};

std::string FileName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "file%05d.txt", i);
  return name;
}

// A few hundred bytes of text each, no two alike.
std::string FileBytes(int i) {
  std::string text;
  const int lines = 2 + i % 9;
  for (int line = 0; line < lines; ++line) text += "entry " + std::to_string(i) + ", line " + std::to_string(line) + "\r\n";
  return text;
}

// One archive of `count` files under FILES\, the same files on the host, and a
// tar of them; all on drive C: of a temporary drive table.
class ManyEntries {
 public:
  explicit ManyEntries(int count) {
    root_ = drives_.AddDrive('C');
    std::vector<ArchivedFile> files;
    fs::create_directories(root_ + "/src/FILES");
    for (int i = 0; i < count; ++i) {
      const std::string name = FileName(i);
      files.emplace_back("FILES\\" + name, FileBytes(i));
      std::ofstream(root_ + "/src/FILES/" + name, std::ios::binary) << files.back().bytes;
    }
    sfx_.emplace(drives_, EncodedArchive(files));
    const std::string tar = "tar -cf '" + root_ + "/files.tar' -C '" + root_ + "/src' FILES";
    if (std::system(tar.c_str()) != 0) std::abort();
  }
  const std::string& root() const { return root_; }

 private:
  TempDriveTable drives_;
  std::string root_;
  std::optional<SelfExtractorFile> sfx_;
};

ManyEntries& Fixture(int count) {
  // One fixture at a time: the drive table is process-wide.
  static std::unique_ptr<ManyEntries> fixture;
  static int fixture_count = -1;
  if (fixture_count != count) {
    fixture.reset();
    fixture = std::make_unique<ManyEntries>(count);
    fixture_count = count;
  }
  return *fixture;
}

// Each iteration writes into a fresh directory; removing it is not timed.
std::string FreshTarget(const ManyEntries& f, int iteration) {
  const std::string name = "OUT" + std::to_string(iteration);
  fs::remove_all(f.root() + "/" + name);
  return name;
}

void BM_TarExtract(benchmark::State& state) {
  ManyEntries& f = Fixture(static_cast<int>(state.range(0)));
  int iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string target = f.root() + "/" + FreshTarget(f, iteration++);
    fs::create_directories(target);
    const std::string command = "tar -xf '" + f.root() + "/files.tar' -C '" + target + "'";
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("tar failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SelfExtract(benchmark::State& state) {
  ManyEntries& f = Fixture(static_cast<int>(state.range(0)));
  ProgressReporter = nullptr;
  int iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string target = "C:\\" + FreshTarget(f, iteration++);
    state.ResumeTiming();
    if (!SelfExtract(0, ShortString(target), true, false, true, true)) {
      state.SkipWithError("run failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The run as the window shows it: the progress dialog on the headless display,
// Progress after every block.
void BM_SelfExtractWithProgressDialog(benchmark::State& state) {
  ManyEntries& f = Fixture(static_cast<int>(state.range(0)));
  hbr = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  hDlgProgress = CreateDialog(GetProgramInstance(), "QZProgressClass", 0, ProgressDialogProc);
  ShowWindow(hDlgProgress, SW_SHOW);
  ProgressReporter = Progress;
  int iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string target = "C:\\" + FreshTarget(f, iteration++);
    state.ResumeTiming();
    if (!SelfExtract(hDlgProgress, ShortString(target), true, false, true, true)) {
      state.SkipWithError("run failed");
      break;
    }
  }
  ProgressReporter = nullptr;
  DestroyWindow(hDlgProgress);
  DeleteObject(hbr);
  hbr = 0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Keeps each line's real time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        seconds_[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime() / 1e3;
  }
  void PrintRatios() const {
    auto tar = seconds_.find("TarExtract");
    if (tar == seconds_.end()) return;
    std::printf("\n%-34s %8s %10s %10s %8s\n", "", "entries", "seconds", "tar -x", "ratio");
    for (const auto& [name, by_count] : seconds_) {
      for (const auto& [count, seconds] : by_count) {
        auto base = tar->second.find(count);
        if (base == tar->second.end()) continue;
        std::printf("%-34s %8s %10.3f %10.3f %8.2f\n", name.c_str(), count.c_str(), seconds, base->second,
                    seconds / base->second);
      }
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> seconds_;
};

void Register() {
  for (auto* b : {benchmark::RegisterBenchmark("TarExtract", BM_TarExtract),
                  benchmark::RegisterBenchmark("SelfExtract", BM_SelfExtract),
                  benchmark::RegisterBenchmark("SelfExtractWithProgressDialog", BM_SelfExtractWithProgressDialog)}) {
    for (int count : g_entry_counts) b->Arg(count);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
  }
}

// Takes --entries=N,M off the command line before the benchmark library sees it.
void ParseEntryCounts(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--entries=", 0) != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    g_entry_counts.clear();
    for (size_t at = 10; at < arg.size();) {
      size_t comma = arg.find(',', at);
      if (comma == std::string::npos) comma = arg.size();
      g_entry_counts.push_back(std::stoi(arg.substr(at, comma - at)));
      at = comma + 1;
    }
  }
  argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
  ParseEntryCounts(argc, argv);
  // Before any fixture: the program file sets string 1 to its archive's offset.
  UseHeadlessDisplay();
  ResetWindowSystem();
  InstallResources();
  benchmark::Initialize(&argc, argv);
  Register();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
}
