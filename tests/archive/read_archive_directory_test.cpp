/*
 * Tests ReadArchiveDirectory on a program file whose archive starts at a given offset. A good
 * directory puts one entry line per file into the string list and sets FStartOffset just past the
 * directory. Malformed, unsafe or unreachable input shows one error box and leaves FStartOffset
 * unchanged. The fixture compares heap block counts around each test, and ArchiveWriter builds the
 * archive bytes. A last test decodes 10-byte extended floats directly.
 */
#include "archive/read_archive_directory.h"

#include <gtest/gtest.h>

#include "archive/directory_reader.h"
#include "archive/extraction_state.h"
#include "archive/string_list.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/float_text.h"
#include "platform/runtime/heap.h"
#include "platform/win16/constants.h"
#include "tests/support/archive_writer.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/self_extractor_file.h"
#include "tests/support/temp_drive_table.h"

using namespace std::string_literals;

namespace {

// The README.TXT entry of the delivered archive, byte for byte.
const std::string kReadmeEntry =
    "\x06\x0A"
    "README.TXT"
    "\x03\xE9\x1E"
    "\x03\x5A\x0C"
    "\x04\xA2\x78\x02\x00"
    "\x02\x20"
    "\x05\x00\x90\xA1\xB2\x83\xD7\xFC\xB1\x12\x40"s;

// Drive C exists and the string list starts empty. TearDown checks that the read and the list's
// release leave no heap blocks behind.
class ReadArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator('.');
    drives_.AddDrive('C');
    StrInitStrings();
    // Taken after StrInitStrings and compared after StrEndStrings, so any block the read leaves
    // allocated shows up.
    blocks_before_ = HeapBlocksInUse();
  }
  void TearDown() override {
    StrEndStrings();
    EXPECT_EQ(HeapBlocksInUse(), blocks_before_ - 0) << "blocks left behind";
  }

  // Runs the reader over a program file holding `archive`; true when it succeeded
  // without a message box, false when it showed exactly the invalid-archive box.
  bool Read(const std::string& archive, int32_t stub_size = 1000) {
    // The program file exists only for this scope. The archive sits stub_size bytes into it, as
    // the expected start offsets below show.
    SelfExtractorFile file(drives_, archive, stub_size);
    return ReadAndCheckBox();
  }

  bool ReadAndCheckBox() {
    // Collects the boxes shown during the read so they can be checked below.
    ScriptedMessageBox boxes;
    bool ok = ReadArchiveDirectory();
    if (ok) {
      EXPECT_TRUE(boxes.shown().empty());
    } else {
      EXPECT_EQ(boxes.shown().size(), 1u);
      if (!boxes.shown().empty()) {
        EXPECT_EQ(boxes.shown()[0].owner, 0);
        EXPECT_EQ(boxes.shown()[0].text, "This is not a valid archive file");
        EXPECT_EQ(boxes.shown()[0].caption, "Error");
        // 0x30 is MB_ICONEXCLAMATION combined with MB_OK.
        EXPECT_EQ(boxes.shown()[0].style, 0x30);
      }
    }
    return ok;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // Copies each item, in list order, into a std::string so whole vectors can be compared.
    for (int16_t i = 0; i < StrGetCount(); ++i) lines.push_back(StrGetItem(i).str());
    return lines;
  }

  TempDriveTable drives_;
  int64_t blocks_before_ = 0;
};

// Wraps raw entry bytes in the list's begin and end tags.
std::string Archive(const std::string& entries) { return ArchiveWriter().ListBegin().Raw(entries).ListEnd().bytes(); }

// Builds one entry from a name and the raw bytes of its five values, with no list tags around it.
std::string EntryWith(const std::string& name, const std::string& values) {
  return ArchiveWriter().String(name).Raw(values).bytes();
}

}  // namespace

TEST_F(ReadArchive, ReadmeExampleYieldsItsEntryLineAndTheDataStart) {
  std::string archive = Archive(kReadmeEntry) + "compressed data";
  ASSERT_TRUE(Read(archive, 49664));
  EXPECT_EQ(Lines(), std::vector<std::string>{"README.TXT\t7913\t3162\t32\t729037.469652778\t161954"});
  // The data starts at the offset plus the 38-byte directory: one begin tag, the 36-byte entry and
  // one end tag.
  EXPECT_EQ(FStartOffset, 49664 + 1 + 36 + 1);
  EXPECT_EQ(FFileName, "C:\\SETUP.EXE");
}

TEST_F(ReadArchive, EntriesKeepDirectoryOrderAndFieldOrder) {
  ArchiveWriter w;
  w.ListBegin();
  w.Entry({"A.TXT", 10, 5, 0, 0, 729037.5L});
  w.Entry({"DIR\\B.TXT", 153, 7, 5, 32, 728919.4125694444L});
  w.ListEnd();
  ASSERT_TRUE(Read(w.bytes()));
  // The third value after the name, the offset, moves to the end of the line, after the timestamp.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A.TXT\t10\t5\t0\t729037.5\t0",
                                               "DIR\\B.TXT\t153\t7\t32\t728919.412569444\t5"}));
  // With no data after the directory, the data start is the offset plus the whole archive's
  // length.
  EXPECT_EQ(FStartOffset, 1000 + static_cast<int32_t>(w.bytes().size()));
}

TEST_F(ReadArchive, ValueEdgeCases) {
  struct Case {
    const char* what;
    std::string values;  // after the name: size, compressed size, offset, attributes, timestamp
    const char* line;
  } cases[] = {
      {"int8 0xFF is -1, tag 3 and 4 widths", "\x02\xFF\x03\x99\x00\x04\x07\x00\x00\x00\x02\x00\x04\xCD\x1F\x0B\x00"s,
       "N\t-1\t153\t0\t729037\t7"},
      {"attributes keep their low 16 bits", std::string("\x02\x01\x02\x01\x02\x00\x04\x20\x00\x01\x00\x02\x00", 13),
       "N\t1\t1\t32\t0\t0"},
      {"attributes are a signed 16-bit number", std::string("\x02\x01\x02\x01\x02\x00\x04\x00\x80\x00\x00\x02\x00", 13),
       "N\t1\t1\t-32768\t0\t0"},
      {"timestamp stored as an integer is that whole day",
       std::string("\x02\x00\x02\x00\x02\x00\x02\x00\x04\xCD\x1F\x0B\x00", 13), "N\t0\t0\t0\t729037\t0"},
  };
  // The list is emptied before each case, so each case expects exactly one line.
  for (const auto& c : cases) {
    StrEndStrings();
    StrInitStrings();
    EXPECT_TRUE(Read(Archive(EntryWith("N", c.values)))) << c.what;
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.what;
  }
}

TEST_F(ReadArchive, EmptyListPutsTheDataAreaAtOffsetTwo) {
  // The begin tag is followed at once by the end tag, so the data starts two bytes past offset
  // 4000.
  ASSERT_TRUE(Read("\x01\x00rest"s, 4000));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(FStartOffset, 4002);
}

TEST_F(ReadArchive, AnEmptyNameIsReadAsEmpty) {
  ASSERT_TRUE(Read(ArchiveWriter().ListBegin().Entry({"", 1, 1, 0, 0, 1}).ListEnd().bytes()));
  EXPECT_EQ(Lines(), std::vector<std::string>{"\t1\t1\t0\t1\t0"});
}

TEST_F(ReadArchive, MalformedDirectoriesAreReportedAndKeepTheDataStart) {
  // Set beforehand, so each case can show that a failed read leaves it untouched.
  FStartOffset = 12345;
  std::string good = ArchiveWriter().Entry({"A", 1, 1, 0, 0, 1}).bytes();
  struct Case {
    const char* what;
    std::string archive;
  } cases[] = {
      {"first byte not 1", "\x02" + good + std::string(1, '\0')},
      {"name without tag 6", Archive("\x05" + good.substr(1))},
      {"integer field with tag 5", Archive(EntryWith("A", std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 11)))},
      {"an entry beginning with another byte", Archive("\x07" + good)},
      {"directory without its end tag", "\x01" + good},
      {"truncated inside a value", "\x01" + good.substr(0, good.size() - 3)},
      {"truncated inside a name", std::string("\x01\x06\x0A" "READ", 7)},
      {"nothing at the archive offset", ""},
      {"an unknown tag as timestamp", Archive(EntryWith("A", std::string("\x02\x01\x02\x01\x02\x00\x02\x00\x09", 9)))},
  };
  for (const auto& c : cases) {
    // Read itself checks that the invalid-archive box appeared exactly once.
    EXPECT_FALSE(Read(c.archive)) << c.what;
    EXPECT_EQ(FStartOffset, 12345) << c.what;
  }
}

TEST_F(ReadArchive, EntriesBeforeTheFailureStayInTheList) {
  std::string archive = ArchiveWriter().ListBegin().Entry({"A", 1, 1, 0, 0, 1}).Tag(9).bytes();
  // The unknown tag 9 stops the read after one complete entry, and that entry stays in the list.
  EXPECT_FALSE(Read(archive));
  EXPECT_EQ(StrGetCount(), 1);
}

TEST_F(ReadArchive, UnsafeNamesMakeTheArchiveInvalid) {
  // Rejected names: parent steps, drive letters or any colon, double-slash roots, and control
  // characters including tab and DEL.
  const char* unsafe[] = {"..\\X",     "A\\..\\..\\X", "A\\..",     "../X",    "C:X",     "C:\\X",
                          "A:B",       "\\\\SERVER\\S", "//SERVER", "A\tB",    "A\nB",    "A\x7F"};
  for (const char* name : unsafe) {
    StrEndStrings();
    StrInitStrings();
    EXPECT_FALSE(Read(ArchiveWriter().ListBegin().Entry({name, 1, 1, 0, 0, 1}).ListEnd().bytes())) << name;
    // A rejected name adds no line to the list.
    EXPECT_EQ(StrGetCount(), 0) << name;
  }
  // Accepted names: one leading backslash, nested folders, dots that do not form a whole parent
  // step, and a byte above 0x7F.
  const char* safe[] = {"\\TOP.TXT", "A\\B\\C.TXT", "...", "A..B", ".HIDDEN", "\xE4rger.txt"};
  for (const char* name : safe) {
    StrEndStrings();
    StrInitStrings();
    EXPECT_TRUE(Read(ArchiveWriter().ListBegin().Entry({name, 1, 1, 0, 0, 1}).ListEnd().bytes())) << name;
  }
}

TEST_F(ReadArchive, EntryLineBeyond255CharactersIsInvalid) {
  // 255-character name: the line needs more room than a short string has.
  std::string name(230, 'N');
  // A 230-character name gives a 240-character line, with five tabs and five one-digit numbers,
  // which fits.
  EXPECT_TRUE(Read(ArchiveWriter().ListBegin().Entry({name, 1, 1, 0, 0, 1}).ListEnd().bytes()));
  StrEndStrings();
  StrInitStrings();
  // 255 characters plus the same ten come to 265, which is over the limit.
  EXPECT_FALSE(Read(ArchiveWriter().ListBegin().Entry({std::string(255, 'N'), 1, 1, 0, 0, 1}).ListEnd().bytes()));
}

TEST_F(ReadArchive, OffsetBeyondTheFileOrNegativeIsInvalid) {
  SelfExtractorFile file(drives_, Archive(""), 100);
  // The replaced offset text points past the end of this small file.
  file.SetOffsetText("000100000");
  EXPECT_FALSE(ReadAndCheckBox());
  // A negative offset is refused in the same way.
  file.SetOffsetText("-5");
  EXPECT_FALSE(ReadAndCheckBox());
}

TEST_F(ReadArchive, ProgramFileThatCannotBeOpenedIsInvalid) {
  SelfExtractorFile file(drives_, Archive(""), 100);
  // Deleting the host file makes the open fail.
  std::remove(file.host_path().c_str());
  EXPECT_FALSE(ReadAndCheckBox());
}

TEST_F(ReadArchive, OffsetTextThatIsNoIntegerRaisesAndFreesTheBuffer) {
  SelfExtractorFile file(drives_, Archive(""), 100);
  file.SetOffsetText("49k");
  // Bad offset text is not reported with a box. EConvertError propagates out of the reader
  // instead, and TearDown's block count shows nothing stayed allocated. A missing string reads as
  // empty text.
  try {
    ReadArchiveDirectory();
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'49k' is not a valid integer value");
  }
  file.SetOffsetText(std::nullopt);
  try {
    ReadArchiveDirectory();
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'' is not a valid integer value");
  }
}

TEST_F(ReadArchive, AcceptsAnyIntegerFormForTheOffset) {
  SelfExtractorFile file(drives_, Archive(""), 256);
  // $100 is hexadecimal 256, and leading spaces are allowed. The empty archive's two bytes then
  // put the data at 258.
  file.SetOffsetText("  $100");
  EXPECT_TRUE(ReadAndCheckBox());
  EXPECT_EQ(FStartOffset, 258);
}

// Where no drive letter is left for the program's folder, its own path cannot
// be handed over: the box says so, and does not call the archive invalid.
TEST_F(ReadArchive, ProgramFileNoDriveReachesIsAPathTooLong) {
  // With every letter from C to Z taken, no free letter is left for the program's folder.
  for (char letter = 'D'; letter <= 'Z'; ++letter) drives_.AddDrive(letter);
  const std::string deep = std::string(50, 'd') + "/" + std::string(50, 'e') + "/SETUP.EXE";
  // The program sits two 50-character folders deep on drive C.
  SelfExtractorFile file(drives_, Archive(""), 1000, 'C', deep);
  ScriptedMessageBox boxes;
  EXPECT_FALSE(ReadArchiveDirectory());
  ASSERT_EQ(boxes.shown().size(), 1u);
  // The box shows the path in backslash form after "Path too long." and a CRLF.
  EXPECT_EQ(boxes.shown()[0].text,
            "Path too long.\r\nC:\\" + std::string(50, 'd') + "\\" + std::string(50, 'e') + "\\SETUP.EXE");
  EXPECT_EQ(boxes.shown()[0].caption, "Error");
  EXPECT_EQ(boxes.shown()[0].style, 0x30);
}

TEST(DirectoryReader, ExtendedFloatsDecodeExactly) {
  struct Case {
    std::string bytes;
    long double value;
  } cases[] = {
      {std::string("\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x3F", 10), 1.0L},
      {std::string("\x00\x00\x00\x00\x00\x00\x00\xC0\x00\xC0", 10), -3.0L},
      {std::string(10, '\0'), 0.0L},
      {ExtendedBytes(729037.4696527778L), 729037.4696527778L},
  };
  // Each decoded value must equal the expected long double exactly, including the value
  // round-tripped through ExtendedBytes.
  for (const auto& c : cases) {
    EXPECT_EQ(ExtendedToLongDouble(reinterpret_cast<const uint8_t*>(c.bytes.data())), c.value);
  }
}
