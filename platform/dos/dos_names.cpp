/*
 * Decides which host names DOS can show unchanged, builds an alias for each other one, and gives
 * the key for finding names without regard to case. A host name is kept only when its OEM form
 * converts back to the same UTF-8, fits kLongestDosName and passes IsValidDosName. An alias keeps
 * what converts cleanly of the stem and extension around a tag hashed from the whole name and the
 * attempt number, so each new attempt gives a different candidate.
 */
#include "platform/dos/dos_names.h"

#include <array>
#include <cstdio>

#include "platform/runtime/charset.h"

namespace {

constexpr std::string_view kRefusedInNames = "\\/:*?\"<>|";

// As an archive's names: no control character of ASCII, none of the
// separators and wildcards; every byte from 0x80 up, as DOS takes them.
bool IsNameCharacter(unsigned char c) {
  return c >= 0x20 && c != 0x7F && kRefusedInNames.find(static_cast<char>(c)) == std::string_view::npos;
}

// The characters of a UTF-8 text that an alias can keep: name characters of
// the OEM set, without blanks and dots.
std::string KeptCharacters(std::string_view utf8, size_t limit) {
  std::string kept;
  // Stops once `limit` bytes are kept; each character is its lead byte plus any 10xxxxxx
  // continuation bytes, converted on its own.
  for (size_t i = 0; i < utf8.size() && kept.size() < limit;) {
    size_t next = i + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    const std::string_view one = utf8.substr(i, next - i);
    const std::string oem = ConvertText(one, Charset::Utf8, Charset::Oem);
    // A character stays only when it becomes one OEM byte that converts back to exactly the same
    // UTF-8, so lossy substitutes are dropped.
    if (oem.size() == 1 && ConvertText(oem, Charset::Oem, Charset::Utf8) == one &&
        IsNameCharacter(static_cast<unsigned char>(oem[0])) && oem[0] != ' ' && oem[0] != '.')
      kept += oem;
    i = next;
  }
  return kept;
}

uint16_t AliasTag(std::string_view host_name, uint32_t attempt) {
  uint32_t hash = 2166136261u;  // FNV-1a
  auto mix = [&hash](unsigned char byte) { hash = (hash ^ byte) * 16777619u; };
  for (char c : host_name) mix(static_cast<unsigned char>(c));
  // The attempt is mixed in as four bytes, low byte first.
  for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(attempt >> shift));
  return static_cast<uint16_t>(hash ^ (hash >> 16));
}

}  // namespace

bool IsValidDosName(std::string_view oem_name) {
  if (oem_name.empty() || oem_name == "." || oem_name == "..") return false;
  for (char c : oem_name)
    if (!IsNameCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<std::string> HoldableDosName(std::string_view host_name) {
  std::string oem = ConvertText(host_name, Charset::Utf8, Charset::Oem);
  if (oem.size() > kLongestDosName || !IsValidDosName(oem)) return std::nullopt;
  // Rejects names with characters the OEM set lacks, even when the conversion produced something.
  if (ConvertText(oem, Charset::Oem, Charset::Utf8) != host_name) return std::nullopt;
  return oem;
}

std::string DosAlias(std::string_view host_name, uint32_t attempt) {
  const bool dotted = !host_name.empty() && host_name.front() == '.';
  std::string_view rest = dotted ? host_name.substr(1) : host_name;
  const size_t dot = rest.rfind('.');
  // For "report.final.pdf" the last dot splits the name: KeptCharacters drops the inner dot,
  // giving "report", and the extension is "pdf". A name without a dot after any leading one has no
  // extension.
  const std::string_view stem = dot == std::string_view::npos || dot == 0 ? rest : rest.substr(0, dot);
  const std::string extension =
      dot == std::string_view::npos || dot == 0 ? std::string() : KeptCharacters(rest.substr(dot + 1), 3);
  char tag[8];
  // Eight bytes hold "~", four hex digits and the terminator.
  std::snprintf(tag, sizeof tag, "~%04X", AliasTag(host_name, attempt));
  std::string alias = (dotted ? "." : "") + KeptCharacters(stem, 6) + tag;
  if (!extension.empty()) alias += "." + extension;
  return alias;
}

std::string FoldedDosName(std::string_view oem_name) {
  static const std::array<char, 256> kUpper = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = AnsiUpperChar(static_cast<char>(c));  // the OEM set is the ANSI set
    return table;
  }();
  std::string folded(oem_name);
  for (char& c : folded) c = kUpper[static_cast<unsigned char>(c)];
  return folded;
}
