/*
 * Acts as the MessageBox presenter for as long as it lives. The constructor installs it and keeps
 * the presenter it replaced, and the destructor puts that one back. Show records each box and then
 * answers from the queued script, the responder or the style's default button, in that order.
 */
#include "tests/support/scripted_message_box.h"

#include "platform/win16/kernel/message_box_buttons.h"

ScriptedMessageBox::ScriptedMessageBox(std::vector<int> answers)
    : answers_(answers.begin(), answers.end()), previous_(SetMessageBoxPresenter(this)) {}

ScriptedMessageBox::~ScriptedMessageBox() { SetMessageBoxPresenter(previous_); }

int ScriptedMessageBox::Show(HWND owner, const char* text, const char* caption, UINT style) {
  // Null text or caption is recorded as an empty string, so later checks can compare strings
  // directly.
  shown_.push_back(ShownMessageBox{owner, text ? text : "", caption ? caption : "", style});
  if (!answers_.empty()) {
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (responder_) {
    // A copy, not a reference, because boxes the responder shows push onto shown_ and may move its
    // elements.
    ShownMessageBox box = shown_.back();  // the responder may show further boxes
    return responder_(box);
  }
  return DefaultMessageBoxAnswer(style);
}
