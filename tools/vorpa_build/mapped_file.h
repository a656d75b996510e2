#pragma once
// A whole file mapped read-only, for reading an archive at random places
// without loading it. Unmapped on destruction.
#include <cstdint>
#include <span>
#include <string>

class MappedFile {
 public:
  // Throws std::runtime_error naming the file.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const uint8_t> bytes() const { return {data_, size_}; }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};
