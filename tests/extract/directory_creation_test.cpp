// Directory path creation against a temporary drive C:.
#include "extract/directory_creation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/runtime/exceptions.h"
#include "tests/extract/directory_search_budget.h"
#include "tests/support/temp_drive_table.h"

namespace {

namespace fs = std::filesystem;

class DirectoryCreation : public testing::Test {
 protected:
  void SetUp() override { drives_.AddDrive('C'); }
  bool HostDir(std::string_view relative) const { return fs::is_directory(drives_.HostPath('C', relative)); }
  size_t EntriesInRoot() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(drives_.HostPath('C')), {}));
  }
  // How ForceDirectory(dir) ends, given one directory search per character:
  // "returned", "Class: message" of what it raised, or "no end".
  static std::string Ending(const ShortString& dir) {
    try {
      DirectorySearchBudget budget(dir.size());
      ForceDirectory(dir);
    } catch (const Exception& e) {
      return std::string(e.ClassName()) + ": " + e.Message();
    } catch (const SearchBudgetSpent&) {
      return "no end";
    }
    return "returned";
  }
  static void ExpectInvalid(const ShortString& dir) {
    EXPECT_EQ(Ending(dir), "Exception: This is not a valid directory name") << dir.c_str();
  }
  TempDriveTable drives_;
};

TEST_F(DirectoryCreation, ShortNamesAndDriveRootsCountAsPresent) {
  for (const char* dir : {"C:\\", "C:", "ab", "x\\", "Q:"}) ForceDirectory(dir);
  EXPECT_EQ(EntriesInRoot(), 0u);
}

TEST_F(DirectoryCreation, MissingLevelsAreMadeOutermostFirst) {
  drives_.MakeHostDir('C', "DATA");
  ForceDirectory("C:\\DATA\\NEW\\DEEP\\");
  EXPECT_TRUE(HostDir("DATA/NEW/DEEP"));
  ForceDirectory("C:\\A\\");
  ForceDirectory("C:\\A");  // exists now: nothing to do, no failure
  EXPECT_TRUE(HostDir("A"));
  // Names are found without regard to case, so no second directory appears.
  ForceDirectory("c:\\data\\new");
  EXPECT_EQ(EntriesInRoot(), 2u);
}

TEST_F(DirectoryCreation, DriveRelativeNameIsMadeInTheDrivesCurrentDirectory) {
  ForceDirectory("C:abc");
  EXPECT_TRUE(HostDir("abc"));
}

TEST_F(DirectoryCreation, EveryDepthThePathsCanReach) {
  // 38 one-letter levels fill the 79 characters the file services pass on.
  std::string dir = "C:";
  for (int level = 0; level < 38; ++level) dir += "\\d";
  ASSERT_EQ(dir.size(), 78u);
  ForceDirectory(ShortString(dir) + "\\");
  std::string host = "d";
  for (int level = 1; level < 38; ++level) host += "/d";
  EXPECT_TRUE(HostDir(host));
}

TEST_F(DirectoryCreation, FailuresRaiseAndKeepWhatWasMade) {
  ExpectInvalid("");
  ExpectInvalid("abc");  // relative, missing, no parent to go to
  EXPECT_FALSE(HostDir("abc"));
  drives_.WriteHostFile('C', "AUTOEXEC.BAT", "@echo off");
  ExpectInvalid("C:\\AUTOEXEC.BAT\\X");
  ExpectInvalid("C:\\AUTOEXEC.BAT\\X\\Y");
  EXPECT_FALSE(HostDir("AUTOEXEC.BAT"));
  ExpectInvalid("Q:\\NODRIVE");
}

TEST_F(DirectoryCreation, ColonsOtherThanADrivesAreRefused) {
  for (const char* dir : {"xyz:", "bad:name", ":ab", "C:\\a:", "C:\\a:\\", "C:\\x\\y:z", "C:a:"}) ExpectInvalid(dir);
  EXPECT_EQ(EntriesInRoot(), 0u);
}

// Whatever is typed, the walk ends: one search per level at most, and a level
// is at least one character shorter than the one below it.
TEST_F(DirectoryCreation, AnyTextReturnsOrRaisesWithinOneSearchPerCharacter) {
  drives_.AddDrive('D');
  constexpr std::string_view kAlphabet = "\\:.a CDQ";
  std::mt19937 random(16);
  std::uniform_int_distribution<size_t> length(0, 24), character(0, kAlphabet.size() - 1);
  int returned = 0, raised = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string text(length(random), ' ');
    for (char& c : text) c = kAlphabet[character(random)];
    SCOPED_TRACE("'" + text + "'");
    const std::string ending = Ending(text);
    if (ending != "returned") {
      EXPECT_EQ(ending, "Exception: This is not a valid directory name");
      ++raised;
      continue;
    }
    ++returned;
    std::string dir = text;
    if (!dir.empty() && dir.back() == '\\') dir.pop_back();
    if (dir.size() >= 3) {
      EXPECT_TRUE(DirectoryExists(dir)) << "returned, but the directory is not there";
    }
  }
  // The alphabet reaches both endings often.
  EXPECT_GT(returned, 100);
  EXPECT_GT(raised, 100);
}

TEST(DirectoryExistsTest, AnswersForDirectoriesFilesAndDriveRoots) {
  TempDriveTable drives;
  drives.AddDrive('C');
  drives.AddDrive('D');
  drives.MakeHostDir('C', "A");  // the root's first entry is a directory
  drives.WriteHostFile('C', "B.TXT", "b");
  drives.WriteHostFile('D', "A.TXT", "a");  // the root's first entry is a file
  drives.MakeHostDir('D', "Z");
  drives.MakeHostDir('C', ".GIT");  // a dot name is hidden
  const struct {
    const char* name;
    bool exists;
  } cases[] = {{"C:\\A", true},  {"C:\\A\\", true},    {"c:\\a", true},      {"C:\\B.TXT", false},
               {"C:\\NONE", false}, {"C:", true},     {"C:\\", true},       {"D:", false},
               {"D:\\", false},  {"D:\\Z", true},     {"C:\\.GIT", true},     {"Q:\\", false},      {"", false}};
  for (const auto& c : cases) EXPECT_EQ(DirectoryExists(c.name), c.exists) << c.name;
}

TEST(CreateDirectoryTest, AnswersFalseInsteadOfRaising) {
  TempDriveTable drives;
  drives.AddDrive('C');
  EXPECT_TRUE(CreateDirectory("C:\\ONE"));
  EXPECT_FALSE(CreateDirectory("C:\\ONE"));        // exists
  EXPECT_FALSE(CreateDirectory("C:\\NO\\PARENT"));  // parent missing
  EXPECT_FALSE(CreateDirectory("Q:\\X"));          // no such drive
  EXPECT_FALSE(CreateDirectory(""));
  EXPECT_TRUE(fs::is_directory(drives.HostPath('C', "ONE")));
  EXPECT_FALSE(fs::exists(drives.HostPath('C', "NO")));
}

}  // namespace
