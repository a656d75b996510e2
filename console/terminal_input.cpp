/*
 * Asks questions with the prompt on standard error and the answer read from standard input, so
 * both must be terminals. An answer comes back without its newline, and end of input or an
 * interrupted read gives no answer.
 */
#include "console/terminal_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

bool CanAskOnTerminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1; }

void StartFreshTerminalLine() {
  if (isatty(STDERR_FILENO) == 1) std::fputs("\r\x1b[K", stderr);
}

std::optional<std::string> AskOnTerminal(std::string_view prompt) {
  StartFreshTerminalLine();
  std::fwrite(prompt.data(), 1, prompt.size(), stderr);
  std::fflush(stderr);
  char* line = nullptr;
  size_t capacity = 0;
  const ssize_t length = getline(&line, &capacity, stdin);
  std::optional<std::string> answer;
  if (length >= 0) {
    answer.emplace(line, static_cast<size_t>(length));
    if (!answer->empty() && answer->back() == '\n') answer->pop_back();
  } else {
    // The terminal went away or a signal came: leave the prompt's line.
    std::fputc('\n', stderr);
    // Clears the end-of-file or error state so that a later question can read again.
    std::clearerr(stdin);
  }
  std::free(line);
  return answer;
}
