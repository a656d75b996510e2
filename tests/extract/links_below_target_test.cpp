// A run writes nothing through a symbolic link found below its target: such
// an entry fails with "Error writing file." and the run stops; the place the
// link points to is left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos/dos_attributes.h"
#include "platform/win16/constants.h"
#include "tests/extract/extraction_fixture.h"

namespace {

namespace fs = std::filesystem;

// OUTSIDE/SECRET.TXT sits beside the target C:\OUT, not below it, and the links made inside OUT
// point to it.
class LinksBelowTarget : public ExtractionTest {
 protected:
  void SetUp() override {
    ExtractionTest::SetUp();
    Write("OUTSIDE/SECRET.TXT", "secret");
    drives_.MakeHostDir('C', "OUT");
  }
  void Link(const std::string& to, const std::string& at) const {
    ASSERT_EQ(symlink(to.c_str(), HostPath(at).c_str()), 0);
  }
  // Lists the entries directly in OUTSIDE, to show that no extracted file landed there.
  std::vector<std::string> Outside() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(HostPath("OUTSIDE"))) names.push_back(e.path().filename());
    return names;
  }
};

}  // namespace

// OUT/LINK points to the OUTSIDE directory, OUT/SECRET.TXT to the file itself, and OUT/SUB/DEEP
// two levels up to OUTSIDE. Each entry reaches one of them, with or without overwrite, and IDYES
// answers any question. Each entry must fail with the write-error box naming its own target.
TEST_F(LinksBelowTarget, AnEntryThroughALinkFailsAndNothingOutsideChanges) {
  Link("../OUTSIDE", "OUT/LINK");
  Link("../OUTSIDE/SECRET.TXT", "OUT/SECRET.TXT");
  drives_.MakeHostDir('C', "OUT/SUB");
  Link("../../OUTSIDE", "OUT/SUB/DEEP");
  struct stat before {};
  stat(HostPath("OUTSIDE/SECRET.TXT").c_str(), &before);
  const struct {
    const char* entry;
    bool overwrite;
    const char* failed_path;
  } cases[] = {
      {"SECRET.TXT", false, "C:\\OUT\\SECRET.TXT"},
      {"SECRET.TXT", true, "C:\\OUT\\SECRET.TXT"},
      {"LINK\\EVIL.TXT", false, "C:\\OUT\\LINK\\EVIL.TXT"},
      {"LINK\\NEW\\EVIL.TXT", true, "C:\\OUT\\LINK\\NEW\\EVIL.TXT"},
      {"SUB\\DEEP\\SECRET.TXT", true, "C:\\OUT\\SUB\\DEEP\\SECRET.TXT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + (c.overwrite ? " with overwrite" : ""));
    // The read-only attribute would change the mode of any file that received it, which the
    // st_mode comparison below checks.
    MakeArchive({{c.entry, "evil", faReadOnly | faArchive}, {"AFTER.TXT", "after"}});
    ScriptedMessageBox boxes({IDYES});
    ExtractOptions options;
    options.overwrite = c.overwrite;
    EXPECT_FALSE(Extract(options));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, std::string("Error writing file.\r\n") + c.failed_path);
    EXPECT_FALSE(Exists("OUT/AFTER.TXT")) << "the run goes on";
  }
  // After all cases, the outside file keeps its contents and mode, OUTSIDE gains no entry, and
  // OUT/SECRET.TXT is still a link, not a file put in its place.
  EXPECT_EQ(Read("OUTSIDE/SECRET.TXT"), "secret");
  EXPECT_EQ(Outside(), std::vector<std::string>{"SECRET.TXT"});
  struct stat after {};
  stat(HostPath("OUTSIDE/SECRET.TXT").c_str(), &after);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_TRUE(fs::is_symlink(HostPath("OUT/SECRET.TXT")));
}
