#pragma once
// The text of a message box as the box shows it: wrapped at blanks to a
// readable width, widened for a word that needs more (up to the room the
// screen leaves), and broken inside any word wider still, so that every
// character shows.
#include <string>
#include <string_view>

#include "platform/win16/types.h"

struct MessageText {
  std::string text;  // with a line break put inside each word too wide for the wrap width
  int wrap_width = 0;
};

// Measures with the font selected into `hdc`.
MessageText FitMessageText(HDC hdc, std::string_view text, int readable_width, int max_width);
