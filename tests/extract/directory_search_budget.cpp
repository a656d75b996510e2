#include "tests/extract/directory_search_budget.h"

#include <optional>

#include "platform/dos/dos_find.h"

namespace {
std::optional<uint64_t> budget;
uint64_t spent_searches = 0;
}  // namespace

// The linker sends every call of DosFindFirst from other objects here
// (-Wl,--wrap); the __real_ name reaches the service itself.
extern "C" int16_t __real__Z12DosFindFirstSt17basic_string_viewIcSt11char_traitsIcEEhR12DosSearchRec(
    std::string_view pattern, uint8_t mask, DosSearchRec& rec);

extern "C" int16_t __wrap__Z12DosFindFirstSt17basic_string_viewIcSt11char_traitsIcEEhR12DosSearchRec(
    std::string_view pattern, uint8_t mask, DosSearchRec& rec) {
  if (budget) {
    if (spent_searches == *budget) throw SearchBudgetSpent{};
    ++spent_searches;
  }
  return __real__Z12DosFindFirstSt17basic_string_viewIcSt11char_traitsIcEEhR12DosSearchRec(pattern, mask, rec);
}

DirectorySearchBudget::DirectorySearchBudget(uint64_t searches) {
  budget = searches;
  spent_searches = 0;
}

DirectorySearchBudget::~DirectorySearchBudget() { budget.reset(); }

uint64_t DirectorySearchBudget::spent() const { return spent_searches; }
