// Whether a run stays linear in the number of entries: an archive of many
// small files in one directory, extracted by SelfExtract (dates and
// attributes restored, as the dialog's defaults do) against `tar -x` of the
// same files into the same file system. Prints the ratios after the lines.
//   many_entries_bench [--entries=N,...] [benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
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

// A small archive and the largest one: 16,376 is the most entries an archive may hold.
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

// Each run writes into a fresh directory; removing the last one is not timed.
std::string FreshTarget(const ManyEntries& f, int iteration) {
  const std::string name = "OUT" + std::to_string(iteration);
  fs::remove_all(f.root() + "/" + name);
  return name;
}

double CpuSeconds() {
  double total = 0;
  for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    for (const timeval& t : {usage.ru_utime, usage.ru_stime}) total += t.tv_sec + t.tv_usec / 1e6;
  }
  return total;
}

// Times `extract` into a fresh directory per iteration, by the wall clock and
// by the processor time of this process and its children, so that a figure
// taken on a busy machine can be told from one taken on an idle one.
template <typename Extract>
void TimeExtractions(benchmark::State& state, Extract extract) {
  ManyEntries& f = Fixture(static_cast<int>(state.range(0)));
  double cpu = 0;
  int iteration = 0;
  for (auto _ : state) {
    const std::string target = FreshTarget(f, iteration++);
    const double cpu_before = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const bool done = extract(f, target);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    cpu += CpuSeconds() - cpu_before;
    if (!done) {
      state.SkipWithError("extraction failed");
      break;
    }
  }
  state.counters["cpu_s"] = benchmark::Counter(cpu / std::max<int64_t>(state.iterations(), 1));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TarExtract(benchmark::State& state) {
  TimeExtractions(state, [](const ManyEntries& f, const std::string& target) {
    fs::create_directories(f.root() + "/" + target);
    const std::string command = "tar -xf '" + f.root() + "/files.tar' -C '" + f.root() + "/" + target + "'";
    return std::system(command.c_str()) == 0;
  });
}

void BM_SelfExtract(benchmark::State& state) {
  ProgressReporter = nullptr;
  TimeExtractions(state, [](const ManyEntries&, const std::string& target) {
    return SelfExtract(0, ShortString("C:\\" + target), true, false, true, true);
  });
}

// The run as the window shows it: the progress dialog on the headless display,
// Progress after every block.
void BM_SelfExtractWithProgressDialog(benchmark::State& state) {
  hbr = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  hDlgProgress = CreateDialog(GetProgramInstance(), "QZProgressClass", 0, ProgressDialogProc);
  ShowWindow(hDlgProgress, SW_SHOW);
  ProgressReporter = Progress;
  TimeExtractions(state, [](const ManyEntries&, const std::string& target) {
    return SelfExtract(hDlgProgress, ShortString("C:\\" + target), true, false, true, true);
  });
  ProgressReporter = nullptr;
  DestroyWindow(hDlgProgress);
  DeleteObject(hbr);
  hbr = 0;
}

// Keeps, per benchmark and entry count, every repetition's wall and processor
// seconds, and prints against tar's the fastest repetitions and the median of
// the per-repetition ratios (the i-th repetition of each against the i-th of
// tar's, so that a busy moment weighs on both sides alike).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      Times& times = times_[run.run_name.function_name][std::stoi(run.run_name.args)];
      times.wall.push_back(run.GetAdjustedRealTime() / 1e3);  // the unit is milliseconds
      const auto cpu = run.counters.find("cpu_s");
      times.cpu.push_back(cpu != run.counters.end() ? static_cast<double>(cpu->second) : 0);
    }
  }
  void PrintRatios() const {
    auto tar = times_.find("TarExtract");
    if (tar == times_.end()) return;
    std::printf("\nagainst tar -x of the same files: fastest repetitions, and median of per-repetition ratios\n");
    std::printf("%-30s %8s %8s %8s %7s %8s %8s %7s %8s %8s\n", "", "entries", "wall s", "tar", "ratio", "cpu s", "tar",
                "ratio", "med wall", "med cpu");
    for (const auto& [name, by_count] : times_) {
      for (const auto& [count, times] : by_count) {
        auto base = tar->second.find(count);
        if (base == tar->second.end()) continue;
        const double wall = Min(times.wall), tar_wall = Min(base->second.wall);
        const double cpu = Min(times.cpu), tar_cpu = Min(base->second.cpu);
        std::printf("%-30s %8d %8.3f %8.3f %7.2f %8.3f %8.3f %7.2f %8.2f %8.2f\n", name.c_str(), count, wall, tar_wall,
                    wall / tar_wall, cpu, tar_cpu, cpu / tar_cpu, MedianRatio(times.wall, base->second.wall),
                    MedianRatio(times.cpu, base->second.cpu));
      }
    }
  }

 private:
  struct Times {
    std::vector<double> wall, cpu;
  };
  static double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
  static double MedianRatio(const std::vector<double>& of, const std::vector<double>& against) {
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(of.size(), against.size()); ++i) ratios.push_back(of[i] / against[i]);
    std::sort(ratios.begin(), ratios.end());
    const size_t n = ratios.size();
    return n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
  }
  std::map<std::string, std::map<int, Times>> times_;
};

void Register() {
  for (auto* b : {benchmark::RegisterBenchmark("TarExtract", BM_TarExtract),
                  benchmark::RegisterBenchmark("SelfExtract", BM_SelfExtract),
                  benchmark::RegisterBenchmark("SelfExtractWithProgressDialog", BM_SelfExtractWithProgressDialog)}) {
    for (int count : g_entry_counts) b->Arg(count);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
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
