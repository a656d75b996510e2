/*
 * Writes the caption and text to standard error, converted from the ANSI charset to UTF-8, and
 * answers with the style's default button without waiting for any input. A null caption shows as
 * "Error" and a null text as an empty line.
 */
#include "platform/win16/kernel/stderr_message_box_presenter.h"

#include <cstdio>
#include <string>

#include "platform/runtime/charset.h"
#include "platform/win16/kernel/message_box_buttons.h"

int StderrMessageBoxPresenter::Show(HWND, const char* text, const char* caption, UINT style) {
  std::string shown_caption = ConvertText(caption ? caption : "Error", Charset::Ansi, Charset::Utf8);
  std::string shown_text = ConvertText(text ? text : "", Charset::Ansi, Charset::Utf8);
  int answer = DefaultMessageBoxAnswer(style);
  std::fprintf(stderr, "[%s]\n%s\n[answered %d]\n", shown_caption.c_str(), shown_text.c_str(), answer);
  std::fflush(stderr);
  return answer;
}
