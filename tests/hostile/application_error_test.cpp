// A string resource 1 that is not a number ends the program: the run goes
// through the program's application-error wrapper in a subprocess, which shows
// the Application Error box and exits with code 1, having written nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/extract/encoded_archive.h"
#include "tests/support/tree_snapshot.h"

namespace {

namespace fs = std::filesystem;

struct Finished {
  int exit_code = -1;
  std::string errors;
};

Finished RunWrapped(const fs::path& program, const std::string& string_one, const fs::path& target) {
  const std::string command = std::string(WRAPPED_EXTRACTION) + " '" + program.string() + "' '" + string_one +
                              "' '" + target.string() + "' 2>&1 </dev/null";
  Finished finished;
  FILE* pipe = popen(command.c_str(), "r");
  char chunk[4096];
  while (size_t got = fread(chunk, 1, sizeof chunk, pipe)) finished.errors.append(chunk, got);
  const int status = pclose(pipe);
  finished.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

// The box as the default presenter writes it: caption, text, answer (IDOK).
// Only the address (SSSS:OOOO, upper-case hexadecimal) may be any value.
bool IsApplicationErrorBox(const std::string& shown, const std::string& message) {
  const std::string head = "[Application Error]\nException EConvertError in\nmodule SETUP.EXE at ";
  const std::string tail = ".\n" + message + "\n\n[answered 1]\n";
  if (shown.size() != head.size() + 9 + tail.size() || !shown.starts_with(head) || !shown.ends_with(tail)) return false;
  const std::string address = shown.substr(head.size(), 9);
  for (size_t i = 0; i < address.size(); ++i)
    if (i == 4 ? address[i] != ':' : !std::isxdigit(static_cast<unsigned char>(address[i])) || std::islower(address[i]))
      return false;
  return true;
}

TEST(ApplicationError, StringResourceThatIsNoNumber) {
  const fs::path dir = fs::temp_directory_path() / ("vorpa-app-error-" + std::to_string(getpid()));
  fs::create_directories(dir / "target");
  const std::string stub(1000, 'M');
  std::ofstream(dir / "SETUP.EXE", std::ios::binary) << stub << EncodedArchive({{"A.TXT", "a"}});
  std::ofstream(dir / "target" / "KEEP.TXT") << "the user's file";
  const TreeSnapshot before = SnapshotTree(dir.string());

  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"12X", "'12X' is not a valid integer value."},
      {"", "'' is not a valid integer value."},
      {"99999999999", "'99999999999' is not a valid integer value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Finished finished = RunWrapped(dir / "SETUP.EXE", c.text, dir / "target");
    EXPECT_EQ(finished.exit_code, 1);
    EXPECT_TRUE(IsApplicationErrorBox(finished.errors, c.message)) << finished.errors;
    EXPECT_EQ(TreeChanges(before, SnapshotTree(dir.string())), (std::map<std::string, std::string>{}));
  }
  // The same file with its true offset extracts, so the text alone made the difference.
  const Finished sound = RunWrapped(dir / "SETUP.EXE", "1000", dir / "target");
  EXPECT_EQ(sound.exit_code, 0) << sound.errors;
  EXPECT_TRUE(fs::exists(dir / "target" / "A.TXT"));
  fs::remove_all(dir);
}

}  // namespace
