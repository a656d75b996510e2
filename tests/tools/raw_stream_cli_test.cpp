// vorpa-build encode / decode as a user runs them: files and pipes, exit codes,
// messages on standard error, and damaged input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "codec/encoder.h"
#include "tests/tools/pty_session.h"
#include "tests/tools/sandbox.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, so callers
// can treat a missing file as empty.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Each test gets a new Sandbox. Run keeps the result of the last shell line, and Stdout and Stderr
// read from that result.
class RawStreamCli : public testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return box_.Path(name); }
  int Run(const std::string& line) {
    last_ = box_.Shell(line);
    return last_.code;
  }
  const std::string& Stdout() const { return last_.out; }
  const std::string& Stderr() const { return last_.err; }

 private:
  Sandbox box_;
  RunResult last_;
};

// The fixed seed makes the same noise on every run. The set covers empty input, highly repetitive
// input, input that does not compress, and a real executable.
std::vector<std::pair<std::string, Bytes>> Inputs() {
  std::mt19937 rng(3);
  Bytes noise(70000);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
  std::vector<std::pair<std::string, Bytes>> inputs = {
      {"empty", {}}, {"zeros", Bytes(100000, 0)}, {"noise", noise}};
  const Bytes shell = ReadFile("/usr/bin/bash");
  // The executable is used only if it can be read, and only its first 300000 bytes.
  if (!shell.empty()) inputs.emplace_back("bash", Bytes(shell.begin(), shell.begin() + std::min<size_t>(shell.size(), 300000)));
  return inputs;
}

TEST_F(RawStreamCli, FilesRoundTripAndEncodeMatchesTheCodec) {
  for (const codec::Parse parse : {codec::Parse::kDefault, codec::Parse::kBest}) {
    const std::string encode = parse == codec::Parse::kBest ? "$T encode --best" : "$T encode";
    for (const auto& [name, bytes] : Inputs()) {
      WriteFile(Path("in"), bytes);
      ASSERT_EQ(Run(encode + " in packed"), 0) << name << Stderr();
      // The packed file must match the library's own encoding byte for byte for the same parse
      // mode, and not just decode back to the input.
      EXPECT_EQ(ReadFile(Path("packed")), codec::EncodeBytes(bytes, parse)) << encode << " " << name;
      ASSERT_EQ(Run("$T decode packed back"), 0) << name << Stderr();
      EXPECT_EQ(ReadFile(Path("back")), bytes) << name;
      // When both names are given, nothing goes to standard output.
      EXPECT_EQ(Stdout(), "");
    }
  }
}

TEST_F(RawStreamCli, StandardInputAndOutputWhenNamesAreMissing) {
  // Element 2 of Inputs() is the 70000 bytes of noise.
  const Bytes bytes = Inputs()[2].second;
  WriteFile(Path("in"), bytes);
  // With no names, encode reads standard input and writes standard output. "-" makes decode read
  // standard input.
  ASSERT_EQ(Run("$T encode <in | $T decode - >back"), 0) << Stderr();
  EXPECT_EQ(ReadFile(Path("back")), bytes);
  // Encode with only IN writes standard output, and decode with no operands reads the pipe.
  ASSERT_EQ(Run("$T encode in | $T decode >back2"), 0) << Stderr();
  EXPECT_EQ(ReadFile(Path("back2")), bytes);
}

TEST_F(RawStreamCli, ExitCodesAndMessages) {
  const struct {
    const char* line;
    int code;
    const char* in_stderr;  // expected part of the message, empty for none
  } cases[] = {
      {"$T --help", 0, ""},
      {"$T", 2, "usage: vorpa-build"},
      {"$T frobnicate", 2, "frobnicate: unknown command"},
      {"$T encode a b c", 2, "too many operands"},
      {"$T decode a b c", 2, "too many operands"},
      {"$T encode missing.bin out", 1, "cannot open missing.bin"},
      {"$T decode missing.bin out", 1, "cannot open missing.bin"},
      {"echo x | $T encode - no/such/dir/out", 1, "cannot create a temporary file beside no/such/dir/out"},
      {"echo x | $T encode - /dev/full", 1, "cannot write /dev/full"},
      {"echo x | $T encode | $T decode - /dev/full", 1, "cannot write /dev/full"},
  };
  // Exit code 2 means a usage error and 1 means a failure to read or write. An empty in_stderr
  // requires that nothing at all is written to standard error.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.line), c.code) << c.line;
    const std::string err = Stderr();
    if (*c.in_stderr) {
      EXPECT_NE(err.find(c.in_stderr), std::string::npos) << c.line << ": " << err;
    } else {
      EXPECT_EQ(err, "") << c.line;
    }
  }
  Run("$T --help");
  EXPECT_NE(Stdout().find("encode [--best] [IN [OUT]]"), std::string::npos);
  EXPECT_NE(Stdout().find("decode [IN [OUT]]"), std::string::npos);
}

// A named OUT takes its place whole or not at all: a failed write keeps the
// old file and leaves no part behind, OUT may be IN, and a fifo stays a fifo.
TEST_F(RawStreamCli, OutputIsReplacedWholeOrNotAtAll) {
  const Bytes bytes = Inputs()[2].second;
  const Bytes packed = codec::EncodeBytes(bytes);
  WriteFile(Path("in"), bytes);
  WriteFile(Path("out"), {'o', 'l', 'd'});
  // The file-size limit is far below the 70000 bytes of output, so writing OUT fails partway
  // through. The packed input is rewritten on each pass.
  for (const char* line : {"ulimit -f 20; $T encode in out", "ulimit -f 20; $T decode in.vz out"}) {
    WriteFile(Path("in.vz"), packed);
    EXPECT_EQ(Run(line), 1) << line;
    EXPECT_NE(Stderr().find("cannot write out: File too large"), std::string::npos) << line << ": " << Stderr();
    EXPECT_EQ(ReadFile(Path("out")), (Bytes{'o', 'l', 'd'})) << line;
    // Only in, out and in.vz may remain. Any temporary file left behind would raise the count, and
    // the shell's capture files live outside the sandbox.
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("")), fs::directory_iterator()), 3) << line << ": a part left";
  }
  // OUT may name IN. The result must be the full encoding, which the old contents are replaced by
  // only once it is complete.
  ASSERT_EQ(Run("$T encode in in"), 0) << Stderr();
  EXPECT_EQ(ReadFile(Path("in")), packed);
  ASSERT_EQ(Run("$T decode in in"), 0) << Stderr();
  EXPECT_EQ(ReadFile(Path("in")), bytes);
  // encode writes into the fifo in the background while cat reads it. wait $! passes on encode's
  // exit status, and test -p checks that the fifo was not replaced by a regular file.
  ASSERT_EQ(Run("mkfifo pipe && { $T encode in pipe & } && timeout 20 cat pipe >got && wait $! && test -p pipe"), 0)
      << Stderr();
  EXPECT_EQ(ReadFile(Path("got")), packed);
}

// On a terminal, a compressed stream is neither written (it would garble the
// screen) nor waited for (nobody types one); plain data is.
TEST_F(RawStreamCli, ACompressedStreamIsNotTakenToOrFromATerminal) {
  WriteFile(Path("in"), Bytes{'h', 'e', 'l', 'l', 'o'});
  ASSERT_EQ(Run("$T encode in packed"), 0) << Stderr();
  const struct {
    std::vector<std::string> args;
    int code;
    const char* shown;
  } cases[] = {
      {{"encode", "in"}, 2, "encode: will not write a compressed stream to a terminal; name OUT or redirect"},
      {{"encode"}, 2, "encode: will not write a compressed stream to a terminal"},
      {{"decode"}, 2, "decode: will not read a compressed stream from a terminal; name IN or redirect"},
      {{"decode", "-", "out"}, 2, "decode: will not read a compressed stream from a terminal"},
      {{"decode", "packed"}, 0, "hello"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> argv{kToolPath};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // The session runs in the sandbox, so "packed" and "out" resolve there. Standard error also
    // goes to the terminal, so Output() holds the messages.
    PtySession session(argv, Path(""));
    const int status = session.Wait(std::chrono::seconds(10));
    ASSERT_TRUE(WIFEXITED(status)) << c.args[0];
    EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args[0] << ": " << session.Output();
    EXPECT_NE(session.Output().find(c.shown), std::string::npos) << c.args[0] << ": " << session.Output();
  }
  // The refused "decode - out" must not create out.
  EXPECT_FALSE(fs::exists(Path("out")));
}

TEST_F(RawStreamCli, DamagedStreamsDecodeToSomethingAndEnd) {
  std::mt19937 rng(11);
  Bytes packed = codec::EncodeBytes(Bytes(50000, 'q'));
  // 1 + rng() % 255 lies in 1..255, so no flip is an XOR with zero. 20 flips land at random
  // offsets in the packed stream.
  for (int i = 0; i < 20; ++i) packed[rng() % packed.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
  WriteFile(Path("damaged"), packed);
  Bytes noise(20000);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
  WriteFile(Path("noise"), noise);
  for (const char* name : {"damaged", "noise"}) {
    // Damaged input and pure noise must both end with exit code 0 and give some output, not hang
    // or fail.
    EXPECT_EQ(Run(std::string("$T decode ") + name + " out"), 0) << name << Stderr();
    EXPECT_FALSE(ReadFile(Path("out")).empty()) << name;
  }
}

}  // namespace
