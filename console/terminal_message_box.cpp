/*
 * Constructing it installs it as the message-box presenter, and destroying it restores the
 * previous one, so nested instances must be destroyed in reverse order. Show treats a
 * Yes/No/Cancel box as the "File Exists" question, which is settled by an interrupt, the policy or
 * a terminal answer. Any other box becomes an error line on standard error and answers OK.
 */
#include "console/terminal_message_box.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "console/archive_drives.h"
#include "console/command_runner.h"
#include "console/terminal_input.h"
#include "platform/runtime/interrupt_guard.h"
#include "platform/win16/constants.h"

namespace {

// "Error writing file.\r\nout/A.TXT" reads better on one line.
std::string OneLine(const std::string& text) {
  // Drops carriage returns and turns line feeds into spaces, so "\r\n" becomes one space.
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    line += c == '\n' ? ' ' : c;
  }
  return line;
}

}  // namespace

TerminalMessageBox::TerminalMessageBox(ExistingFilePolicy policy, bool interactive)
    : policy_(policy), interactive_(interactive), previous_(SetMessageBoxPresenter(this)) {}

TerminalMessageBox::~TerminalMessageBox() { SetMessageBoxPresenter(previous_); }

int TerminalMessageBox::Show(HWND, const char* text, const char* caption, UINT style) {
  const std::string shown = OneLine(ShownText(text ? text : ""));
  // Ctrl-C cancels even under kOverwrite; kSkip, or kAsk without a terminal, reports the file and
  // answers No.
  if ((style & MB_TYPEMASK) == MB_YESNOCANCEL) {
    if (Interrupted()) return IDCANCEL;
    if (policy_ == ExistingFilePolicy::kOverwrite) return IDYES;
    if (policy_ == ExistingFilePolicy::kAsk && interactive_) return AskYesNoCancel(shown);
    StartFreshTerminalLine();
    ReportError("", shown + "; not overwritten" +
                        (policy_ == ExistingFilePolicy::kAsk
                             ? " (no terminal to ask; --overwrite replaces existing files)"
                             : ""));
    return IDNO;
  }
  StartFreshTerminalLine();
  ReportError(ShownText(caption ? caption : "Error"), shown);
  return IDOK;
}

int TerminalMessageBox::AskYesNoCancel(const std::string& question) {
  for (;;) {
    const std::optional<std::string> answer = AskOnTerminal(question + " [y]es, [n]o, [c]ancel: ");
    // The terminal went away or Ctrl-C came: stop rather than guess.
    if (!answer || Interrupted()) return IDCANCEL;
    // Only the first character counts, in either case, so "Yes" and "y" both answer Yes; an empty
    // line becomes a space and the question repeats.
    switch (std::tolower(static_cast<unsigned char>(answer->empty() ? ' ' : (*answer)[0]))) {
      case 'y': return IDYES;
      case 'n': return IDNO;
      case 'c': return IDCANCEL;
      default: break;
    }
  }
}
