// The drives the program starts with on a host: C: for "/", H: for the home,
// and the working directory through the drive that reaches it most closely.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"

namespace {

namespace fs = std::filesystem;

// Sets HOME and the working directory for one test, and puts both back.
class HostEnvironment {
 public:
  // HOME is recorded only when set, so nullopt marks it unset and the destructor can put back
  // exactly that. An empty HOME is told apart from an unset one.
  HostEnvironment() {
    if (const char* home = getenv("HOME")) home_ = home;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd)) cwd_ = cwd;
  }
  // The destructor runs after TearDown has removed scratch_, which may still be the working
  // directory. So the return to the old directory is checked, and a failure is reported.
  ~HostEnvironment() {
    if (home_) setenv("HOME", home_->c_str(), 1);
    else unsetenv("HOME");
    if (chdir(cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << cwd_;
  }
  HostEnvironment(const HostEnvironment&) = delete;
  HostEnvironment& operator=(const HostEnvironment&) = delete;

 private:
  std::optional<std::string> home_;
  std::string cwd_;
};

class HostDefaultDrives : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so templ names the new directory afterwards. A null
    // result stops SetUp.
    char templ[] = "/tmp/vorpa-home-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    scratch_ = templ;
    // A home whose host path alone passes the 79 characters DOS takes.
    home_ = scratch_ + "/" + std::string(40, 'h') + "/" + std::string(40, 'o') + "/user";
    // Makes every missing level from scratch_ down to Downloads/setup.
    fs::create_directories(home_ + "/Downloads/setup");
  }
  void TearDown() override { fs::remove_all(scratch_); }
  // A member, so HOME and the working directory are saved before SetUp touches them.
  HostEnvironment environment_;
  std::string scratch_, home_;
};

}  // namespace

TEST_F(HostDefaultDrives, TheHomeIsDriveHAndTheWorkingDirectoryIsFoundThroughIt) {
  setenv("HOME", home_.c_str(), 1);
  ASSERT_EQ(chdir((home_ + "/Downloads/setup").c_str()), 0);
  DriveTable table = DriveTable::HostDefault();
  ASSERT_NE(table.Find('C'), nullptr);
  EXPECT_EQ(table.Find('C')->host_root, "/");
  const Drive* h = table.Find('H');
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->host_root, home_);
  EXPECT_EQ(h->kind, DriveKind::Fixed);
  EXPECT_EQ(h->label, "HOME");
  // The working directory lies below the home, so H: reaches it more closely than C:, whose path
  // would pass 79 characters.
  EXPECT_EQ(table.CurrentDrive(), 'H');
  // Relative to H:'s host root, with no leading backslash and with backslashes between levels.
  EXPECT_EQ(h->current_dir, "Downloads\\setup");
  EXPECT_EQ(DosPathOfHostPath(home_ + "/Downloads/setup/s.exe", table), "H:\\Downloads\\setup\\s.exe");
}

TEST_F(HostDefaultDrives, WithoutAUsableHomeThereIsNoDriveH) {
  ASSERT_EQ(chdir(scratch_.c_str()), 0);
  const struct {
    const char* why;
    std::optional<std::string> home;
  } cases[] = {{"unset", std::nullopt}, {"empty", ""}, {"the root", "/"}, {"missing", scratch_ + "/gone"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.home) setenv("HOME", c.home->c_str(), 1);
    else unsetenv("HOME");
    DriveTable table = DriveTable::HostDefault();
    EXPECT_EQ(table.Find('H'), nullptr);
    EXPECT_EQ(table.CurrentDrive(), 'C');
    // The expected C: directory is scratch_ without its leading slash, separated by backslashes.
    // For example, "/tmp/vorpa-home-Ab12Cd" gives "tmp\vorpa-home-Ab12Cd".
    std::string below_root = scratch_.substr(1);
    for (char& c : below_root) c = c == '/' ? '\\' : c;
    EXPECT_EQ(table.Find('C')->current_dir, below_root);
  }
}
