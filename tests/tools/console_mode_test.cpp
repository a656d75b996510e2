// The stub on a terminal, as a person or a script runs it: without a display
// or with arguments it extracts, lists and tests its own archive through the
// extraction run the dialog uses; questions are answered on a pseudo terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/tools/pty_session.h"
#include "tests/tools/sandbox.h"

namespace {

// An empty part is found in any text, so a case with no expected message passes this check
// trivially.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kCafe = "caf\xC3\xA9.txt";  // UTF-8 on the host, 0xE9 in the archive

// Each test gets its own sandbox holding `setup`, a self-extractor that SetUp builds with the
// tool's create command from the in/ tree.
class ConsoleMode : public testing::Test {
 protected:
  void SetUp() override {
    // No display: the stub works on the terminal unless a test says otherwise.
    for (const char* name : {"DISPLAY", "VORPA_DISPLAY"}) unsetenv(name);
    // 7 bytes here plus 3003 in the café file give the 3010 bytes that the listing and the
    // confirmation question show.
    box_.Write("in/a.txt", "alpha\r\n");
    box_.Write("in/docs/" + kCafe, std::string(3000, 'c') + "end");
    // The archive holds in/'s contents, so a.txt and docs/ come back directly under the target.
    const RunResult made = box_.Tool({"create", "--stub", kStubPath, "setup", "in/."});
    // A fatal failure in SetUp stops the test before its body runs.
    ASSERT_EQ(made.code, 0) << made.err;
  }

  RunResult Stub(const std::vector<std::string>& args) const {
    // The sandbox's copy of the stub comes first, followed by the caller's arguments.
    std::vector<std::string> argv{box_.Path("setup").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return box_.Run(argv);
  }

  // The input tree came back under `dir`.
  void ExpectExtractedInto(const std::string& dir) const {
    // Compared with the source files, so the CR LF line end and the 3003-byte name must both
    // survive.
    EXPECT_EQ(box_.Read(dir + "/a.txt"), box_.Read("in/a.txt")) << dir;
    EXPECT_EQ(box_.Read(dir + "/docs/" + kCafe), box_.Read("in/docs/" + kCafe)) << dir;
  }

  Sandbox box_;
};

// None of these runs may write anything. Usage errors and a missing target end with 2; --list,
// --test and --help end with 0.
TEST_F(ConsoleMode, WithoutATerminal) {
  const struct {
    std::vector<std::string> args;
    bool headless;
    int code;
    std::string in_stdout;
    std::string in_stderr;
  } cases[] = {
      {{}, false, 2, "", "setup: nothing extracted: no terminal to ask for the target directory; give it with -d DIR"},
      {{}, true, 2, "", "no display (VORPA_DISPLAY=headless"},
      {{"--list"}, false, 0, "      3010          97    96%                             2 files\n", ""},
      {{"--list"}, false, 0, "  ----  docs\\" + kCafe + "\n", ""},
      {{"--test"}, false, 0, "2 entries tested, no errors in " + box_.Path("setup").string() + "\n", ""},
      {{"--help"}, false, 0, "usage: setup [-d DIR] [--overwrite|--skip-existing]", ""},
      {{"--list", "--test"}, false, 2, "", "setup: --list and --test go alone (see setup --help)"},
      {{"--test", "--overwrite"}, false, 2, "", "--list and --test go alone"},
      {{"--list", "-d", "out"}, false, 2, "", "--list and --test go alone"},
      {{"--bogus"}, false, 2, "", "setup: unknown option --bogus"},
      {{"out"}, false, 2, "", "setup: too many operands"},
      {{"-d"}, false, 2, "", "setup: option -d needs a value"},
      {{"-d", ""}, false, 2, "", "setup: option -d needs a value"},
  };
  for (const auto& c : cases) {
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    // headless is set only for its own case and removed right after the run, so it cannot reach
    // the next case.
    if (c.headless) setenv("VORPA_DISPLAY", "headless", 1);
    const std::vector<std::string> before = box_.Listing();
    const RunResult r = Stub(c.args);
    unsetenv("VORPA_DISPLAY");
    EXPECT_EQ(r.code, c.code) << what << "\n" << r.err;
    EXPECT_TRUE(Contains(r.out, c.in_stdout)) << what << "\n" << r.out;
    EXPECT_TRUE(Contains(r.err, c.in_stderr)) << what << "\n" << r.err;
    // With no expected message, stderr must be wholly empty.
    if (c.in_stderr.empty()) {
      EXPECT_EQ(r.err, "") << what;
    }
    // The sandbox listing must be unchanged by the run.
    EXPECT_EQ(box_.Listing(), before) << what << ": something was written";
  }
}

TEST_F(ConsoleMode, ExtractsIntoATargetOfAnyDepth) {
  // "out" plus six 26-character parts gives 159 characters, the first length at or above 150.
  std::string deep = "out";
  while (deep.size() < 150) deep += "/a folder with a long name";
  ASSERT_GT(box_.Path(deep).string().size(), 160u);
  const RunResult r = Stub({"-d", deep});
  ASSERT_EQ(r.code, 0) << r.err;
  // A plain extraction prints nothing on either stream.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  ExpectExtractedInto(deep);

  // Messages show the target as it was given, names in UTF-8.
  const RunResult again = Stub({"-d", deep, "--skip-existing"});
  EXPECT_EQ(again.code, 0);
  EXPECT_TRUE(Contains(again.err, "setup: " + deep + "/docs/" + kCafe + " exists. Overwrite?; not overwritten\n"))
      << again.err;
}

// Each case uses a fresh sandbox with its own copy of setup, made executable, so earlier answers
// leave nothing behind.
TEST_F(ConsoleMode, AsksForTheTargetAndConfirmsOnATerminal) {
  const struct {
    const char* typed_target;
    const char* typed_confirmation;
    int code;
    const char* extracted_into;  // null: nothing written
  } cases[] = {
      {"", "y", 0, "."},
      {"sub/dir", "", 0, "sub/dir"},
      {"other", "n", 1, nullptr},
      {"other", "\x04", 1, nullptr},  // Ctrl-D: the input ends
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed_target);
    Sandbox box;
    box.Write("setup", box_.Read("setup"));
    fs::permissions(box.Path("setup"), fs::perms::owner_exec, fs::perm_options::add);
    const std::vector<std::string> before = box.Listing();
    // The "." case reads from the sandbox root, so cwd is that root, shown as the prompt's
    // default.
    const std::string cwd = box.Path("").parent_path().string();
    PtySession session({box.Path("setup").string()}, cwd);
    ASSERT_TRUE(session.WaitFor("setup: no display (")) << session.Output();
    ASSERT_TRUE(session.WaitFor("Extract to [" + cwd + "]: ")) << session.Output();
    session.Type(std::string(c.typed_target) + "\n");
    // An empty line takes the default, the working directory.
    const std::string shown = *c.typed_target ? c.typed_target : cwd;
    ASSERT_TRUE(session.WaitFor("Extract 2 files (3010 bytes) into " + shown + "? [Y/n] ")) << session.Output();
    // Ctrl-D goes without a newline; at the start of a line it ends the terminal's input.
    session.Type(std::string(c.typed_confirmation) + (c.typed_confirmation[0] == '\x04' ? "" : "\n"));
    const int status = session.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << session.Output();
    EXPECT_EQ(WEXITSTATUS(status), c.code) << session.Output();
    // Refused cases end with 1, write nothing and say so on the terminal.
    if (c.extracted_into) {
      EXPECT_EQ(box.Read(std::string(c.extracted_into) + "/a.txt"), "alpha\r\n");
      EXPECT_EQ(box.Read(std::string(c.extracted_into) + "/docs/" + kCafe), box_.Read("in/docs/" + kCafe));
    } else {
      EXPECT_EQ(box.Listing(), before);
      EXPECT_TRUE(Contains(session.Output(), "Nothing extracted.")) << session.Output();
    }
  }
}

// Both files exist in out/ before each run, written afresh because box_ is shared across cases.
TEST_F(ConsoleMode, FileExistsIsAskedOnTheTerminal) {
  const struct {
    const char* answers;  // one line per question asked
    int questions;
    int code;
    const char* a_after;
    bool cafe_replaced;
  } cases[] = {
      {"y\ny\n", 2, 0, "alpha\r\n", true},
      {"n\ny\n", 2, 0, "old a", true},
      {"y\nn\n", 2, 0, "alpha\r\n", false},
      {"maybe\nn\nn\n", 3, 0, "old a", false},  // no answer: asked again
      {"c\n", 1, 1, "old a", false},            // Cancel: the run stops
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    box_.Write("out/a.txt", "old a");
    box_.Write("out/docs/" + kCafe, "old cafe");
    PtySession session({box_.Path("setup").string(), "-d", "out"}, box_.Path(""));
    std::string answers = c.answers;
    // Each answer line is typed only after its question shows, so it cannot be taken for a later
    // one. With "maybe" the a.txt question comes again; "c" ends the run before café is asked.
    for (int q = 0; q < c.questions; ++q) {
      ASSERT_TRUE(session.WaitFor(" exists. Overwrite? [y]es, [n]o, [c]ancel: ")) << session.Output();
      const size_t end = answers.find('\n') + 1;
      session.Type(answers.substr(0, end));
      answers.erase(0, end);
    }
    const int status = session.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << session.Output();
    EXPECT_EQ(WEXITSTATUS(status), c.code) << session.Output();
    // a.txt is asked about first, under the target as given.
    EXPECT_TRUE(Contains(session.Output(), "out/a.txt exists. Overwrite? [y]es, [n]o, [c]ancel: ")) << session.Output();
    EXPECT_EQ(box_.Read("out/a.txt"), c.a_after);
    EXPECT_EQ(box_.Read("out/docs/" + kCafe), c.cafe_replaced ? box_.Read("in/docs/" + kCafe) : "old cafe");
  }
}

}  // namespace
