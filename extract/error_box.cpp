/*
 * Joins the cause and its subject with a line break into one OK box.
 */
#include "extract/error_box.h"

#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/user.h"

void ShowErrorBox(const char* what, const ShortString& subject) {
  MessageBox(0, StrPChar(ShortString(what) + "\r\n" + subject.view()), "Error", MB_ICONEXCLAMATION | MB_OK);
}
