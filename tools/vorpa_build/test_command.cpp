// vorpa-build test: reads a self-extractor as the stub would and decodes
// every entry, reporting each one that would not come out whole.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "codec/byte_source_sink.h"
#include "codec/decoder.h"
#include "platform/runtime/charset.h"
#include "tools/vorpa_build/archive_commands.h"
#include "tools/vorpa_build/command_runner.h"
#include "tools/vorpa_build/directory_parser.h"
#include "tools/vorpa_build/mapped_file.h"
#include "tools/vorpa_build/progress_line.h"

namespace {

constexpr std::string_view kHelp =
    "usage: vorpa-build test FILE\n"
    "\n"
    "Reads the archive directory of the self-extractor FILE as its stub does and\n"
    "decodes every entry. An entry fails when the stub would refuse it (its name,\n"
    "an entry line over 255 characters), when its data do not lie inside the file,\n"
    "or when it does not decode to its stored size. One line per entry, then a\n"
    "summary.\n"
    "\n"
    "exit status: 0 every entry sound, 1 an entry failed or FILE is not a readable\n"
    "self-extractor, 2 wrong usage\n";

// The number of bytes the stream decodes to, read from `data` only;
// `on_read` hears of every block the decoder takes.
int64_t DecodedLength(std::span<const uint8_t> data, const std::function<void(size_t)>& on_read) {
  size_t read = 0;
  int64_t written = 0;
  // Each call hands over min(count, bytes left): with 10 bytes left and count 4096, done is 10,
  // and every later call gives 0.
  GetProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    done = static_cast<uint16_t>(std::min<size_t>(count, data.size() - read));
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(read), done, buffer);
    read += done;
    on_read(done);
  };
  // The output is only counted and never kept, so an entry of any size is tested without holding
  // its data.
  PutProc = [&](uint8_t*, uint16_t count, uint16_t& done) {
    written += count;
    done = count;
  };
  Decompress();
  // The lambdas capture read, written and data by reference, and these end with this call, so the
  // procedures are cleared before returning.
  GetProc = nullptr;
  PutProc = nullptr;
  return written;
}

std::optional<std::string> EntryProblem(const ArchiveEntry& e, const ParsedArchive& archive,
                                        std::span<const uint8_t> file, const std::function<void(size_t)>& on_read) {
  if (auto problem = UnreadableEntryProblem(e)) return problem;
  // The offsets are widened to 64 bits before adding, so start plus size cannot wrap; negative
  // fields are refused below before subspan uses them.
  const int64_t start = archive.data_start + int64_t{e.data_offset};
  const int64_t end = start + int64_t{e.compressed_size};
  if (e.data_offset < 0 || e.compressed_size < 0 || end > static_cast<int64_t>(file.size()))
    return "its data (" + std::to_string(e.compressed_size) + " bytes at data offset " +
           std::to_string(e.data_offset) + ") do not lie inside the file";
  // The decoder sees only this entry's compressed bytes, so a stream that asks for more gets
  // nothing rather than the next entry's data.
  const int64_t decoded = DecodedLength(file.subspan(static_cast<size_t>(start), static_cast<size_t>(e.compressed_size)), on_read);
  if (decoded != e.size)
    return "decodes to " + std::to_string(decoded) + " bytes, the directory says " + std::to_string(e.size);
  return std::nullopt;
}

ExitCode Test(const CommandArgs& args) {
  const std::string& path = args.operands[0];
  const MappedFile file(path);
  const ParsedArchive archive = ParseArchive(file.bytes());
  uint64_t total = 0, done = 0;
  // The total counts compressed bytes, with negative sizes taken as 0, which is the unit on_read
  // reports in.
  for (const ArchiveEntry& e : archive.entries) total += static_cast<uint64_t>(std::max(e.compressed_size, 0));
  ProgressLine progress("testing", total);
  size_t failed = 0;
  for (const ArchiveEntry& e : archive.entries) {
    const std::string name = ConvertText(e.name, Charset::Ansi, Charset::Utf8);
    const std::optional<std::string> problem =
        EntryProblem(e, archive, file.bytes(), [&](size_t count) { progress.Update(done += count, name); });
    if (problem) {
      ++failed;
      std::printf("FAILED  %s: %s\n", name.c_str(), problem->c_str());
    } else {
      std::printf("OK      %s\n", name.c_str());
    }
  }
  // An archive with no entries also passes, reporting "0 entries tested"; "entry" is used only for
  // exactly one.
  if (failed == 0) {
    std::printf("%zu %s tested, no errors in %s\n", archive.entries.size(),
                archive.entries.size() == 1 ? "entry" : "entries", path.c_str());
    return kExitSuccess;
  }
  std::printf("%zu of %zu entries failed in %s\n", failed, archive.entries.size(), path.c_str());
  return kExitFailure;
}

}  // namespace

ExitCode RunTest(std::span<char* const> args) { return RunCommand({"test", kHelp, {}, 1, 1}, args, Test); }
