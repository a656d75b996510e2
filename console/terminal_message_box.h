#pragma once
// Message boxes of a console run: errors go to standard error, the "File
// Exists" question is asked on the terminal or answered by the run's policy.
// Without a terminal and without a policy nothing is overwritten: the safe
// answer, and the message says so. A noted interrupt answers Cancel.
#include <string>

#include "platform/win16/kernel/message_box_presenter.h"

enum class ExistingFilePolicy { kAsk, kSkip, kOverwrite };

class TerminalMessageBox : public MessageBoxPresenter {
 public:
  // `interactive`: questions may be asked on the terminal.
  TerminalMessageBox(ExistingFilePolicy policy, bool interactive);
  ~TerminalMessageBox() override;
  TerminalMessageBox(const TerminalMessageBox&) = delete;
  TerminalMessageBox& operator=(const TerminalMessageBox&) = delete;

  int Show(HWND owner, const char* text, const char* caption, UINT style) override;

 private:
  int AskYesNoCancel(const std::string& question);
  ExistingFilePolicy policy_;
  bool interactive_;
  MessageBoxPresenter* previous_;
};
