/*
 * Builds inputs from fixed seeds, so they hold the same bytes on every run, plus the leading bytes
 * of a few host files when those can be read.
 */
#pragma once
// Inputs for round trips, differential runs and the benchmark: generated ones,
// and real files of this machine where they exist.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace codec_test {

struct NamedInput {
  std::string name;
  std::vector<uint8_t> bytes;
};


inline std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> out(size);
  for (uint8_t& b : out) b = static_cast<uint8_t>(rng());
  return out;
}

inline std::vector<uint8_t> Zeros(size_t size) { return std::vector<uint8_t>(size, 0); }

inline std::vector<uint8_t> TextLike(size_t size, uint32_t seed) {
  static const char* const kWords[] = {"the", "archive", "file", "is", "written", "to", "a",
                                       "directory", "and", "every", "entry", "of", "it",
                                       "decodes", "into", "bytes", "window", "program"};
  std::mt19937 rng(seed);
  std::vector<uint8_t> out;
  while (out.size() < size) {
    const std::string word = kWords[rng() % std::size(kWords)];
    out.insert(out.end(), word.begin(), word.end());
    // Each word is followed by a newline when p is 0, a comma when p is 1, and a space in the
    // other 14 of 16 cases; the final resize cuts the last word short.
    const uint32_t p = rng() % 16;
    out.push_back(p == 0 ? '\n' : p == 1 ? ',' : ' ');
  }
  out.resize(size);
  return out;
}

// Appends runs of 1 to 300 copies of one of only four byte values.
inline std::vector<uint8_t> Runs(size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> out;
  while (out.size() < size) out.insert(out.end(), 1 + rng() % 300, static_cast<uint8_t>(rng() % 4));
  out.resize(size);
  return out;
}

inline std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t max_size) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // A missing or unopenable file yields an empty vector, and gcount trims the result when fewer
  // bytes than asked for could be read.
  if (!in) return {};
  // Sized by the file, not by the limit: a generous limit must cost nothing.
  const auto size = static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0));
  in.seekg(0);
  std::vector<uint8_t> out(std::min(size, max_size));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(in.gcount()));
  return out;
}

inline std::vector<NamedInput> StandardInputs() {
  std::vector<NamedInput> inputs = {
      {"zeros_200k", Zeros(200000)},
      {"random_100k", RandomBytes(100000, 7)},
      {"text_like_300k", TextLike(300000, 11)},  // rebuilds the tree several times
      {"runs_150k", Runs(150000, 13)},
  };
  const char* const kFiles[] = {"/usr/share/common-licenses/GPL-3", "/usr/bin/bash",
                                "/usr/share/common-licenses/Apache-2.0"};
  for (const char* path : kFiles) {
    std::vector<uint8_t> bytes = ReadFilePrefix(path, 400000);
    // Files that are absent or empty are left out, so the list is shorter on machines that lack
    // them.
    if (!bytes.empty()) inputs.push_back({path, std::move(bytes)});
  }
  return inputs;
}

}  // namespace codec_test
