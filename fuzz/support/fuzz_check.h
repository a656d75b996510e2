#pragma once
// A broken property of a fuzz run: printed, then abort(), which libFuzzer
// records as a crash with the input that caused it.
void FuzzCheck(bool holds, const char* property);
