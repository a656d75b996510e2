// Writes the seed corpora the fuzz targets start from, made with the test
// fixtures: archives value by value (every tag width, both timestamp forms, a
// leading backslash, nested names), streams from the project's encoder, and
// for the extraction run the same archives behind each option byte.
//   vorpa-fuzz-seeds OUTDIR   ->  OUTDIR/{reader,decoder,extraction}/
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/extract/encoded_archive.h"

namespace fs = std::filesystem;

namespace {

void WriteSeed(const fs::path& dir, const std::string& name, const std::string& bytes) {
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

std::vector<std::pair<std::string, std::string>> Archives() {
  std::vector<std::pair<std::string, std::string>> archives;
  archives.emplace_back("empty", ArchiveWriter().ListBegin().ListEnd().bytes());
  archives.emplace_back("one-file", EncodedArchive({{"README.TXT", "Read me first.\r\n"}}));
  archives.emplace_back("nested", EncodedArchive({{"DOCS\\A.TXT", std::string(3000, 'a')},
                                                  {"\\DOCS\\SUB\\B.BIN", VariedBytes(5000)},
                                                  {"EMPTY.DAT", ""}}));
  ArchiveWriter widths;
  widths.ListBegin();
  widths.String("W.TXT").Int8(0).Int16(0).Int32(0).Int8(32).Int32(729037);
  widths.String("X.TXT").Int32(7).Int16(153).Int8(-1).Int32(65568).Extended(729037.4696527778L);
  widths.ListEnd();
  archives.emplace_back("widths", widths.bytes());
  return archives;
}

std::vector<std::pair<std::string, std::string>> Streams() {
  std::vector<std::pair<std::string, std::string>> streams;
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
           {"empty", ""}, {"text", "the quick brown fox jumps over the lazy dog\n"},
           {"runs", std::string(70000, 'x')}, {"varied", VariedBytes(20000)}}) {
    const std::vector<uint8_t> packed =
        codec::EncodeBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    streams.emplace_back(name, std::string(packed.begin(), packed.end()));
  }
  return streams;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorpa-fuzz-seeds OUTDIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  for (const auto& [name, bytes] : Archives()) {
    WriteSeed(out / "reader", name, bytes);
    // Option bytes: everything on; file names only and No; directories and Cancel.
    for (char options : {'\x0F', '\x1C', '\x2D'})
      WriteSeed(out / "extraction", name + "-" + std::to_string(options), std::string(1, options) + bytes);
  }
  for (const auto& [name, bytes] : Streams()) WriteSeed(out / "decoder", name, bytes);
  return 0;
}
