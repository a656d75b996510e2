/*
 * Checks the ordinal export table behind GetProcAddress. Entries registered by number are found
 * only through the program's own instance and never by name, and registering an ordinal a second
 * time replaces its entry.
 */
#include "platform/win16/kernel/exports.h"

#include <gtest/gtest.h>

#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"

namespace {
// Empty bodies that serve only as two distinct addresses to compare against.
void First() {}
void Second() {}

TEST(Exports, FoundByOrdinalOnlyInTheProgramsInstance) {
  RegisterExport(41, First);
  RegisterExport(42, Second);
  HINSTANCE self = GetProgramInstance();
  EXPECT_EQ(GetProcAddress(self, MAKEINTRESOURCE(41)), First);
  EXPECT_EQ(GetProcAddress(self, MAKEINTRESOURCE(42)), Second);
  EXPECT_EQ(GetProcAddress(self, MAKEINTRESOURCE(43)), nullptr);
  EXPECT_EQ(GetProcAddress(self, "DirListProc"), nullptr) << "no entries by name";
  EXPECT_EQ(GetProcAddress(static_cast<HINSTANCE>(self + 1), MAKEINTRESOURCE(41)), nullptr);
}

TEST(Exports, RegisteringAnOrdinalAgainReplacesItsEntry) {
  RegisterExport(44, First);
  RegisterExport(44, Second);
  EXPECT_EQ(GetProcAddress(GetProgramInstance(), MAKEINTRESOURCE(44)), Second);
}
}  // namespace
