// The codec on a corpus of real files of this machine (texts, executables, XML,
// already compressed data), in one run:
// - the decoder's work per decoded symbol, production beside the plain
//   reference decoder, for the texts, one executable and the whole corpus:
//   instructions counted by callgrind where valgrind is installed, else cycles;
// - the encoder's output per file and in total, default parse beside the best
//   parse, with their speeds;
// - the peak heap of encoding and decoding each file.
//   codec_corpus_bench [--no-decoder] [--no-encoder] [FILE...]
// Files named on the command line replace the built-in corpus.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <x86intrin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Set only when the callgrind client header can be included; the collection toggles in
// DecodeUnderCallgrind compile only with it.
#define VORPA_HAVE_CALLGRIND 1
#endif

#include "codec/byte_source_sink.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "tests/codec/reference_decoder.h"
#include "tests/codec/test_inputs.h"

// Every heap block of the process passes here, so that the peak of a phase can
// be read off: glibc lets a program replace malloc and keeps its own entry points.
extern "C" {
// The replacement allocators below call these so that they do not call themselves.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {

// g_live is the bytes held by live blocks, as malloc_usable_size reports them, which can be more
// than was asked for. g_peak is the highest g_live since a phase last set g_peak to g_live.
size_t g_live = 0;
size_t g_peak = 0;

// A failed allocation returns null and adds nothing.
void Count(void* p) {
  if (!p) return;
  g_live += malloc_usable_size(p);
  g_peak = std::max(g_peak, g_live);
}
// A block's usable size can only be read while it is live, so this runs before the block is freed
// or moved.
void Uncount(void* p) {
  if (p) g_live -= malloc_usable_size(p);
}

}  // namespace

extern "C" {
void* malloc(size_t size) {
  void* p = __libc_malloc(size);
  Count(p);
  return p;
}
void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  Count(p);
  return p;
}
// Old is uncounted first because realloc may free it. When null comes back, old is counted again,
// since a failed realloc leaves it in place.
void* realloc(void* old, size_t size) {
  Uncount(old);
  void* p = __libc_realloc(old, size);
  Count(p ? p : old);
  return p;
}
void free(void* p) {
  Uncount(p);
  __libc_free(p);
}
}

namespace {

using Bytes = std::vector<uint8_t>;

// symbols is the default parse's symbol count, the divisor for every per-symbol figure.
struct CorpusFile {
  std::string path;
  std::string kind;
  Bytes plain;
  Bytes stream;  // today's default parse, the stream the decoders are measured on
  uint64_t symbols = 0;
};

struct DefaultFile {
  const char* path;
  const char* kind;
};
// kind decides the decoder work class: every "text" file, the first "exe" file, and all files for
// the mixed class. Files that are missing are left out by LoadCorpus.
constexpr DefaultFile kDefaultCorpus[] = {
    {"/usr/share/common-licenses/GPL-3", "text"},
    {"/usr/share/common-licenses/GPL-2", "text"},
    {"/usr/share/common-licenses/LGPL-2.1", "text"},
    {"/usr/share/common-licenses/Apache-2.0", "text"},
    {"/usr/share/common-licenses/GFDL-1.3", "text"},
    {"/usr/share/common-licenses/MPL-2.0", "text"},
    {"/usr/share/common-licenses/Artistic", "text"},
    {"/usr/bin/git", "exe"},
    {"/usr/bin/bash", "exe"},
    {"/usr/share/mime/packages/freedesktop.org.xml", "xml"},
    {"/usr/share/xml/iso-codes/iso_639-3.xml", "xml"},
    {"/usr/share/X11/xkb/rules/base.xml", "xml"},
    {"/usr/share/doc/dpkg/changelog.gz", "gz"},
    {"/usr/share/doc/gpg/changelog.gz", "gz"},
};

// The limit passed is 1 << 30 bytes, 1 GiB.
Bytes ReadWhole(const std::string& path) { return codec_test::ReadFilePrefix(path, size_t{1} << 30); }

// Writes stream files that the callgrind child reads back with ReadWhole.
void WriteWhole(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

// Encodes from memory; the totals say how many symbols the stream holds.
codec::EncodeTotals EncodeInto(const Bytes& plain, codec::Parse parse, Bytes& stream) {
  // The source returns at most the bytes left and 0 once plain is used up. If 5000 bytes are read
  // with capacity 4096, the calls return 4096, 904 and then 0.
  size_t offset = 0;
  // Clearing lets a reused vector hold only this encode's output.
  stream.clear();
  return codec::Encode(
      [&](uint8_t* dest, size_t capacity) {
        const size_t count = std::min(capacity, plain.size() - offset);
        std::memcpy(dest, plain.data() + offset, count);
        offset += count;
        return count;
      },
      [&](const uint8_t* src, size_t count) { stream.insert(stream.end(), src, src + count); }, parse);
}

// Makes the next decoding run read `stream` from memory and drop its output;
// `offset` must live as long as the run.
void InstallStream(const Bytes& stream, size_t& offset) {
  // Resetting here means a fresh offset works for each run. Both lambdas keep references, so
  // stream and offset must outlive the decode.
  offset = 0;
  GetProc = [&stream, &offset](uint8_t* buffer, uint16_t count, uint16_t& done) {
    // count is a uint16_t, so the minimum fits done. At the stream's end, done becomes 0.
    done = static_cast<uint16_t>(std::min<size_t>(count, stream.size() - offset));
    std::memcpy(buffer, stream.data() + offset, done);
    offset += done;
  };
  // Reports every byte as written and drops the output.
  PutProc = [](uint8_t*, uint16_t count, uint16_t& done) { done = count; };
}

using Decompressor = void (*)();
// Any name but "reference" selects the production decoder.
Decompressor DecoderNamed(const std::string& name) {
  return name == "reference" ? reference::Decompress : Decompress;
}

// ---- the decoder's work per symbol ----

// The child that callgrind watches: decodes the streams named, counting only
// inside the decoder.
int DecodeUnderCallgrind(const std::string& decoder, char** streams, int count) {
  // All streams are read before collection starts, so file input stays out of the count.
  std::vector<Bytes> loaded;
  for (int i = 0; i < count; ++i) loaded.push_back(ReadWhole(streams[i]));
  const Decompressor decompress = DecoderNamed(decoder);
  size_t offset;
  // main enters here only with at least one stream, so front() exists.
  InstallStream(loaded.front(), offset);
  decompress();  // first-touch costs stay outside the count
  for (const Bytes& stream : loaded) {
    InstallStream(stream, offset);
#ifdef VORPA_HAVE_CALLGRIND
    // Collection is off at start (--collect-atstart=no). The first toggle turns it on for this
    // decode alone, and the second turns it off again.
    CALLGRIND_TOGGLE_COLLECT;
#endif
    decompress();
#ifdef VORPA_HAVE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
  }
  return 0;
}

// The pointers point into the corpus vector and stay valid as long as it is not changed.
struct WorkClass {
  std::string name;
  std::vector<const CorpusFile*> files;
};

// std::system returns 0 only when the command ran and exited with 0.
bool CallgrindPresent() { return std::system("valgrind --version >/dev/null 2>&1") == 0; }

// Instructions the child counted, from the totals line of its output file.
double CallgrindInstructions(const std::string& self, const std::string& decoder, const std::vector<std::string>& streams) {
  // The output file name carries the process id, so benchmark processes running at the same time
  // write to different files.
  const std::string out = (std::filesystem::temp_directory_path() / ("vorpa-callgrind." + std::to_string(getpid()))).string();
  // The child is this same program, so main's first check sends it to DecodeUnderCallgrind.
  std::string command = "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + out + " " + self +
                        " --decode-under-callgrind " + decoder;
  for (const std::string& s : streams) command += " " + s;
  command += " >/dev/null 2>&1";
  // A failed run gives 0, which then prints as 0 per symbol and makes prod/ref 0.
  if (std::system(command.c_str()) != 0) return 0;
  std::ifstream in(out);
  std::string line;
  double total = 0;
  while (std::getline(in, line)) {
    // The number after the 7-character "totals:" prefix is taken, and if there are several totals
    // lines the last one wins.
    if (line.rfind("totals:", 0) == 0) total = std::strtod(line.c_str() + 7, nullptr);
  }
  std::filesystem::remove(out);
  return total;
}

// Cycles of the fastest of three decodes of every stream.
double CyclesOf(Decompressor decompress, const WorkClass& c) {
  double total = 0;
  for (const CorpusFile* f : c.files) {
    // Taking the minimum of three timestamp-counter deltas keeps out one-off delays of a single
    // decode.
    uint64_t best = UINT64_MAX;
    for (int trial = 0; trial < 3; ++trial) {
      size_t offset;
      InstallStream(f->stream, offset);
      const uint64_t start = __rdtsc();
      decompress();
      best = std::min<uint64_t>(best, __rdtsc() - start);
    }
    total += static_cast<double>(best);
  }
  return total;
}

void PrintDecoderWork(const std::string& self, const std::vector<CorpusFile>& corpus) {
  // With every default file found, text holds 7 files, executable 1 and mixed all 14.
  std::vector<WorkClass> classes = {{"text", {}}, {"executable", {}}, {"mixed", {}}};
  for (const CorpusFile& f : corpus) {
    if (f.kind == "text") classes[0].files.push_back(&f);
    if (f.kind == "exe" && classes[1].files.empty()) classes[1].files.push_back(&f);
    classes[2].files.push_back(&f);
  }
  const bool callgrind = CallgrindPresent();
  std::printf("Decoder work per decoded symbol (%s), streams of the default parse:\n",
              callgrind ? "instructions, callgrind" : "cycles, rdtsc; install valgrind for instructions");
  std::printf("%-11s %9s %12s %12s %12s %9s\n", "class", "MB", "symbols", "production", "reference", "prod/ref");
  // One directory per process id holds the stream files of a class while the child reads them.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vorpa-streams." + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (const WorkClass& c : classes) {
    // Named files all have kind "exe", so with named files the text class is empty and skipped.
    if (c.files.empty()) continue;
    uint64_t symbols = 0, bytes = 0;
    std::vector<std::string> streams;
    for (const CorpusFile* f : c.files) {
      symbols += f->symbols;
      bytes += f->plain.size();
      // The files are named 0, 1, 2 and so on, in the order of c.files.
      streams.push_back((dir / std::to_string(streams.size())).string());
      WriteWhole(streams.back(), f->stream);
    }
    // literal holds the reference decoder's figure.
    double production, literal;
    if (callgrind) {
      production = CallgrindInstructions(self, "production", streams);
      literal = CallgrindInstructions(self, "reference", streams);
    } else {
      production = CyclesOf(Decompress, c);
      literal = CyclesOf(reference::Decompress, c);
    }
    // MB is the plain bytes / 1e6, and both work figures are divided by the symbol count.
    std::printf("%-11s %9.2f %12llu %12.1f %12.1f %9.3f\n", c.name.c_str(), bytes / 1e6,
                static_cast<unsigned long long>(symbols), production / symbols, literal / symbols,
                literal > 0 ? production / literal : 0.0);
    for (const std::string& s : streams) std::filesystem::remove(s);
  }
  std::filesystem::remove_all(dir);
}

// ---- the encoder ----

struct Timed {
  // size is the stream's length in bytes, and peak_heap is the highest heap held above the level
  // at the start.
  size_t size = 0;
  double seconds = 0;
  size_t peak_heap = 0;
};

Timed TimedEncode(const Bytes& plain, codec::Parse parse) {
  Bytes stream;
  // A stream longer than this reservation reallocates during the encode, and that growth does
  // count in the peak. For 1000 bytes the reservation is 1266.
  stream.reserve(plain.size() + plain.size() / 4 + 16);  // outside the heap peak: the output is the caller's
  const size_t before = g_live;
  // Setting g_peak to g_live starts the phase, so g_peak - before is the most heap this encode
  // added.
  g_peak = g_live;
  const auto start = std::chrono::steady_clock::now();
  EncodeInto(plain, parse, stream);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {stream.size(), seconds, g_peak - before};
}

// Measures decoding the default parse's stream the same way, with the output dropped.
size_t DecodePeakHeap(const Bytes& stream) {
  size_t offset;
  InstallStream(stream, offset);
  const size_t before = g_live;
  g_peak = g_live;
  Decompress();
  return g_peak - before;
}

void PrintEncoder(const std::vector<CorpusFile>& corpus) {
  std::printf("\nEncoder output, default parse beside the best parse (--best); peak heap of each run:\n");
  std::printf("%-46s %10s %10s %10s %8s %9s %9s %9s %9s %9s\n", "file", "size", "default", "best", "best/def",
              "def MB/s", "best MB/s", "def heap", "best heap", "dec heap");
  uint64_t in = 0, out_default = 0, out_best = 0;
  double t_default = 0, t_best = 0;
  double worst_growth = 0;
  for (const CorpusFile& f : corpus) {
    const Timed d = TimedEncode(f.plain, codec::Parse::kDefault);
    const Timed b = TimedEncode(f.plain, codec::Parse::kBest);
    // The decode heap comes from the stored default stream, not from either encode just timed.
    const size_t decode_heap = DecodePeakHeap(f.stream);
    in += f.plain.size();
    out_default += d.size;
    out_best += b.size;
    t_default += d.seconds;
    t_best += b.seconds;
    // The growth is positive only when the best parse is larger. For default 1000 and best 1010 it
    // is 0.01, printed as 1.0000 %, and it stays 0 when best is never larger.
    worst_growth = std::max(worst_growth, static_cast<double>(b.size) / d.size - 1);
    std::printf("%-46s %10zu %10zu %10zu %8.4f %9.2f %9.2f %9zu %9zu %9zu\n", f.path.c_str(), f.plain.size(), d.size,
                b.size, static_cast<double>(b.size) / d.size, f.plain.size() / 1e6 / d.seconds,
                f.plain.size() / 1e6 / b.seconds, d.peak_heap, b.peak_heap, decode_heap);
  }
  std::printf("%-46s %10llu %10llu %10llu %8.4f %9.2f %9.2f\n", "total", static_cast<unsigned long long>(in),
              static_cast<unsigned long long>(out_default), static_cast<unsigned long long>(out_best),
              static_cast<double>(out_best) / out_default, in / 1e6 / t_default, in / 1e6 / t_best);
  // For totals of 1000 with the default parse and 900 with the best parse, this prints 10.00 %
  // smaller.
  std::printf("best parse: %.2f %% smaller in total; largest growth of one file %.4f %%\n",
              100.0 * (1 - static_cast<double>(out_best) / out_default), 100.0 * worst_growth);
}

std::vector<CorpusFile> LoadCorpus(const std::vector<std::string>& named) {
  std::vector<CorpusFile> corpus;
  // A missing or empty file is reported and skipped. Every other file is encoded once with the
  // default parse, to store its stream and its symbol count.
  const auto add = [&](const std::string& path, const std::string& kind) {
    Bytes plain = ReadWhole(path);
    if (plain.empty()) {
      std::printf("(not found or empty, left out: %s)\n", path.c_str());
      return;
    }
    CorpusFile f{path, kind, std::move(plain), {}, 0};
    f.symbols = EncodeInto(f.plain, codec::Parse::kDefault, f.stream).symbols;
    corpus.push_back(std::move(f));
  };
  if (named.empty()) {
    for (const DefaultFile& f : kDefaultCorpus) add(f.path, f.kind);
  } else {
    // Named files are all treated as executables, so only the first of them forms the executable
    // class.
    for (const std::string& path : named) add(path, "exe");
  }
  return corpus;
}

}  // namespace

int main(int argc, char** argv) {
  // The child mode is checked before any option parsing. It needs a decoder name and at least one
  // stream path.
  if (argc >= 4 && std::strcmp(argv[1], "--decode-under-callgrind") == 0) {
    return DecodeUnderCallgrind(argv[2], argv + 3, argc - 3);
  }
  bool decoder = true, encoder = true;
  std::vector<std::string> named;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-decoder") == 0) {
      decoder = false;
    } else if (std::strcmp(argv[i], "--no-encoder") == 0) {
      encoder = false;
    } else {
      // Any other argument, including an unknown option, is taken as a file path.
      named.push_back(argv[i]);
    }
  }
  const std::vector<CorpusFile> corpus = LoadCorpus(named);
  // Exits with 1 when no file could be read.
  if (corpus.empty()) return 1;
  // The child is started from this path, which the /proc file system gives on Linux.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  if (decoder) PrintDecoderWork(self, corpus);
  if (encoder) PrintEncoder(corpus);
  return 0;
}
