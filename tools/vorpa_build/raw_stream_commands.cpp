// vorpa-build encode and decode: a file to a bare compressed stream and back,
// standard input and output where names are missing.

#include <optional>
#include <stdexcept>
#include <string>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "tools/vorpa_build/commands.h"
#include "tools/vorpa_build/std_file.h"

namespace {

constexpr std::string_view kEncodeHelp =
    "usage: vorpa-build encode [--best] [IN [OUT]]\n"
    "\n"
    "Compresses IN into the bare stream OUT, in the format of the archive's entries.\n"
    "IN and OUT default to standard input and output; \"-\" names them too.\n"
    "A named OUT takes the place of an existing file only once it is complete.\n"
    "The stream is not written to a terminal.\n"
    "\n"
    "  --best  compress a few per cent smaller, several times slower\n"
    "\n"
    "exit status: 0 written, 1 a file could not be read or written, 2 wrong usage\n";

constexpr std::string_view kDecodeHelp =
    "usage: vorpa-build decode [IN [OUT]]\n"
    "\n"
    "Decompresses the bare stream IN into OUT with the stub's decoder. A damaged\n"
    "stream decodes to whatever it holds, as in the stub. IN and OUT default to\n"
    "standard input and output; \"-\" names them too. A named OUT takes the place\n"
    "of an existing file only once it is complete. A stream is not read from a\n"
    "terminal.\n"
    "\n"
    "exit status: 0 written, 1 a file could not be read or written, 2 wrong usage\n";

// A missing operand becomes null, which StdFile treats as standard input or output.
const char* OperandOrNull(const CommandArgs& args, size_t i) {
  return i < args.operands.size() ? args.operands[i].c_str() : nullptr;
}

ExitCode Encode(const CommandArgs& args, StdFile& in, StdFile& out) {
  codec::Encode(
      [&](uint8_t* dest, size_t capacity) {
        // Checking before each read lets Ctrl-C stop the encoder between chunks. The exception
        // passes out of codec::Encode unchanged.
        ThrowIfInterrupted();
        return in.Read(dest, capacity);
      },
                [&](const uint8_t* src, size_t count) { out.Write(src, count); },
                args.Has("--best") ? codec::Parse::kBest : codec::Parse::kDefault);
  return kExitSuccess;
}

// The decoder swallows exceptions from its routines (they end the run like the
// end of the input), so the routines keep the first failure for afterwards.
ExitCode Decode(const CommandArgs&, StdFile& in, StdFile& out) {
  std::optional<std::string> failure;
  const auto read = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    // done = 0 tells the decoder the input has ended. Once a failure has been recorded, every
    // later read reports end of input, so the run winds down.
    done = 0;
    if (failure) return;
    try {
      ThrowIfInterrupted();
      // Read never returns more than count, which is a uint16_t, so the cast loses nothing.
      done = static_cast<uint16_t>(in.Read(buffer, count));
    } catch (const std::exception& e) {
      failure = e.what();
    }
  };
  const auto write = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    // After a failure, writes are reported as complete but their bytes are dropped, so the decoder
    // does not stall on them.
    done = count;
    if (failure) return;
    try {
      out.Write(buffer, count);
    } catch (const std::exception& e) {
      failure = e.what();
      throw;  // ends the run
    }
  };
  codec::Decode(read, write);
  // Only the first failure is kept; later reads and writes do nothing once it is set.
  if (failure) throw std::runtime_error(*failure);
  return kExitSuccess;
}

enum class PackedSide { kIn, kOut };

// A compressed stream on a terminal is a mistake: written, it garbles the
// screen; read, it cannot be typed, and the command would seem to hang.
void RefusePackedStreamOnTerminal(PackedSide side, const StdFile& in, const StdFile& out) {
  // Only the packed side is checked: encode's output and decode's input. The plain data on the
  // other side may come from or go to a terminal.
  if (side == PackedSide::kOut && out.IsTerminal())
    throw UsageError("will not write a compressed stream to a terminal; name OUT or redirect standard output");
  if (side == PackedSide::kIn && in.IsTerminal())
    throw UsageError("will not read a compressed stream from a terminal; name IN or redirect standard input");
}

ExitCode RunRawStream(std::string_view name, std::string_view help, const OptionNames& options, PackedSide packed,
                      std::span<char* const> args, ExitCode (*convert)(const CommandArgs&, StdFile&, StdFile&)) {
  return RunCommand({name, help, options, 0, 2}, args, [&](const CommandArgs& parsed) {
    // The input is opened first, so a missing input fails before any temporary file is created
    // beside OUT.
    StdFile in(OperandOrNull(parsed, 0), StdFile::Mode::kRead);
    StdFile out(OperandOrNull(parsed, 1), StdFile::Mode::kWrite);
    RefusePackedStreamOnTerminal(packed, in, out);
    const ExitCode code = convert(parsed, in, out);
    // Close commits a named output. If convert throws, Close is never reached, and the uncommitted
    // temporary file is removed when out is destroyed, leaving any existing OUT untouched.
    out.Close();
    return code;
  });
}

}  // namespace

ExitCode RunEncode(std::span<char* const> args) {
  // --best is encode's only option; decode takes none.
  return RunRawStream("encode", kEncodeHelp, {{}, {"--best"}}, PackedSide::kOut, args, Encode);
}
ExitCode RunDecode(std::span<char* const> args) {
  return RunRawStream("decode", kDecodeHelp, {}, PackedSide::kIn, args, Decode);
}
