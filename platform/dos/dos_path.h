#pragma once
// From a program path to a host path. The program's names are ANSI short
// strings; DOS sees at most their first 79 characters in the OEM set; the host
// sees UTF-8 names, found without regard to case one component at a time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"

constexpr size_t kDosPathLimit = 79;

// The hand-over every service applies to a name: first 79 characters, ANSI to OEM.
std::string HandOverPath(std::string_view ansi);

struct ResolvedPath {
  Drive* drive = nullptr;
  std::vector<std::string> components;  // OEM, below the drive root, "." and ".." applied
  std::vector<std::string> host_names;  // each component as the host spells it
  std::string host;                     // host path; missing components taken as given
  bool exists = false;                  // every component was found on the host
};

// Resolves an OEM DOS path ("X:\A\B", "X:B", "\A", "A\B") against the drive
// table. Empty when the drive is unknown or has no medium.
std::optional<ResolvedPath> ResolveDosPath(std::string_view oem);

// The host name of `oem_name` inside the host directory `dir`: the entry of that
// name if one exists (ignoring case), else the name converted to UTF-8.
std::optional<std::string> FindHostEntry(const std::string& dir, std::string_view oem_name);

// A host name the DOS side can show and find again: its OEM form, or nothing
// when the name has characters the OEM set lacks.
std::optional<std::string> DosNameOfHostEntry(std::string_view host_name);

// The ANSI DOS form ("C:\DIR\FILE") of a host path, through the drive whose
// root covers it (the deepest one); empty when no drive covers it.
std::optional<std::string> DosPathOfHostPath(std::string_view host);
