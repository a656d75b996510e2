#pragma once
// Dialog templates as C++ data: the window's style, place and size in dialog
// units, its class, caption and font, and its controls in tab order. Templates
// are registered by name in the module's resources, where names match without
// regard to case.
#include <cstdint>
#include <vector>

#include "platform/win16/types.h"

struct DialogItemTemplate {
  uint16_t id = 0;  // -1 is stored as 65535
  const char* class_name = "";
  const char* text = "";
  int16_t x = 0;
  int16_t y = 0;
  int16_t cx = 0;
  int16_t cy = 0;
  DWORD style = 0;  // WS_CHILD and WS_VISIBLE included where the control has them
};

struct DialogTemplate {
  DWORD style = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t cx = 0;
  int16_t cy = 0;
  const char* class_name = nullptr;  // nullptr: the dialog manager's own class
  const char* caption = "";
  const char* font_name = "MS Sans Serif";
  int16_t font_size = 8;
  std::vector<DialogItemTemplate> items;
};

// The template must outlive every dialog made from it (templates are static data).
void RegisterDialogTemplate(const char* name, const DialogTemplate& dialog_template);
// nullptr when no template has that name (or integer id).
const DialogTemplate* FindDialogTemplate(const char* name);
