#pragma once
// Decoder of one compressed stream. The stream carries no length: decoding runs
// until the input ends and the end bit is found.
//
// Every exception raised inside the decoding loop, by the read or write routine
// too, ends the run quietly like the end of the stream; the collected output is
// still handed to the write routine. An exception from that final write, and
// EOutOfMemory from the set-up, reach the caller. Storage lives only during a call.
#include "codec/byte_source_sink.h"

namespace codec {

// Decodes one stream read through `source` and written through `sink`, routines
// with the contract of GetProc and PutProc (byte_source_sink.h). They stand in
// GetProc and PutProc while the run lasts; the routines installed there before
// are back afterwards.
void Decode(const ByteBlockProc& source, const ByteBlockProc& sink);

}  // namespace codec

// Decodes through the installed GetProc and PutProc, as the extraction does.
void Decompress();
