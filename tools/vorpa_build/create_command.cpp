// vorpa-build create: a stub, its string-1 slot set to its own size, then the
// archive (directory and compressed data) built from files and directories.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "archive/string_list.h"
#include "codec/encoder.h"
#include "console/progress_line.h"
#include "platform/runtime/charset.h"
#include "tools/vorpa_build/commands.h"
#include "tools/vorpa_build/directory_writer.h"
#include "tools/vorpa_build/entry_name_clashes.h"
#include "tools/vorpa_build/input_tree.h"
#include "tools/vorpa_build/mapped_file.h"
#include "tools/vorpa_build/string_slot.h"
#include "tools/vorpa_build/temp_files.h"

namespace {

// Printed as it stands by RunCommand when --help or -h appears.
constexpr std::string_view kHelp =
    "usage: vorpa-build create [--stub PATH] [--best] OUT INPUT...\n"
    "\n"
    "Makes the self-extractor OUT: the stub, then an archive of the INPUTs. A file\n"
    "INPUT becomes one entry under its own name; a directory INPUT adds every file\n"
    "of its tree under the directory's name (docs/ holding a.txt gives docs\\a.txt);\n"
    "a directory given as \".\" or ending in \"/.\" adds its files at the top level.\n"
    "Only files are entries: an empty directory is not kept.\n"
    "\n"
    "Entries come in command-line order, each tree depth first with the names in\n"
    "every directory sorted bytewise. Each records the file's size, its read-only,\n"
    "hidden, system and archive attributes and its modification time in local time.\n"
    "Names are stored in code page 1252 with backslashes between directories.\n"
    "\n"
    "Refused, with nothing written: names not representable in code page 1252 or\n"
    "that the stub refuses (\"..\", ':', control characters), names over 76\n"
    "characters (folders included: no path could hold them), more than 16376\n"
    "entries, sizes or offsets past 2^31-1, unreadable inputs, two entries with the\n"
    "same name (ignoring case) or a file named as a folder of another entry, an\n"
    "OUT that is one of the inputs, a stub without exactly one string-1 slot.\n"
    "\n"
    "  --stub PATH  the stub to copy; by default vorpa-sfx next to vorpa-build\n"
    "  --best       compress a few per cent smaller, several times slower\n"
    "\n"
    "Ctrl-C, SIGTERM or SIGHUP stop it with OUT untouched and no temporary file left.\n"
    "\n"
    "exit status: 0 written, 1 refused or failed (OUT untouched), 2 wrong usage\n";

// Every size, offset and the whole self-extractor must stay at or below this, because ArchiveEntry
// stores them as signed 32-bit integers.
constexpr int64_t kMaxPosition = INT32_MAX;

// Finds the stub beside the running executable through the /proc/self/exe link. If the link cannot
// be read, error is set and the relative path built from the empty result is never used.
std::string DefaultStubPath() {
  std::error_code error;
  const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path stub = tool.parent_path() / "vorpa-sfx";
  // Raised as UsageError, so a missing default stub exits with 2 and points at --stub.
  if (error || !std::filesystem::exists(stub))
    throw UsageError("no stub given and no vorpa-sfx next to vorpa-build; name one with --stub PATH");
  return stub.string();
}

// Mapped, so that a directory or a device (/dev/zero, read without end) is
// refused before any reading.
std::vector<uint8_t> ReadStub(const std::string& path) {
  // The stub's size is later written into its string-1 slot, so it may not exceed
  // kMaxStringOneValue. Any error, from mapping or from the limit, is rethrown prefixed with "the
  // stub: ".
  try {
    const MappedFile file(path);
    if (file.bytes().size() > kMaxStringOneValue) throw std::runtime_error(path + ": over 999,999,999 bytes, too large a stub");
    return std::vector<uint8_t>(file.bytes().begin(), file.bytes().end());
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("the stub: ") + e.what());
  }
}

// Replacing OUT would destroy an input (OUT forgotten: "create notes.txt
// other.txt"), or pack the old output into the new one.
void RefuseOutputAmongInputs(const std::string& out_path, const std::vector<InputFile>& files) {
  struct stat st {};
  // Compared by device and inode, so another spelling of the same path ("./x") is still caught. An
  // OUT that does not exist yet cannot be an input, so nothing is checked.
  if (lstat(out_path.c_str(), &st) != 0) return;
  for (const InputFile& f : files)
    if (f.device == st.st_dev && f.inode == st.st_ino)
      throw std::runtime_error(out_path + ": the output is also an input (" + f.host_path +
                               "), which the self-extractor would replace; name another output");
}

// Runs every check that needs no compressing, in this order: entry count, each file's size and
// provisional entry, then name clashes. Only a list that passes all of them goes on.
std::vector<InputFile> GatherInputs(const std::vector<std::string>& inputs) {
  std::vector<InputFile> files = CollectInputs(inputs);
  if (files.size() > static_cast<size_t>(kMaxStrListCount))
    throw std::runtime_error(std::to_string(files.size()) + " files, more than the " +
                             std::to_string(kMaxStrListCount) + " entries the stub can list");
  // Refused now rather than after compressing what comes before (the entry
  // line is checked again with the real sizes), and every such file named,
  // so that one run shows all there is to change.
  size_t refused = 0;
  for (const InputFile& f : files) {
    // Only used in the second branch of the ternary below, where f.size is known to fit. For a
    // larger file the first branch is taken and this value is ignored.
    const int32_t size = static_cast<int32_t>(f.size);
    // The provisional entry takes the compressed size as equal to the size and the offset as 0.
    // The real values can have more digits, hence the second check in CompressAll.
    const std::optional<std::string> problem =
        f.size > static_cast<uint64_t>(kMaxPosition)
            ? "over 2^31-1 bytes, too large for the archive"
            : UnreadableEntryProblem({f.entry_name, size, size, 0, f.attributes, f.timestamp});
    if (!problem) continue;
    ReportError("create", f.host_path + ": " + *problem);
    ++refused;
  }
  // Thrown only after the loop has reported every refused file. The result is exit code 1 with a
  // count, e.g. "2 files cannot be stored".
  if (refused > 0)
    throw std::runtime_error(std::to_string(refused) + (refused == 1 ? " file" : " files") + " cannot be stored");
  // Runs only once every file is storable on its own, so a clash is never reported alongside size
  // or name problems.
  RefuseClashingNames(files);
  return files;
}

// Compresses every file into `data`, back to back, and returns the entries.
std::vector<ArchiveEntry> CompressAll(const std::vector<InputFile>& files, std::FILE* data, const std::string& out,
                                      codec::Parse parse) {
  // The total is the sum of the sizes as listed. Progress therefore counts bytes read against what
  // was listed, not against what the files hold when read.
  uint64_t total_in = 0;
  for (const InputFile& f : files) total_in += f.size;
  ProgressLine progress("compressing", total_in);
  std::vector<ArchiveEntry> entries;
  // Entries' data lie back to back. Each offset is where the previous compressed stream ended,
  // relative to the data area, so the first is 0.
  int64_t offset = 0;
  uint64_t done = 0;
  for (const InputFile& f : files) {
    ThrowIfInterrupted();
    FilePtr in(std::fopen(f.host_path.c_str(), "rb"));
    if (!in) throw std::runtime_error(f.host_path + ": cannot read: " + std::strerror(errno));
    // The UTF-8 form is only for the progress line; the entry keeps its code page 1252 name.
    const std::string shown = ConvertText(f.entry_name, Charset::Ansi, Charset::Utf8);
    uint64_t read = 0;
    const codec::EncodeTotals totals = codec::Encode(
        [&](uint8_t* dest, size_t capacity) {
          ThrowIfInterrupted();
          // At end of file got is 0 and is returned as is. A read error with 0 bytes throws
          // instead, so it is never taken for end of input.
          const size_t got = std::fread(dest, 1, capacity, in.get());
          if (got == 0 && std::ferror(in.get()))
            throw std::runtime_error(f.host_path + ": cannot read: " + std::strerror(errno));
          // A file that grows as fast as it is read would never end.
          if ((read += got) > static_cast<uint64_t>(kMaxPosition))
            throw std::runtime_error(f.host_path + ": grew past 2^31-1 bytes while being read");
          // done accumulates across all files, so the line shows bytes read so far out of
          // total_in.
          progress.Update(done += got, shown);
          return got;
        },
        [&](const uint8_t* src, size_t count) { WriteAll(data, src, count, out); }, parse);
    // Together with the read guard above, this keeps the int32_t casts below from overflowing.
    // bytes_in is capped by the guard, bytes_out by this check against the running offset.
    if (offset + static_cast<int64_t>(totals.bytes_out) > kMaxPosition)
      throw std::runtime_error(f.host_path + ": the archive's data would pass 2^31-1 bytes");
    // A changed file is kept with the size actually read, plus a warning. For example, a file
    // listed at 1000 bytes and read as 1200 is stored as 1200.
    if (totals.bytes_in != f.size)
      ReportError("create", f.host_path + ": changed while being read; stored as read, " +
                                std::to_string(totals.bytes_in) + " bytes (" + std::to_string(f.size) + " when listed)");
    ArchiveEntry e;
    e.name = f.entry_name;
    e.size = static_cast<int32_t>(totals.bytes_in);
    e.compressed_size = static_cast<int32_t>(totals.bytes_out);
    e.data_offset = static_cast<int32_t>(offset);
    e.attributes = f.attributes;
    e.timestamp = f.timestamp;
    // Checked again with the real sizes and offset, which can make the line longer than the
    // provisional one. For example, offset 1048576 has seven digits where the provisional entry
    // had "0".
    if (auto problem = UnreadableEntryProblem(e)) throw std::runtime_error(f.host_path + ": " + *problem);
    offset += e.compressed_size;
    entries.push_back(std::move(e));
  }
  return entries;
}

// Streams the scratch file, which until now was only written, after the directory in 64 KiB
// blocks.
void CopyData(std::FILE* data, std::FILE* out, const std::string& out_name) {
  std::rewind(data);
  std::vector<char> buffer(1 << 16);
  size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), data)) > 0) {
    ThrowIfInterrupted();
    WriteAll(out, buffer.data(), got, out_name);
  }
  // fread returns 0 both at the end and on an error, so ferror tells a failed read-back apart from
  // the end of the data.
  if (std::ferror(data)) throw std::runtime_error("cannot read back the compressed data");
}

// Whether OUT is where standard output goes (/dev/stdout, piped on): the
// closing line must not be appended to the self-extractor then.
bool IsStandardOutput(const std::string& path) {
  // A path that does not exist yet gives false, since stat fails.
  struct stat out {}, std_out {};
  return stat(path.c_str(), &out) == 0 && fstat(STDOUT_FILENO, &std_out) == 0 && out.st_dev == std_out.st_dev &&
         out.st_ino == std_out.st_ino;
}

// The stub, its slot, the inputs and OUT-among-inputs are all checked before PendingOutput is
// created. The total size is checked before anything is written to OUT.
ExitCode Create(const CommandArgs& args) {
  const std::string* stub_option = args.Option("--stub");
  const std::string stub_path = stub_option ? *stub_option : DefaultStubPath();
  const std::string& out_path = args.operands[0];
  const std::vector<std::string> inputs(args.operands.begin() + 1, args.operands.end());

  std::vector<uint8_t> stub = ReadStub(stub_path);
  size_t digits;
  try {
    // The stub must hold the string-1 slot; digits is where the stub's own size goes later. A
    // failure is rethrown with the stub's path in front.
    digits = FindStringOneDigits(stub, true);
  } catch (const std::exception& e) {
    throw std::runtime_error(stub_path + ": " + e.what());
  }
  const std::vector<InputFile> files = GatherInputs(inputs);
  RefuseOutputAmongInputs(out_path, files);

  // When OUT is standard output, the summary goes to stderr so it is not appended to the
  // self-extractor.
  std::FILE* report = IsStandardOutput(out_path) ? stderr : stdout;
  PendingOutput out(out_path);
  // Compressed data goes to a scratch file first. The directory is written before the data but
  // needs every entry's compressed size and offset, which are known only after compressing.
  FilePtr data = CreateScratchFile(out_path);
  const codec::Parse parse = args.Has("--best") ? codec::Parse::kBest : codec::Parse::kDefault;
  const std::vector<ArchiveEntry> entries = CompressAll(files, data.get(), out_path, parse);
  const std::string directory = DirectoryBytes(entries);
  // Because entries lie back to back, the data size is the last entry's offset plus its compressed
  // size. For example, offset 5000 and 1200 compressed give 6200; no entries give 0.
  const int64_t data_size = entries.empty() ? 0 : entries.back().data_offset + int64_t{entries.back().compressed_size};
  const int64_t total = static_cast<int64_t>(stub.size() + directory.size()) + data_size;
  if (total > kMaxPosition) throw std::runtime_error(out_path + ": the self-extractor would pass 2^31-1 bytes");

  // The slot receives the stub's size, which is exactly where the directory starts. This is the
  // archive offset ParseArchive reads back and then expects the list tag at.
  WriteStringOne(stub, digits, static_cast<uint32_t>(stub.size()));
  WriteAll(out.file(), stub.data(), stub.size(), out_path);
  WriteAll(out.file(), directory.data(), directory.size(), out_path);
  CopyData(data.get(), out.file(), out_path);
  // Committed only after stub, directory and data have all been written.
  out.CommitExecutable();
  // The "archive" figure is the directory plus the compressed data. For example, a 40000-byte
  // total with a 30000-byte stub gives archive 10000.
  std::fprintf(report, "%s: %zu %s, %lld bytes (stub %zu, archive %lld)\n", out_path.c_str(), entries.size(),
              entries.size() == 1 ? "file" : "files", static_cast<long long>(total), stub.size(),
              static_cast<long long>(total - static_cast<int64_t>(stub.size())));
  return kExitSuccess;
}

}  // namespace

ExitCode RunCreate(std::span<char* const> args) {
  // Needs at least two operands, OUT and one INPUT; SIZE_MAX lifts the upper limit.
  return RunCommand({"create", kHelp, {{"--stub"}, {"--best"}}, 2, SIZE_MAX}, args, Create);
}
