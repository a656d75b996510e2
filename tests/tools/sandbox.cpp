/*
 * Gives the command-line tests a scratch directory of their own and runs programs in it. The
 * constructor makes a fresh directory under the system temporary directory, and the destructor
 * makes its contents writable again and removes it. Run spawns a program without a shell, with
 * standard input from /dev/null and standard output and error captured in files kept beside the
 * scratch directory, then waits for it and reads both back. Tool and Shell both go through Run:
 * Tool puts the built tool first in the argument list, and Shell wraps a command line in a shell
 * with a time limit. SelfExtractorBytes builds a self-extractor out of a stub file and an archive.
 */
#include "tests/tools/sandbox.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "resources/string_table.h"
#include "tests/support/self_extractor_file.h"

const std::string kToolPath = std::string(VORPA_BUILD_DIR) + "/tools/vorpa-build";
const std::string kListingStubPath = LISTING_STUB;
const std::string kStubPath = std::string(VORPA_BUILD_DIR) + "/sfx/vorpa-sfx";

std::string ReadHostFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string SelfExtractorBytes(const std::string& stub_path, const std::string& archive) {
  std::string stub = ReadHostFile(stub_path);
  // The slot's digits start right after the marker. They are overwritten with the stub's size,
  // which is taken before the replacement and is the offset at which the appended archive begins.
  // For a stub of 40000 bytes, the slot gets NineDigits(40000) and the archive starts at byte
  // 40000.
  const size_t digits = stub.find(kStringOneSlotMarker) + kStringOneSlotMarker.size();
  stub.replace(digits, kStringOneDigits, NineDigits(static_cast<int32_t>(stub.size())));
  return stub + archive;
}

Sandbox::Sandbox() {
  // The process id keeps test processes that run at the same time apart, and the counter keeps
  // apart several sandboxes within one process. For pid 812 the first two roots are vbt812_1 and
  // vbt812_2.
  static int counter = 0;
  root_ = fs::temp_directory_path() / ("vbt" + std::to_string(getpid()) + "_" + std::to_string(++counter));
  // A directory with the same name may still be there from an earlier process that had the same
  // pid, so it is emptied before use.
  fs::remove_all(root_);
  fs::create_directories(root_);
}

Sandbox::~Sandbox() {
  // Read-only files and directories must become writable again to go.
  std::error_code error;
  // The error_code overloads keep the destructor from throwing, and the walk stops at the first
  // error. Symlinks are skipped because permissions follows them and would change their targets,
  // which may lie outside the sandbox.
  for (auto it = fs::recursive_directory_iterator(root_, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(root_, error);
}

void Sandbox::Write(const std::string& relative, const std::string& bytes) const {
  const fs::path path = Path(relative);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Sandbox::Read(const std::string& relative) const { return ReadHostFile(Path(relative)); }

std::vector<std::string> Sandbox::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root_))
    names.push_back(fs::relative(entry.path(), root_).string());
  std::sort(names.begin(), names.end());
  return names;
}

RunResult Sandbox::Run(const std::vector<std::string>& argv) const {
  // The capture files sit next to the root and not inside it, so Listing and any count of
  // directory entries see only what the program itself made.
  const fs::path out = root_.parent_path() / (root_.filename().string() + ".out");
  const fs::path err = root_.parent_path() / (root_.filename().string() + ".err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With standard input on /dev/null, a program that reads it gets end of file at once and never
  // sees the test runner's own input.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, root_.c_str());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does no PATH search, so argv[0] must be a full path, such as /usr/bin/env or
  // kToolPath.
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot run " + argv[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  RunResult result;
  // A program ended by a signal has no exit code, so RunResult gets -1 in that case.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadHostFile(out);
  result.err = ReadHostFile(err);
  fs::remove(out);
  fs::remove(err);
  return result;
}

RunResult Sandbox::Tool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{kToolPath};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(argv);
}

RunResult Sandbox::Shell(const std::string& line) const {
  // env puts the tool's path into T for the line's "$T", and timeout 60 stops a line that hangs,
  // so the test fails instead of blocking.
  return Run({"/usr/bin/env", "T=" + kToolPath, "timeout", "60", "sh", "-c", line});
}
