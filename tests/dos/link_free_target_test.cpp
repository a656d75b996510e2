// Below the target of a run no service follows a symbolic link, at the last
// component or on the way; links above the target, and the target itself,
// are followed as the user chose them.
#include "platform/dos/link_free_target.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_directories.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_handles.h"
#include "platform/runtime/exceptions.h"
#include "tests/support/temp_drive_table.h"

namespace {

namespace fs = std::filesystem;

// True when the search yields at least one entry. The search is closed in either case.
bool Found(std::string_view pattern, uint8_t mask) {
  DosSearchRec rec;
  const bool found = DosFindFirst(pattern, mask, rec) == 0;
  DosFindClose(rec);
  return found;
}

// Writes "evil" into what it made, so a file reached through a link would show changed contents.
bool Created(std::string_view name) {
  const int16_t handle = DosCreate(name);
  if (handle < 0) return false;
  DosWrite(handle, "evil", 4);
  DosClose(handle);
  return true;
}

// OUT holds links to OUTSIDE: a directory link, a file link, and one a level deeper.
class LinkFree : public ::testing::Test {
 protected:
  // OUTSIDE/SECRET.TXT lies beside OUT. Each link target is relative to the link's own directory,
  // so all three lead out of OUT.
  void SetUp() override {
    drives_.AddDrive('C');
    drives_.WriteHostFile('C', "OUTSIDE/SECRET.TXT", "secret");
    drives_.MakeHostDir('C', "OUT/SUB");
    Link("../OUTSIDE", "OUT/DIRLINK");
    Link("../OUTSIDE/SECRET.TXT", "OUT/FILELINK");
    Link("../../OUTSIDE", "OUT/SUB/DEEPLINK");
  }
  void Link(const std::string& to, const std::string& at) const {
    ASSERT_EQ(symlink(to.c_str(), drives_.HostPath('C', at).c_str()), 0);
  }
  // stat follows no link here, because the path is the real file. A refused DosSetAttributes must
  // leave this mode unchanged.
  mode_t SecretMode() const {
    struct stat st {};
    stat(drives_.HostPath('C', "OUTSIDE/SECRET.TXT").c_str(), &st);
    return st.st_mode;
  }
  // One entry means OUTSIDE still holds only SECRET.TXT: nothing was created there.
  size_t OutsideEntries() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(drives_.HostPath('C', "OUTSIDE"))) ++n;
    return n;
  }
  TempDriveTable drives_;
};

}  // namespace

TEST_F(LinkFree, NoServiceGoesThroughALinkBelowTheTarget) {
  const mode_t mode = SecretMode();
  // The target lives for the whole test, so every case runs below it.
  LinkFreeTarget target("C:\\OUT");
  const struct {
    const char* what;
    // True when the service turned the call down, in whichever way it reports that: a negative
    // handle, a nonzero result, false, or no entry found.
    std::function<bool()> refused;
  } cases[] = {
      {"create through a directory link", [] { return !Created("C:\\OUT\\DIRLINK\\EVIL.TXT"); }},
      {"create through a deeper link", [] { return !Created("C:\\OUT\\SUB\\DEEPLINK\\EVIL.TXT"); }},
      {"create over a file link", [] { return !Created("C:\\OUT\\FILELINK"); }},
      {"open a file link for writing", [] { return DosOpen("C:\\OUT\\FILELINK", 0x41) < 0; }},
      {"open through a directory link", [] { return DosOpen("C:\\OUT\\DIRLINK\\SECRET.TXT", 0x40) < 0; }},
      {"set attributes of a file link", [] { return DosSetAttributes("C:\\OUT\\FILELINK", faReadOnly) != 0; }},
      {"delete a file link", [] { return DosDelete("C:\\OUT\\FILELINK") != 0; }},
      {"delete through a directory link", [] { return DosDelete("C:\\OUT\\DIRLINK\\SECRET.TXT") != 0; }},
      {"make a directory through a link",
       [] {
         // DosMkDir reports failure only by raising EInOutError, not through a result.
         try {
           DosMkDir("C:\\OUT\\DIRLINK\\NEW");
         } catch (const EInOutError&) {
           return true;
         }
         return false;
       }},
      {"see a file link", [] { return !DosFileExists("C:\\OUT\\FILELINK"); }},
      {"see a file through a link", [] { return !DosFileExists("C:\\OUT\\DIRLINK\\SECRET.TXT"); }},
      {"see a directory link", [] { return !Found("C:\\OUT\\DIRLINK", faDirectory); }},
      {"list through a link", [] { return !Found("C:\\OUT\\DIRLINK\\*.*", faDirectory); }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.refused()) << c.what;
  EXPECT_EQ(drives_.ReadHostFile('C', "OUTSIDE/SECRET.TXT"), "secret");
  EXPECT_EQ(SecretMode(), mode);
  EXPECT_EQ(OutsideEntries(), 1u);
  // The refused delete left the link itself in place.
  EXPECT_TRUE(fs::is_symlink(drives_.HostPath('C', "OUT/FILELINK")));
  // What is no link below the target is served as ever.
  EXPECT_TRUE(Created("C:\\OUT\\SUB\\GOOD.TXT"));
  EXPECT_TRUE(DosFileExists("C:\\OUT\\SUB\\GOOD.TXT"));
}

// VIA is a link above the target, and TARGETLINK is the target itself. Each LinkFreeTarget lives
// in its own block, so the first has ended before the second starts.
TEST_F(LinkFree, LinksAboveTheTargetAndTheTargetItselfAreFollowed) {
  drives_.MakeHostDir('C', "REAL/OUT");
  Link("REAL", "VIA");
  Link("REAL/OUT", "TARGETLINK");
  {
    LinkFreeTarget target("C:\\VIA\\OUT");
    EXPECT_TRUE(Created("C:\\VIA\\OUT\\A.TXT"));
  }
  {
    LinkFreeTarget target("C:\\TARGETLINK");
    EXPECT_TRUE(Created("C:\\TARGETLINK\\B.TXT"));
    EXPECT_TRUE(Found("C:\\TARGETLINK\\*.*", 0));
  }
  // Both files landed in REAL/OUT, so each link led to the real directory.
  EXPECT_EQ(drives_.ReadHostFile('C', "REAL/OUT/A.TXT"), "evil");
  EXPECT_EQ(drives_.ReadHostFile('C', "REAL/OUT/B.TXT"), "evil");
}

// Outside a run a link is a path like any other, as the user's own browsing goes.
TEST_F(LinkFree, WithoutATargetLinksAreFollowed) {
  // No LinkFreeTarget exists here.
  EXPECT_TRUE(Found("C:\\OUT\\DIRLINK", faDirectory));
  EXPECT_TRUE(Created("C:\\OUT\\DIRLINK\\MINE.TXT"));
  // The two entries are SECRET.TXT and MINE.TXT, which was made through DIRLINK.
  EXPECT_EQ(OutsideEntries(), 2u);
}
