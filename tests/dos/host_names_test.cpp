// Host names as DOS shows them: every name code page 1252 holds as itself,
// every other one under an alias that leads back to it; two entries never
// share a name; the index of a directory follows changes made on both sides.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "platform/dos/dos_attributes.h"
#include "platform/dos/dos_directories.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_handles.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"
#include "platform/runtime/charset.h"
#include "tests/support/temp_drive_table.h"

namespace {

// Every entry a search of `pattern` delivers (all attribute kinds), with its attributes.
std::map<std::string, int> Listing(std::string_view pattern) {
  std::map<std::string, int> found;
  DosSearchRec rec;
  for (int16_t r = DosFindFirst(pattern, faHidden | faSysFile | faDirectory, rec); r == 0; r = DosFindNext(rec))
    if (rec.found.name != "." && rec.found.name != "..") found[rec.found.name.str()] = rec.found.attributes;
  DosFindClose(rec);
  return found;
}

std::string ReadThroughDos(const std::string& dos_path) {
  const int16_t handle = DosOpen(dos_path, 0x40);
  if (handle < 0) return "<cannot open " + dos_path + ">";
  char buffer[256];
  const int32_t n = DosRead(handle, buffer, sizeof buffer);
  DosClose(handle);
  return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

class HostNames : public ::testing::Test {
 protected:
  void SetUp() override { drives_.AddDrive('C'); }
  TempDriveTable drives_;
};

}  // namespace

TEST_F(HostNames, NamesDosCannotHoldAreListedAndReachedUnderAliases) {
  const struct {
    const char* why;
    std::string host_name;
  } cases[] = {
      {"Cyrillic", "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B"},  // Документы
      {"Chinese with an extension", "\xE6\x96\x87\xE6\xA1\xA3.txt"},                              // 文档.txt
      {"mixed", "report \xE2\x84\x96" "5.pdf"},                                                     // report №5.pdf
      {"a wildcard", "what?.txt"},
      {"a colon", "a:b"},
      {"a reserved character", "x|y<z>"},
      {"a control character", "bell\x07.txt"},
      {"a byte that is no UTF-8", "caf\xE9.txt"},
      {"longer than a path", std::string(90, 'L') + ".txt"},
      {"a dot name", ".\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},  // .привет
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    drives_.WriteHostFile('C', "DIR/" + cases[i].host_name, "contents " + std::to_string(i));
  drives_.WriteHostFile('C', "DIR/plain.txt", "plain");

  const auto listing = Listing("C:\\DIR\\*.*");
  ASSERT_EQ(listing.size(), std::size(cases) + 1);
  EXPECT_EQ(listing.count("plain.txt"), 1u);
  std::set<std::string> folded;
  for (const auto& [name, attributes] : listing) folded.insert(FoldedDosName(name));
  EXPECT_EQ(folded.size(), listing.size()) << "two entries share a name";

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].why);
    // The listed name that leads back to this entry.
    std::string alias;
    for (const auto& [name, attributes] : listing)
      if (name != "plain.txt" && ReadThroughDos("C:\\DIR\\" + name) == "contents " + std::to_string(i)) alias = name;
    ASSERT_FALSE(alias.empty()) << "no listed name opens the entry";
    EXPECT_TRUE(IsValidDosName(alias)) << alias;
    EXPECT_LE(alias.size(), kLongestDosName);
    EXPECT_NE(alias.find('~'), std::string::npos) << alias;
    EXPECT_EQ(listing.at(alias) & faHidden, cases[i].host_name[0] == '.' ? faHidden : 0) << alias;
    // The alias serves every service, in any case.
    std::string lower = alias;
    for (char& c : lower) c = AnsiLowerChar(c);
    EXPECT_TRUE(DosFileExists("c:\\dir\\" + lower)) << lower;
    ASSERT_EQ(DosSetAttributes("C:\\DIR\\" + alias, faReadOnly), 0);
    EXPECT_EQ(HostDosAttributes(drives_.HostPath('C', "DIR/" + cases[i].host_name)).value_or(0) & faReadOnly,
              faReadOnly);
  }
}

TEST_F(HostNames, FoldersOutsideTheWindowsSetCanBeBrowsedAndExtractedInto) {
  const std::string documents = "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";  // Документы
  const std::string chinese = "\xE6\x96\x87\xE6\xA1\xA3";                                                     // 文档
  drives_.MakeHostDir('C', documents + "/" + chinese);
  const auto top = Listing("C:\\*.*");
  ASSERT_EQ(top.size(), 1u);
  const std::string documents_alias = top.begin()->first;
  EXPECT_EQ(top.begin()->second, faDirectory);
  const auto inner = Listing("C:\\" + documents_alias + "\\*.*");
  ASSERT_EQ(inner.size(), 1u);
  const std::string chinese_alias = inner.begin()->first;

  DosChDir("C:\\" + documents_alias + "\\" + chinese_alias);
  EXPECT_EQ(DosGetCurDir(0).str(), "C:\\" + documents_alias + "\\" + chinese_alias) << "the current directory reads back";
  DosMkDir("OUT");
  const int16_t handle = DosCreate("OUT\\NEW.TXT");
  ASSERT_GE(handle, 0);
  DosWrite(handle, "new", 3);
  DosClose(handle);
  EXPECT_EQ(drives_.ReadHostFile('C', documents + "/" + chinese + "/OUT/NEW.TXT"), "new");
  EXPECT_EQ(DosPathOfHostPath(drives_.HostPath('C', documents + "/" + chinese + "/OUT")),
            "C:\\" + documents_alias + "\\" + chinese_alias + "\\OUT");
}

// Aliases are four hexadecimal digits from a hash of the name: among enough
// names two hashes meet, and neither an alias nor an entry's own name may be
// given twice.
TEST_F(HostNames, NoTwoEntriesShareANameHoweverTheirAliasesCollide) {
  std::vector<std::string> host_names;
  for (int i = 0; i < 1500; ++i) {
    // Cyrillic letters only, so that every alias is "~" and the four digits.
    std::string name;
    for (int n = i; n > 0 || name.empty(); n /= 32) name += "\xD0" + std::string(1, static_cast<char>(0x90 + n % 32));
    host_names.push_back(name);
  }
  // An own name equal to the first alias one of the names would get.
  const std::string taken = DosAlias(host_names[7], 0);
  host_names.push_back(taken);
  for (const std::string& name : host_names) drives_.WriteHostFile('C', "MANY/" + name, name);

  const auto listing = Listing("C:\\MANY\\*.*");
  ASSERT_EQ(listing.size(), host_names.size());
  std::set<std::string> folded;
  for (const auto& [name, attributes] : listing) folded.insert(FoldedDosName(name));
  EXPECT_EQ(folded.size(), listing.size());
  std::set<std::string> reached;
  for (const auto& [name, attributes] : listing) reached.insert(ReadThroughDos("C:\\MANY\\" + name));
  EXPECT_EQ(reached, std::set<std::string>(host_names.begin(), host_names.end())) << "every name leads to its own entry";
  EXPECT_EQ(ReadThroughDos("C:\\MANY\\" + taken), taken) << "an entry's own name comes before any alias";
}

TEST_F(HostNames, LookupsFollowChangesMadeOnEitherSide) {
  drives_.MakeHostDir('C', "D");
  EXPECT_FALSE(DosFileExists("C:\\D\\README.TXT"));  // the directory is indexed now
  const int16_t handle = DosCreate("C:\\D\\ReadMe.Txt");
  ASSERT_GE(handle, 0);
  DosClose(handle);
  EXPECT_TRUE(DosFileExists("C:\\D\\README.TXT")) << "a name the program made";
  EXPECT_EQ(DosDelete("c:\\d\\readme.txt"), 0);
  EXPECT_FALSE(DosFileExists("C:\\D\\README.TXT")) << "a name the program removed";
  // Changes behind the program's back show once the directory's time moves on.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  drives_.WriteHostFile('C', "D/Other.Txt", "other");
  drives_.WriteHostFile('C', "D/\xE6\x96\x87.txt", "wen");  // 文.txt
  EXPECT_TRUE(DosFileExists("C:\\D\\OTHER.TXT"));
  EXPECT_EQ(Listing("C:\\D\\*.*").size(), 2u);
  unlink(drives_.HostPath('C', "D/Other.Txt").c_str());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  drives_.MakeHostDir('C', "D/sub");  // a change in a later tick of the file system's clock
  EXPECT_FALSE(DosFileExists("C:\\D\\OTHER.TXT"));
}
