/*
 * Maps the type bits of a message box style to the answer ids of its buttons, in order. It then
 * uses the default-button bits to pick which of those answers the default button gives.
 */
#include "platform/win16/kernel/message_box_buttons.h"

#include <cstddef>

#include "platform/win16/constants.h"

std::vector<int> MessageBoxButtons(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int DefaultMessageBoxAnswer(UINT style) {
  std::vector<int> buttons = MessageBoxButtons(style);
  // The default-button bits shifted down give a button index. An index past the last button falls
  // back to the first: the third default on an MB_YESNO box gives index 2, which exceeds its two
  // buttons, so the answer is IDYES.
  size_t index = (style & MB_DEFMASK) >> 8;
  return buttons[index < buttons.size() ? index : 0];
}
