// Throughput of the production decoder against the plain reference decoder on
// the same streams, of the encoder, the compression ratio, and the heap a
// decoding run holds. Prints a summary table after the benchmark lines.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "platform/runtime/heap.h"
#include "tests/codec/reference_decoder.h"
#include "tests/codec/test_inputs.h"

namespace {

struct Corpus {
  std::string name;
  std::vector<uint8_t> plain;
  std::vector<uint8_t> stream;
};

std::vector<Corpus>& Corpora() {
  static std::vector<Corpus> corpora = [] {
    using namespace codec_test;
    std::vector<uint8_t> text = ReadFilePrefix("/usr/share/common-licenses/GPL-3", 1 << 20);
    if (text.empty()) text = TextLike(35000, 1);
    std::vector<uint8_t> binary = ReadFilePrefix("/usr/bin/bash", 1 << 20);
    if (binary.empty()) binary = RandomBytes(1 << 20, 1);
    std::vector<uint8_t> mixed = text;
    mixed.insert(mixed.end(), binary.begin(), binary.end());
    std::vector<Corpus> all = {{"text", text, {}}, {"binary", binary, {}}, {"mixed", mixed, {}},
                               {"zeros", Zeros(1 << 20), {}}};
    for (Corpus& c : all) c.stream = codec::EncodeBytes(c.plain);
    return all;
  }();
  return corpora;
}

// Feeds the stream in 1024-byte reads and throws the output away.
void InstallRoutines(const std::vector<uint8_t>& stream, size_t& offset) {
  GetProc = [&stream, &offset](uint8_t* buffer, uint16_t count, uint16_t& done) {
    done = static_cast<uint16_t>(std::min<size_t>(count, stream.size() - offset));
    std::memcpy(buffer, stream.data() + offset, done);
    offset += done;
  };
  PutProc = [](uint8_t* buffer, uint16_t count, uint16_t& done) {
    benchmark::DoNotOptimize(buffer);
    done = count;
  };
}

template <void (*Decoder)()>
void BM_Decode(benchmark::State& state) {
  const Corpus& corpus = Corpora()[state.range(0)];
  size_t offset = 0;
  InstallRoutines(corpus.stream, offset);
  for (auto _ : state) {
    offset = 0;
    Decoder();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.plain.size()));
  state.SetLabel(corpus.name);
}

void BM_Encode(benchmark::State& state) {
  const Corpus& corpus = Corpora()[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(codec::EncodeBytes(corpus.plain));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.plain.size()));
  state.counters["ratio"] = static_cast<double>(corpus.stream.size()) / corpus.plain.size();
  state.SetLabel(corpus.name);
}

void CorpusArgs(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < 4; ++i) b->Arg(i);
}

BENCHMARK(BM_Decode<Decompress>)->Name("DecodeProduction")->Apply(CorpusArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode<reference::Decompress>)->Name("DecodeReference")->Apply(CorpusArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Name("Encode")->Apply(CorpusArgs)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's throughput for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto bytes = run.counters.find("bytes_per_second");
      if (bytes != run.counters.end()) mb_per_s[run.benchmark_name()] = bytes->second.value / 1e6;
    }
  }
  std::map<std::string, double> mb_per_s;
};

// Heap held while a run is under way (seen from the write routine) and after it.
// Runs with the per-thread malloc cache off (see main), so that reused blocks
// do not hide from the count.
void PrintRunMemory() {
  const Corpus& corpus = Corpora()[0];
  size_t offset = 0;
  InstallRoutines(corpus.stream, offset);
  size_t before = 0;
  int64_t blocks_before = 0;
  size_t during = 0;
  int64_t blocks_during = 0;
  PutProc = [&](uint8_t*, uint16_t count, uint16_t& done) {
    during = std::max(during, mallinfo2().uordblks - before);
    blocks_during = std::max(blocks_during, HeapBlocksInUse() - blocks_before);
    done = count;
  };
  before = mallinfo2().uordblks;
  blocks_before = HeapBlocksInUse();
  Decompress();
  std::printf("\nMemory per decoding run: %zu bytes of heap in %lld blocks (malloc headers included); "
              "held after the run: %lld bytes in %lld blocks\n",
              during, static_cast<long long>(blocks_during),
              static_cast<long long>(mallinfo2().uordblks - before),
              static_cast<long long>(HeapBlocksInUse() - blocks_before));
}

}  // namespace

int main(int argc, char** argv) {
  // The heap count above needs glibc's per-thread cache off; it can only be set
  // before start-up, so start once more with it.
  if (!std::getenv("GLIBC_TUNABLES")) {
    setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
    execv("/proc/self/exe", argv);
  }
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-8s %10s %10s %9s %12s %9s %10s\n", "input", "size", "prod MB/s", "ref MB/s", "prod/ref",
              "enc MB/s", "comp/orig");
  const std::vector<Corpus>& corpora = Corpora();
  for (size_t i = 0; i < corpora.size(); ++i) {
    const std::string arg = "/" + std::to_string(i);
    const double prod = reporter.mb_per_s["DecodeProduction" + arg];
    const double ref = reporter.mb_per_s["DecodeReference" + arg];
    std::printf("%-8s %10zu %10.1f %9.1f %11.2fx %9.1f %10.3f\n", corpora[i].name.c_str(), corpora[i].plain.size(),
                prod, ref, ref > 0 ? prod / ref : 0.0, reporter.mb_per_s["Encode" + arg],
                static_cast<double>(corpora[i].stream.size()) / corpora[i].plain.size());
  }
  PrintRunMemory();
  benchmark::Shutdown();
}
