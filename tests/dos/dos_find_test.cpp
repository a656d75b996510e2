/*
 * Checks directory searches by pattern and attribute mask, volume label searches and the wildcard
 * matcher, over a labelled drive C holding a few files of each kind and a drive D without a label.
 */
#include "platform/dos/dos_find.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_files.h"
#include "tests/support/temp_drive_table.h"

namespace {

// Every name a search delivers, with its attribute byte.
std::map<std::string, int> Search(std::string_view pattern, uint8_t mask) {
  // Results are collected into a map keyed by name, so the order of arrival does not matter; the
  // loop stops at the first non-zero result, and the record is closed afterwards.
  std::map<std::string, int> found;
  DosSearchRec rec;
  for (int16_t r = DosFindFirst(pattern, mask, rec); r == 0; r = DosFindNext(rec))
    found[rec.found.name.str()] = rec.found.attributes;
  DosFindClose(rec);
  return found;
}

class DosFind : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.AddDrive('C', DriveKind::Fixed, "DATA.01");
    drives_.AddDrive('D');
    drives_.WriteHostFile('C', "Docs/Read.Me", "12345");
    drives_.WriteHostFile('C', "Docs/NOTES", "");
    drives_.WriteHostFile('C', "Docs/.secret", "");
    drives_.WriteHostFile('C', "Docs/SYS.BIN", "");
    drives_.MakeHostDir('C', "Docs/Sub");
    // Only SYS.BIN gets an attribute set; .secret is expected to come back hidden from its leading
    // dot alone.
    DosSetAttributes("C:\\DOCS\\SYS.BIN", faSysFile);
  }
  TempDriveTable drives_;
};

}  // namespace

TEST_F(DosFind, MasksDecideWhatIsFound) {
  using M = std::map<std::string, int>;
  // Mask 0 gives plain files only; the directory bit adds Sub and the . and .. entries, and the
  // hidden or system bits add the files of that kind.
  EXPECT_EQ(Search("C:\\DOCS\\*.*", 0), (M{{"NOTES", 0}, {"Read.Me", 0}}));
  EXPECT_EQ(Search("C:\\DOCS\\*.*", faDirectory),
            (M{{".", faDirectory}, {"..", faDirectory}, {"NOTES", 0}, {"Read.Me", 0}, {"Sub", faDirectory}}));
  EXPECT_EQ(Search("C:\\DOCS\\*.*", faHidden | faSysFile),
            (M{{".secret", faHidden}, {"NOTES", 0}, {"Read.Me", 0}, {"SYS.BIN", faSysFile}}));
  EXPECT_EQ(Search("C:\\*.*", faDirectory), (M{{"Docs", faDirectory}})) << "the root has no . and ..";
}

TEST_F(DosFind, PatternsMatchWithoutRegardToCase) {
  using M = std::map<std::string, int>;
  EXPECT_EQ(Search("c:\\docs\\*.ME", 0), (M{{"Read.Me", 0}}));
  EXPECT_EQ(Search("C:\\DOCS\\N?TES", 0), (M{{"NOTES", 0}}));
  EXPECT_EQ(Search("C:\\DOCS\\NOTES.*", 0), (M{{"NOTES", 0}})) << "'.*' matches a name without a dot";
  // Results carry the name as the host spells it, whatever case the pattern used.
  EXPECT_EQ(Search("C:\\DOCS\\READ.ME", 0), (M{{"Read.Me", 0}}));
  EXPECT_EQ(Search("C:\\DOCS\\SUB", faDirectory), (M{{"Sub", faDirectory}}));
}

TEST_F(DosFind, DeliversSizeAndDateOfTheEntry) {
  DosSearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\DOCS\\READ.ME", 0, rec), 0);
  // Size 5 is the length of the contents written in SetUp, and a non-zero upper half means the
  // date part of the stamp is set.
  EXPECT_EQ(rec.found.size, 5);
  EXPECT_NE(rec.found.date_time >> 16, 0u);
  EXPECT_NE(DosFindNext(rec), 0);
  DosFindClose(rec);
}

TEST_F(DosFind, FailuresAreNonZeroResults) {
  DosSearchRec rec;
  EXPECT_NE(DosFindFirst("C:\\DOCS\\*.XYZ", faDirectory, rec), 0);
  EXPECT_NE(DosFindFirst("C:\\NOWHERE\\*.*", faDirectory, rec), 0);
  EXPECT_NE(DosFindFirst("Q:\\*.*", faDirectory, rec), 0);
  EXPECT_NE(DosFindFirst("C:\\DOCS\\NOTES\\*.*", faDirectory, rec), 0) << "a file is no directory";
}

TEST_F(DosFind, VolumeLabelSearchFindsOnlyTheLabel) {
  using M = std::map<std::string, int>;
  EXPECT_EQ(Search("C:\\*.*", faVolumeID), (M{{"DATA.01", faVolumeID}}));
  // With the volume bit set, the search returns only the label, even when the directory bit is set
  // too.
  EXPECT_EQ(Search("c:\\*.*", faVolumeID | faDirectory), (M{{"DATA.01", faVolumeID}}));
  EXPECT_TRUE(Search("D:\\*.*", faVolumeID).empty()) << "a drive without a label";
  drives_.AddEmptyDrive('E', DriveKind::CdRom);
  // An added CD-ROM drive with no disc has no label to report.
  EXPECT_TRUE(Search("E:\\*.*", faVolumeID).empty()) << "a drive without a disc";
}

TEST(DosPattern, WildcardTable) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"README.TXT", "*.*", true}, {"README", "*.*", true},    {"README.TXT", "*.TXT", true},
      {"README.TXT", "*.DOC", false}, {"A", "?", true},        {"AB", "?", false},
      {"readme.txt", "README.???", true}, {"X.TAR.GZ", "*.GZ", true}, {"X", "*", true},
  };
  // '*.*' also matches a name without a dot, '?' matches exactly one character, and '*.GZ' matches
  // the last extension of a name with two dots.
  for (const auto& c : cases) EXPECT_EQ(MatchesDosPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}
