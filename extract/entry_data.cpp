/*
 * Both routines share the extraction state. GetBytes advances FFileTotal and FGrandTotal as input
 * is read, and PutBytes advances FFileWritten and records in FOutputStop why writing ended, which
 * in turn makes further reads return nothing.
 */
#include "extract/entry_data.h"

#include <algorithm>

#include "archive/extraction_state.h"
#include "extract/progress_reporter.h"
#include "platform/win16/kernel.h"

int32_t SaturatingAdd(int32_t total, int32_t amount) {
  const int64_t sum = int64_t{total} + amount;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void GetBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got) {
  // Reads never pass the entry's compressed size: with FFileSize 1000 and FFileTotal 900, a
  // request for 1024 gets 100 bytes.
  const int32_t remaining = FFileSize - FFileTotal;
  const auto count = static_cast<int16_t>(remaining > NBytes ? NBytes : remaining);
  LONG got = 0;
  if (!FCancel && FOutputStop == TOutputStop::None && count > 0) got = _hread(FInputFile, DTA, count);
  // A read error (-1) ends the entry like exhausted input.
  Bytes_Got = got > 0 ? static_cast<uint16_t>(got) : 0;
  FFileTotal += Bytes_Got;
  FGrandTotal = SaturatingAdd(FGrandTotal, Bytes_Got);
}

void PutBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put) {
  Bytes_Put = 0;
  if (FOutputStop == TOutputStop::None) {
    // A block that would exceed the stated length is dropped whole and marks the entry; the 64-bit
    // sum cannot overflow.
    if (int64_t{FFileWritten} + NBytes > FFileLength) {
      FOutputStop = TOutputStop::SizePassed;
    } else {
      const LONG written = _hwrite(FOutputFile, DTA, NBytes);
      if (written > 0) Bytes_Put = static_cast<uint16_t>(written);
      if (Bytes_Put != NBytes) FOutputStop = TOutputStop::WriteFailed;
      FFileWritten += Bytes_Put;
    }
  }
  if (ProgressReporter) ProgressReporter(FCurrentFile, FFileTotal, FFileSize, FGrandTotal, FTotalBytes, FCancel);
}
