/*
 * A fixed-capacity string held inline: a length plus a 256-byte array. Every change of length
 * writes '\0' after the last character, so c_str needs no copy. Every writer cuts its result at
 * kMaxLength instead of failing. Lookups go through std::string_view and return its npos.
 */
#pragma once
// The program's string type: at most 255 characters of Windows-1252 text.
// Every operation that would make it longer cuts the result at 255 characters,
// which is what the archive and path handling expect.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

class ShortString {
 public:
  static constexpr size_t kMaxLength = 255;
  static constexpr size_t npos = std::string_view::npos;

  ShortString() { data_[0] = '\0'; }
  ShortString(const char* s) : ShortString(std::string_view(s ? s : "")) {}
  ShortString(std::string_view s) { assign(s); }
  ShortString(const std::string& s) : ShortString(std::string_view(s)) {}

  size_t size() const { return len_; }
  size_t length() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* c_str() const { return data_; }
  std::string_view view() const { return {data_, len_}; }
  std::string str() const { return std::string(data_, len_); }
  operator std::string_view() const { return view(); }

  // 0-based access; no range check beyond the 256-byte buffer.
  char operator[](size_t i) const { return data_[i]; }
  char& operator[](size_t i) { return data_[i]; }
  char front() const { return len_ ? data_[0] : '\0'; }
  char back() const { return len_ ? data_[len_ - 1] : '\0'; }

  void assign(std::string_view s) {
    // Longer input is cut rather than rejected: a 300-character source keeps its first 255.
    // memmove lets s point into this string's own buffer.
    len_ = s.size() > kMaxLength ? kMaxLength : s.size();
    if (len_) std::memmove(data_, s.data(), len_);
    data_[len_] = '\0';
  }
  ShortString& operator+=(std::string_view s) {
    // Appends only what fits: at length 250, appending "abcdefgh" adds "abcde" and stops at 255.
    size_t room = kMaxLength - len_;
    size_t n = s.size() > room ? room : s.size();
    std::memmove(data_ + len_, s.data(), n);
    len_ += n;
    data_[len_] = '\0';
    return *this;
  }
  ShortString& operator+=(char c) { return *this += std::string_view(&c, 1); }

  ShortString substr(size_t pos, size_t n = npos) const {
    // A start past the end gives an empty string, where string_view::substr would throw.
    if (pos >= len_) return {};
    return ShortString(view().substr(pos, n));
  }
  size_t find(std::string_view s, size_t from = 0) const { return view().find(s, from); }
  size_t find(char c, size_t from = 0) const { return view().find(c, from); }
  size_t rfind(char c) const { return view().rfind(c); }
  size_t find_last_of(std::string_view chars) const { return view().find_last_of(chars); }
  void erase(size_t pos, size_t n = npos) {
    if (pos >= len_) return;
    if (n > len_ - pos) n = len_ - pos;
    // n has been clamped to the characters left, and the tail moves down: erasing 2 at position 2
    // turns "abcdef" into "abef".
    std::memmove(data_ + pos, data_ + pos + n, len_ - pos - n);
    len_ -= n;
    data_[len_] = '\0';
  }
  void resize(size_t n) {
    // Only ever shortens; a larger n leaves the string unchanged.
    if (n < len_) {
      len_ = n;
      data_[len_] = '\0';
    }
  }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.view() == b.view(); }
  friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const ShortString& a, const char* b) { return a.view() == std::string_view(b); }

 private:
  size_t len_ = 0;
  char data_[kMaxLength + 1];
};

// The left operand is taken by value, so each concatenation copies it and then appends with the
// same 255-character cut.
inline ShortString operator+(ShortString a, std::string_view b) { return a += b; }
inline ShortString operator+(ShortString a, const ShortString& b) { return a += b.view(); }
inline ShortString operator+(ShortString a, const char* b) { return a += std::string_view(b); }
inline ShortString operator+(ShortString a, char b) { return a += b; }
inline ShortString operator+(std::string_view a, const ShortString& b) { return ShortString(a) += b.view(); }
inline ShortString operator+(const char* a, const ShortString& b) { return ShortString(a) += b.view(); }
