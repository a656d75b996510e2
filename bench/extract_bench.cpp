// What the progress window costs a run: a large archive extracted through
// SelfExtract with the progress dialog on the headless display and Progress
// reporting after every written block (message pump included), against the
// same run without reporting and against decoding the same entries alone into
// files. Prints the overheads after the benchmark lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "extract/extraction_run.h"
#include "extract/progress_reporter.h"
#include "platform/runtime/pchar_buffer.h"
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

constexpr size_t kMiB = 1 << 20;

// Text-like, varied, incompressible and empty data: 24 MiB in four entries.
std::vector<ArchivedFile> Entries() {
  std::string text;
  const std::string words = "the progress of a run is the share of compressed bytes read so far; ";
  while (text.size() < 8 * kMiB) text += words + std::to_string(text.size()) + "\r\n";
  std::string noise(4 * kMiB, '\0');
  uint64_t state = 88172645463325252ull;
  for (char& c : noise) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    c = static_cast<char>(state);
  }
  return {{"DOCS\\MANUAL.TXT", text.substr(0, 8 * kMiB)},
          {"DATA\\TABLES.DAT", VariedBytes(8 * kMiB, 7)},
          {"DATA\\PACKED.BIN", noise},
          {"DATA\\EMPTY.IMG", std::string(4 * kMiB, '\0')}};
}

struct Setup {
  Setup() {
    drives.AddDrive('C');
    entries = Entries();
    for (const ArchivedFile& e : entries) {
      plain_bytes += e.bytes.size();
      streams.push_back(codec::EncodeBytes({reinterpret_cast<const uint8_t*>(e.bytes.data()), e.bytes.size()}));
    }
    UseHeadlessDisplay();
    ResetWindowSystem();
    InstallResources();
    // After the resources: the program file sets string 1 to its archive's offset.
    sfx.emplace(drives, EncodedArchive(entries));
  }
  TempDriveTable drives;
  std::vector<ArchivedFile> entries;
  std::vector<std::vector<uint8_t>> streams;
  std::optional<SelfExtractorFile> sfx;
  size_t plain_bytes = 0;
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

// Decoding alone: each stream from memory, the output written to a new file
// with the platform's plain block write.
void BM_DecodeEntries(benchmark::State& state) {
  Setup& s = TheSetup();
  for (auto _ : state) {
    for (size_t i = 0; i < s.streams.size(); ++i) {
      const std::vector<uint8_t>& stream = s.streams[i];
      const std::string name = "PLAIN" + std::to_string(i) + ".OUT";
      // Deleted first, as the run does with Overwrite: a truncated file would
      // make the host flush it at close and the baseline wait for the disk.
      std::filesystem::remove(s.drives.HostPath('C', name));
      HFILE out = _lcreat(StrPChar(ShortString("C:\\" + name)), 0);
      size_t offset = 0;
      codec::Decode(
          [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
            done = static_cast<uint16_t>(std::min<size_t>(count, stream.size() - offset));
            std::memcpy(buffer, stream.data() + offset, done);
            offset += done;
          },
          [out](uint8_t* buffer, uint16_t count, uint16_t& done) {
            done = static_cast<uint16_t>(_hwrite(out, buffer, count));
          });
      _lclose(out);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.plain_bytes));
}

bool RunSelfExtract(HWND progress_window) {
  return SelfExtract(progress_window, "C:\\OUT", true, true, false, false);
}

// The run as the stub makes it, without a progress window.
void BM_SelfExtractSilent(benchmark::State& state) {
  Setup& s = TheSetup();
  ProgressReporter = nullptr;
  for (auto _ : state)
    if (!RunSelfExtract(0)) state.SkipWithError("run failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.plain_bytes));
}

// The progress dialog as the Extract command shows it, for as long as it lives.
class ShownProgressDialog {
 public:
  ShownProgressDialog() {
    hbr = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    hDlgProgress = CreateDialog(GetProgramInstance(), "QZProgressClass", 0, ProgressDialogProc);
    hdlgProgress = hDlgProgress;
    ShowWindow(hDlgProgress, SW_SHOW);
    RunMessagesUntilIdle();
  }
  ~ShownProgressDialog() {
    DestroyWindow(hDlgProgress);
    DeleteObject(hbr);
    hbr = 0;
  }
  ShownProgressDialog(const ShownProgressDialog&) = delete;
  ShownProgressDialog& operator=(const ShownProgressDialog&) = delete;
};

// The run with the progress dialog shown and Progress after every block.
void BM_SelfExtractWithProgressDialog(benchmark::State& state) {
  Setup& s = TheSetup();
  ShownProgressDialog shown;
  int64_t reports = 0;
  ProgressReporter = [&reports](const ShortString& name, int32_t file_written, int32_t file_bytes,
                                int32_t total_written, int32_t total_bytes, bool& cancel) {
    ++reports;
    Progress(name, file_written, file_bytes, total_written, total_bytes, cancel);
  };
  for (auto _ : state)
    if (!RunSelfExtract(hDlgProgress)) state.SkipWithError("run failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.plain_bytes));
  state.counters["reports"] = benchmark::Counter(static_cast<double>(reports) / state.iterations());
  ProgressReporter = nullptr;
}

// One Progress call as most calls of a run are: same name, same percentage,
// nothing to repaint, an empty queue.
void BM_ProgressCall(benchmark::State& state) {
  TheSetup();
  ShownProgressDialog shown;
  bool cancel = false;
  const ShortString name = "C:\\OUT\\DATA\\TABLES.DAT";
  for (auto _ : state) Progress(name, 0, 0, 50, 100, cancel);
}

BENCHMARK(BM_DecodeEntries)->Name("DecodeEntries")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelfExtractSilent)->Name("SelfExtractSilent")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelfExtractWithProgressDialog)
    ->Name("SelfExtractWithProgressDialog")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ProgressCall)->Name("ProgressCall");

// Keeps each benchmark's real and CPU time per run (the medians over
// repetitions when there were any) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real_ms = 0, cpu_ms = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
  }
  Times Of(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
      auto it = times_.find(key);
      if (it != times_.end()) return it->second;
    }
    return {};
  }

 private:
  std::map<std::string, Times> times_;
};

void PrintRow(const char* what, SummaryReporter::Times t, SummaryReporter::Times decode,
              SummaryReporter::Times silent) {
  std::printf("%-30s %9.1f %+8.1f %% %+8.1f %% %9.1f %+8.1f %% %+8.1f %%\n", what, t.real_ms,
              100 * (t.real_ms / decode.real_ms - 1), 100 * (t.real_ms / silent.real_ms - 1), t.cpu_ms,
              100 * (t.cpu_ms / decode.cpu_ms - 1), 100 * (t.cpu_ms / silent.cpu_ms - 1));
}

size_t CompressedBytes() {
  size_t n = 0;
  for (const auto& stream : TheSetup().streams) n += stream.size();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto decode = reporter.Of("DecodeEntries/real_time");
  const auto silent = reporter.Of("SelfExtractSilent/real_time");
  const auto shown = reporter.Of("SelfExtractWithProgressDialog/real_time");
  if (decode.real_ms > 0 && silent.real_ms > 0 && shown.real_ms > 0) {
    std::printf("\n%zu MiB in %zu entries, %zu MiB compressed; times per run, overheads on decoding alone "
                "and on the run without reporting\n",
                TheSetup().plain_bytes / kMiB, TheSetup().entries.size(), CompressedBytes() / kMiB);
    std::printf("%-30s %9s %10s %10s %9s %10s %10s\n", "", "real ms", "on decode", "on silent", "CPU ms",
                "on decode", "on silent");
    PrintRow("decoding alone", decode, decode, silent);
    PrintRow("SelfExtract, no reporting", silent, decode, silent);
    PrintRow("SelfExtract, progress dialog", shown, decode, silent);
  }
  benchmark::Shutdown();
}
