/*
 * Keeps one process-wide map from ordinal to entry point, filled by RegisterExport and read by
 * GetProcAddress, which answers only for the program's own instance.
 */
#include "platform/win16/kernel/exports.h"

#include <cstdint>
#include <map>

#include "platform/win16/kernel.h"

namespace {
std::map<WORD, FARPROC>& ExportTable() {
  static std::map<WORD, FARPROC> table;
  return table;
}
}  // namespace

void RegisterExport(WORD ordinal, FARPROC proc) { ExportTable()[ordinal] = proc; }

FARPROC GetProcAddress(HINSTANCE instance, const char* name) {
  auto id = reinterpret_cast<uintptr_t>(name);
  // A pointer value above 0xFFFF is a text name, not an ordinal, and ordinal 0 is refused as well.
  if (instance != GetProgramInstance() || id == 0 || id > 0xFFFF) return nullptr;
  auto it = ExportTable().find(static_cast<WORD>(id));
  return it == ExportTable().end() ? nullptr : it->second;
}
