/*
 * Presents the extraction's message boxes as terminal text for as long as an instance lives: the
 * constructor installs it as the presenter and keeps the one it displaced, and the destructor
 * restores that one, so nested instances must end in reverse order of creation. Show asks a
 * Yes/No/Cancel question only when the policy is kAsk and the terminal is interactive, and
 * otherwise answers No with a note. Every other box prints its caption and text on one line and
 * answers OK.
 */
#include "tools/vorpa_build/terminal_message_box.h"

#include <unistd.h>

#include <cctype>
#include <string>

#include "platform/win16/constants.h"

namespace {

// "Error writing file.\r\nT:\A.TXT" reads better on one line.
std::string OneLine(const char* text) {
  std::string line;
  for (const char* p = text; *p; ++p) {
    if (*p == '\r') continue;
    // Each line feed becomes a space, so "A\r\nB" reads "A B".
    line += *p == '\n' ? ' ' : *p;
  }
  return line;
}

}  // namespace

TerminalMessageBox::TerminalMessageBox(ExistingFilePolicy policy, std::FILE* in, std::FILE* out, bool interactive)
    : policy_(policy), in_(in), out_(out), interactive_(interactive), previous_(SetMessageBoxPresenter(this)) {}

TerminalMessageBox::~TerminalMessageBox() { SetMessageBoxPresenter(previous_); }

int TerminalMessageBox::Show(HWND, const char* text, const char* caption, UINT style) {
  // Start on a line of its own, not behind a progress line.
  if (isatty(fileno(out_))) std::fputs("\r\033[K", out_);
  if ((style & MB_TYPEMASK) == MB_YESNOCANCEL) {
    if (policy_ == ExistingFilePolicy::kAsk && interactive_) return AskYesNoCancel(text);
    std::fprintf(out_, "vorpa-build: %s; not overwritten%s\n", OneLine(text).c_str(),
                 policy_ == ExistingFilePolicy::kAsk ? " (no terminal to ask; --overwrite replaces existing files)" : "");
    return IDNO;
  }
  std::fprintf(out_, "vorpa-build: %s: %s\n", caption, OneLine(text).c_str());
  return IDOK;
}

int TerminalMessageBox::AskYesNoCancel(const char* text) {
  for (;;) {
    std::fprintf(out_, "%s [y]es, [n]o, [c]ancel: ", OneLine(text).c_str());
    std::fflush(out_);
    char line[64];
    if (!std::fgets(line, sizeof line, in_)) {
      std::fputc('\n', out_);
      return IDCANCEL;  // the terminal went away: stop rather than guess
    }
    // Only the first character counts, with case folded: "Yes" and "y" both give IDYES, and an
    // empty or other answer asks again.
    switch (std::tolower(static_cast<unsigned char>(line[0]))) {
      case 'y': return IDYES;
      case 'n': return IDNO;
      case 'c': return IDCANCEL;
      default: break;
    }
  }
}
