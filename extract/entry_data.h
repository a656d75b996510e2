#pragma once
// The decoder's read and write routines for the current entry: GetBytes reads
// its compressed data from FInputFile up to FFileSize, PutBytes writes decoded
// blocks to FOutputFile and reports progress through ProgressReporter.
#include <cstdint>

void GetBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got);
void PutBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put);

// Sizes come from the archive: their sum, like the bytes read from
// overlapping entries, may pass what 32 bits hold; the counters stop there.
int32_t SaturatingAdd(int32_t total, int32_t amount);
