#pragma once
// A DOS directory search that is always closed, also when an exception
// passes while its entries are being handled.
#include <cstdint>
#include <string_view>

#include "platform/dos/dos_find.h"

class DirectorySearch {
 public:
  DirectorySearch(std::string_view pattern, uint8_t mask) : result_(DosFindFirst(pattern, mask, rec_)) {}
  ~DirectorySearch() { DosFindClose(rec_); }
  DirectorySearch(const DirectorySearch&) = delete;
  DirectorySearch& operator=(const DirectorySearch&) = delete;

  bool Found() const { return result_ == 0; }
  const DosSearchEntry& Entry() const { return rec_.found; }
  void Next() { result_ = DosFindNext(rec_); }

 private:
  DosSearchRec rec_;
  int16_t result_;
};
