// Every name the building tool accepts (all of code page 1252 that DOS names
// can hold) reaches the host as the same name in UTF-8 and comes back the
// same in the directory list: vorpa-build create, the run, the list.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "extract/extraction_run.h"
#include "platform/runtime/charset.h"
#include "resources/string_table.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/self_extractor_file.h"
#include "tests/ui/directory_list_dialog.h"
#include "ui/directory_list.h"

namespace {

namespace fs = std::filesystem;

const std::string kBuildTool = std::string(VORPA_BUILD_DIR) + "/tools/vorpa-build";
const std::string kStub = std::string(VORPA_BUILD_DIR) + "/sfx/vorpa-sfx";

// The bytes of code page 1252 the building tool takes in a name: no control
// character, none of the characters DOS refuses in names. The five bytes 1252
// leaves undefined come from host names with the C1 code points of the same number.
std::vector<unsigned char> NameBytes() {
  std::vector<unsigned char> bytes;
  const std::string refused = "\\/:*?\"<>|";
  for (int b = 0x20; b <= 0xFF; ++b)
    if (b != 0x7F && refused.find(static_cast<char>(b)) == std::string::npos) bytes.push_back(static_cast<unsigned char>(b));
  return bytes;
}

// A directory name (ANSI) holding the byte, made unique by its number.
std::string DirectoryName(unsigned char b) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", b);
  return "d" + std::string(1, static_cast<char>(b)) + hex;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class NamesRoundTrip : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    drives.AddDrive('C');
    work_ = drives.HostPath('C', "work");
  }
  std::string work_;
};

}  // namespace

TEST_F(NamesRoundTrip, EveryWindowsNameComesBackTheSameInTheDirectoryList) {
  std::set<std::string> ansi_names;
  for (unsigned char b : NameBytes()) {
    const std::string ansi = DirectoryName(b);
    const std::string host = ConvertText(ansi, Charset::Ansi, Charset::Utf8);
    ansi_names.insert(ansi);
    fs::create_directories(work_ + "/in/" + host);
    std::ofstream(work_ + "/in/" + host + "/f" + host + ".txt", std::ios::binary) << ansi;
  }
  const std::string command = "'" + kBuildTool + "' create --stub '" + kStub + "' '" + work_ + "/s.exe' '" + work_ +
                              "/in/.' >'" + work_ + "/create.log' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadWhole(work_ + "/create.log");

  // The run reads the archive behind the stub, as the building tool placed it.
  const std::string program = ReadWhole(work_ + "/s.exe");
  const size_t slot = program.find(kStringOneSlotMarker);
  ASSERT_NE(slot, std::string::npos);
  const size_t offset = std::stoul(program.substr(slot + kStringOneSlotMarker.size(), 9));
  SelfExtractorFile sfx(drives, std::string_view(program).substr(offset));
  ScriptedMessageBox boxes;
  ASSERT_TRUE(SelfExtract(0, "C:\\OUT", true, false, true, true));
  EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;

  for (const std::string& ansi : ansi_names) {
    const std::string host = ConvertText(ansi, Charset::Ansi, Charset::Utf8);
    EXPECT_EQ(ReadWhole(drives.HostPath('C', "OUT/" + host + "/f" + host + ".txt")), ansi) << host;
  }
  size_t host_entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(drives.HostPath('C', "OUT"))) ++host_entries;
  EXPECT_EQ(host_entries, ansi_names.size()) << "names were merged or split on the host";

  OpenLists();
  BuildDirList(dlg, "C:\\OUT");
  std::set<std::string> listed;
  for (const std::string& item : ItemTexts(kDirList))
    if (item.rfind("999", 0) == 0) listed.insert(item.substr(3, item.size() - 5));
  EXPECT_EQ(listed, ansi_names);
}
