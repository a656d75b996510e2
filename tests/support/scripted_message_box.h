#pragma once
// A MessageBox presenter for tests: installed while the object lives, it
// records every box (owner, text, caption, style) and answers from a script.
// Scripted answers go first, in order; then the responder, if one is set;
// otherwise the box's default button answers.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/win16/kernel/message_box_presenter.h"

struct ShownMessageBox {
  HWND owner = 0;
  std::string text;
  std::string caption;
  UINT style = 0;
};

class ScriptedMessageBox : public MessageBoxPresenter {
 public:
  explicit ScriptedMessageBox(std::vector<int> answers = {});
  ~ScriptedMessageBox() override;
  ScriptedMessageBox(const ScriptedMessageBox&) = delete;
  ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

  void Answer(int id) { answers_.push_back(id); }
  // Called for boxes the script does not cover; may act on the program (the
  // box is shown while the program waits in it) before it answers.
  void SetResponder(std::function<int(const ShownMessageBox&)> responder) { responder_ = std::move(responder); }

  const std::vector<ShownMessageBox>& shown() const { return shown_; }
  size_t unanswered_script() const { return answers_.size(); }

  int Show(HWND owner, const char* text, const char* caption, UINT style) override;

 private:
  std::deque<int> answers_;
  std::function<int(const ShownMessageBox&)> responder_;
  std::vector<ShownMessageBox> shown_;
  MessageBoxPresenter* previous_;
};
