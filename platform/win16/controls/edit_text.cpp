/*
 * Keeps the text with an anchor and a caret, which Clamp holds between 0 and the text length.
 * Every edit goes through ReplaceSelection. It builds the new text first, commits only if the fits
 * test agrees, and then collapses the selection after the inserted text.
 */
#include "platform/win16/controls/edit_text.h"

#include <algorithm>

int EditText::Clamp(int position) const {
  return std::clamp(position, 0, static_cast<int>(text_.size()));
}

void EditText::SetText(const std::string& text) {
  text_ = text;
  anchor_ = caret_ = 0;
}

void EditText::Select(int anchor, int caret) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
}

void EditText::MoveCaret(int position, bool extend) {
  caret_ = Clamp(position);
  if (!extend) anchor_ = caret_;
}

bool EditText::ReplaceSelection(const std::string& text, const FitsTest& fits) {
  std::string candidate = text_;
  // For example, "hello" with the selection 1 to 3 and "XY" gives "hXYlo" and caret 3.
  candidate.replace(static_cast<size_t>(SelectionStart()),
                    static_cast<size_t>(SelectionEnd() - SelectionStart()), text);
  if (fits && !fits(candidate)) return false;
  int caret = SelectionStart() + static_cast<int>(text.size());
  text_ = std::move(candidate);
  anchor_ = caret_ = caret;
  return true;
}

bool EditText::DeleteBackward() {
  // With no selection, the character before the caret is selected first; nothing happens at
  // position 0.
  if (!HasSelection()) {
    if (caret_ == 0) return false;
    anchor_ = caret_ - 1;
  }
  return ReplaceSelection("", nullptr);
}

bool EditText::DeleteForward() {
  if (!HasSelection()) {
    if (caret_ == static_cast<int>(text_.size())) return false;
    anchor_ = caret_ + 1;
  }
  return ReplaceSelection("", nullptr);
}
