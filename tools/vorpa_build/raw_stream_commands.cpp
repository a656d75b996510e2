#include "tools/vorpa_build/raw_stream_commands.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "codec/byte_source_sink.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "tools/vorpa_build/std_file.h"

namespace {

const char* ArgOrNull(std::span<char* const> args, size_t i) { return i < args.size() ? args[i] : nullptr; }

ExitCode Encode(StdFile& in, StdFile& out) {
  codec::Encode([&](uint8_t* dest, size_t capacity) { return in.Read(dest, capacity); },
                [&](const uint8_t* src, size_t count) { out.Write(src, count); });
  return kExitSuccess;
}

// The decoder swallows exceptions from its routines (they end the run like the
// end of the input), so the routines keep the first failure for afterwards.
ExitCode Decode(StdFile& in, StdFile& out) {
  std::optional<std::string> failure;
  GetProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    done = 0;
    if (failure) return;
    try {
      done = static_cast<uint16_t>(in.Read(buffer, count));
    } catch (const std::exception& e) {
      failure = e.what();
    }
  };
  PutProc = [&](uint8_t* buffer, uint16_t count, uint16_t& done) {
    done = count;
    if (failure) return;
    try {
      out.Write(buffer, count);
    } catch (const std::exception& e) {
      failure = e.what();
      throw;  // ends the run
    }
  };
  Decompress();
  GetProc = nullptr;
  PutProc = nullptr;
  if (failure) throw std::runtime_error(*failure);
  return kExitSuccess;
}

ExitCode RunRawStream(std::string_view name, std::span<char* const> args, ExitCode (*convert)(StdFile&, StdFile&)) {
  if (args.size() > 2) {
    ReportError(name, "too many arguments; usage: vorpa-build " + std::string(name) + " [IN [OUT]]");
    return kExitUsage;
  }
  try {
    StdFile in(ArgOrNull(args, 0), StdFile::Mode::kRead);
    StdFile out(ArgOrNull(args, 1), StdFile::Mode::kWrite);
    const ExitCode code = convert(in, out);
    out.Close();
    return code;
  } catch (const std::exception& e) {
    ReportError(name, e.what());
    return kExitFailure;
  }
}

}  // namespace

ExitCode RunEncode(std::span<char* const> args) { return RunRawStream("encode", args, Encode); }
ExitCode RunDecode(std::span<char* const> args) { return RunRawStream("decode", args, Decode); }
