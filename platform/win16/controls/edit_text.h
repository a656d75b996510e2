#pragma once
// The text of a single-line edit field with its caret and selection, apart from
// any window: the edit control keeps one and draws what it holds.
#include <algorithm>
#include <functional>
#include <string>

class EditText {
 public:
  // Whether a candidate text still fits the field; a field without horizontal
  // scrolling refuses any change that would make its text too wide.
  using FitsTest = std::function<bool(const std::string&)>;

  const std::string& Text() const { return text_; }
  int Caret() const { return caret_; }
  int SelectionStart() const { return std::min(anchor_, caret_); }
  int SelectionEnd() const { return std::max(anchor_, caret_); }
  bool HasSelection() const { return anchor_ != caret_; }

  void SetText(const std::string& text);
  // Anchor and caret, clamped to the text.
  void Select(int anchor, int caret);
  // Moves the caret; with extend the anchor stays, otherwise the selection collapses.
  void MoveCaret(int position, bool extend);

  // Replaces the selection with text; false (and nothing changed) when the result would not fit.
  bool ReplaceSelection(const std::string& text, const FitsTest& fits);
  // Backspace and Delete: the selection, else one character before or after the caret.
  bool DeleteBackward();
  bool DeleteForward();

 private:
  int Clamp(int position) const;
  std::string text_;
  int anchor_ = 0;
  int caret_ = 0;
};
