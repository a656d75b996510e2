#pragma once
// Questions on the terminal: the prompt goes to standard error, the answer is
// a line of standard input.
#include <optional>
#include <string>
#include <string_view>

// Standard input and standard error are both a terminal, so a person can answer.
bool CanAskOnTerminal();

// Shows `prompt` on a line of its own and reads one line (without its line
// feed). Empty when the input ends or a signal interrupts the wait.
std::optional<std::string> AskOnTerminal(std::string_view prompt);

// Clears a progress line that standard error may be showing.
void StartFreshTerminalLine();
