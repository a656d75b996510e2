#pragma once
// Decoder of one compressed stream, read through GetProc and written through
// PutProc (see byte_source_sink.h). The stream carries no length: decoding runs
// until the input ends and the end bit is found.
//
// Every exception raised inside the decoding loop, by the read or write routine
// too, ends the run quietly like the end of the stream; the collected output is
// still handed to PutProc. An exception from that final PutProc call, and
// EOutOfMemory from the set-up, reach the caller. Storage lives only during a call.
void Decompress();
