#pragma once
// The scratch directory of every command-line test, and programs run in it:
// with their arguments passed as they are (no shell), so that names holding
// tabs, colons or non-ASCII characters reach the program untouched, or as a
// shell line where a test needs pipes.
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct RunResult {
  int code = -1;  // exit code; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

class Sandbox {
 public:
  // A short path, since the stub opens itself through a DOS path of at most 79 characters.
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  fs::path Path(const std::string& relative) const { return root_ / relative; }
  void Write(const std::string& relative, const std::string& bytes) const;  // makes parent directories
  std::string Read(const std::string& relative) const;
  // Every path below the root, sorted: what a failed command must leave unchanged.
  std::vector<std::string> Listing() const;

  // Runs `argv` with the sandbox as its working directory.
  RunResult Run(const std::vector<std::string>& argv) const;
  // Runs vorpa-build with these arguments.
  RunResult Tool(const std::vector<std::string>& args) const;
  // Runs a shell command line with vorpa-build as $T, for pipes and
  // redirections; a hang fails through a timeout.
  RunResult Shell(const std::string& line) const;

 private:
  fs::path root_;
};

std::string ReadHostFile(const fs::path& path);

// The stub at `stub_path` with its string-1 slot pointing behind itself, then
// `archive`: a self-extractor as the building tool makes one.
std::string SelfExtractorBytes(const std::string& stub_path, const std::string& archive);

extern const std::string kToolPath;
extern const std::string kListingStubPath;
extern const std::string kStubPath;  // the real vorpa-sfx
