#pragma once
// Counts the directory searches (find-first calls) made by the code under
// test, which is how far a walk over a path has gone; past a budget the next
// search throws SearchBudgetSpent instead, so that a walk that never ends
// fails the test instead of hanging it. The count comes from wrapping the
// search service at link time (see this folder's CMakeLists.txt).
#include <cstdint>

struct SearchBudgetSpent {};

// While it lives, at most `searches` directory searches may start.
class DirectorySearchBudget {
 public:
  explicit DirectorySearchBudget(uint64_t searches);
  ~DirectorySearchBudget();
  DirectorySearchBudget(const DirectorySearchBudget&) = delete;
  DirectorySearchBudget& operator=(const DirectorySearchBudget&) = delete;
  uint64_t spent() const;
};
