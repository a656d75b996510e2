// Ctrl-C on the terminal, SIGTERM or SIGHUP while a self-extractor runs on the
// console, in the stub's console mode and in vorpa-build extract: the entry
// under way is removed, the finished one stays, and the program ends by that
// signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "codec/encoder.h"
#include "codec/symbol_writer.h"
#include "tests/support/archive_writer.h"
#include "tests/tools/pty_session.h"
#include "tests/tools/sandbox.h"

namespace {

// A self-extractor whose second entry decodes for a long while: A.TXT, then
// BIG.BIN, 500 MB of one byte repeated, from a stream of about 11 MB.
std::string SlowSelfExtractor() {
  constexpr int32_t kBigSize = 500'000'000;
  codec::SymbolWriter writer;
  writer.PutLiteral('B');
  for (int32_t made = 1; made < kBigSize; made += 60) writer.PutMatch(60, 1);
  writer.Finish();
  const std::string big(writer.bytes().begin(), writer.bytes().end());
  const int32_t big_size = 1 + (kBigSize - 1 + 59) / 60 * 60;
  const std::vector<uint8_t> small = codec::EncodeBytes(std::span(reinterpret_cast<const uint8_t*>("alpha"), 5));
  const std::string a(small.begin(), small.end());
  ArchiveWriter directory;
  directory.ListBegin()
      .Entry({"A.TXT", 5, static_cast<int32_t>(a.size()), 0, 0x20, 729037.469652778L})
      .Entry({"BIG.BIN", big_size, static_cast<int32_t>(big.size()), static_cast<int32_t>(a.size()), 0x20,
              729037.469652778L})
      .ListEnd();
  return SelfExtractorBytes(kStubPath, directory.bytes() + a + big);
}

// The first BIG.BIN with bytes in it below `dir`, once there is one.
std::optional<fs::path> BigFileUnderWay(const fs::path& dir) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->path().filename() == "BIG.BIN" && fs::file_size(it->path(), error) > 0 && !error) return it->path();
  return std::nullopt;
}

// TMPDIR pointed at `dir` while it lives, put back after: the tests that run
// later in this process make their scratch files there.
class TmpdirFor {
 public:
  explicit TmpdirFor(const fs::path& dir) {
    if (const char* before = getenv("TMPDIR")) before_ = before;
    setenv("TMPDIR", dir.c_str(), 1);
  }
  ~TmpdirFor() {
    if (before_) {
      setenv("TMPDIR", before_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  TmpdirFor(const TmpdirFor&) = delete;
  TmpdirFor& operator=(const TmpdirFor&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(ConsoleInterrupt, RemovesTheEntryUnderWay) {
  for (const char* name : {"DISPLAY", "VORPA_DISPLAY"}) unsetenv(name);
  Sandbox box;
  box.Write("slow.exe", SlowSelfExtractor());
  fs::permissions(box.Path("slow.exe"), fs::perms::owner_exec, fs::perm_options::add);
  // `test` works in a scratch directory below TMPDIR, which must go too.
  fs::create_directories(box.Path("tmp"));
  const TmpdirFor tmpdir(box.Path("tmp"));
  const std::string stub = box.Path("slow.exe").string();
  const struct {
    std::vector<std::string> argv;
    int signal;
    bool testing;
  } cases[] = {
      {{stub, "-d", "out"}, SIGINT, false},
      {{stub, "-d", "out"}, SIGTERM, false},
      {{kToolPath, "extract", "slow.exe", "-d", "out"}, SIGINT, false},
      {{kToolPath, "extract", "slow.exe", "-d", "out"}, SIGTERM, false},
      {{stub, "-d", "out"}, SIGHUP, false},  // the terminal closed
      {{stub, "--test"}, SIGINT, true},
      {{kToolPath, "test", "slow.exe"}, SIGTERM, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argv[0] + " " + c.argv[1] + (c.signal == SIGINT ? " Ctrl-C" : " " + std::string(sigabbrev_np(c.signal))));
    fs::remove_all(box.Path("out"));
    const fs::path where = box.Path(c.testing ? "tmp" : "out");
    fs::create_directories(where);
    PtySession session(c.argv, box.Path(""));
    // Interrupted once BIG.BIN has its first bytes, long before its end.
    while (!BigFileUnderWay(where)) {
      session.Drain(std::chrono::milliseconds(1));
      ASSERT_EQ(waitpid(session.pid(), nullptr, WNOHANG), 0) << "ended before BIG.BIN was under way";
    }
    if (c.signal == SIGINT) {
      session.Type("\x03");
    } else {
      session.Signal(c.signal);
    }
    const int status = session.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << "\n" << session.Output();
    EXPECT_EQ(WTERMSIG(status), c.signal);
    if (c.testing) {
      EXPECT_TRUE(fs::is_empty(where)) << "the scratch directory was left";
    } else {
      EXPECT_EQ(box.Read("out/A.TXT"), "alpha");
      EXPECT_FALSE(fs::exists(box.Path("out/BIG.BIN"))) << "the entry under way was left";
    }
  }
}

}  // namespace
