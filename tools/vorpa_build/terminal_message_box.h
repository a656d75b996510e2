#pragma once
// Message boxes of the extraction run on a terminal: errors go to standard
// error, the "File Exists" question is asked on the terminal, or answered by
// the command's policy. Without a terminal and without a policy nothing is
// overwritten: the safe answer, and the message says so.
#include <cstdio>

#include "platform/win16/kernel/message_box_presenter.h"

enum class ExistingFilePolicy { kAsk, kSkip };

class TerminalMessageBox : public MessageBoxPresenter {
 public:
  // `in` answers questions when `interactive`; prompts and messages go to `out`.
  TerminalMessageBox(ExistingFilePolicy policy, std::FILE* in, std::FILE* out, bool interactive);
  ~TerminalMessageBox() override;
  TerminalMessageBox(const TerminalMessageBox&) = delete;
  TerminalMessageBox& operator=(const TerminalMessageBox&) = delete;

  int Show(HWND owner, const char* text, const char* caption, UINT style) override;

 private:
  int AskYesNoCancel(const char* text);
  ExistingFilePolicy policy_;
  std::FILE* in_;
  std::FILE* out_;
  bool interactive_;
  MessageBoxPresenter* previous_;
};
