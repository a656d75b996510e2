#pragma once
// Which host names DOS can show as they are, and the generated alias of every
// other one (a name with characters code page 1252 lacks, with characters DOS
// names cannot hold, or too long for any path), so that each host entry can
// be listed and reached. Names on the DOS side are in the OEM set.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The longest name one path can reach: a path ends at 79 characters and
// begins with "X:\".
constexpr size_t kLongestDosName = 76;

// True for a name DOS could create: no control character, no separator, no
// wildcard, none of the characters DOS refuses in names, not "." or "..".
bool IsValidDosName(std::string_view oem_name);

// The OEM form of a host (UTF-8) name when DOS can hold it as it is: it
// converts without loss, is a valid DOS name and fits a path.
std::optional<std::string> HoldableDosName(std::string_view host_name);

// Alias number `attempt` for a host name DOS cannot hold: what it can keep of
// the name's start and extension around "~" and four hexadecimal digits drawn
// from the whole name ("~1F0C", "report~A3B9.pdf"). A leading dot stays, so a
// hidden name stays hidden. The directory takes the first attempt that no
// other entry uses.
std::string DosAlias(std::string_view host_name, uint32_t attempt);

// The key under which DOS finds a name without regard to case.
std::string FoldedDosName(std::string_view oem_name);
