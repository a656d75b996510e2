#include "platform/win16/controls/control_classes.h"

#include "platform/win16/user.h"

void RegisterControlClasses() {
  struct ClassEntry {
    const char* name;
    WNDPROC proc;
    UINT style;
  };
  // Buttons take double-clicks as quick second clicks; list boxes report them.
  const ClassEntry classes[] = {
      {"BUTTON", ButtonWndProc, CS_DBLCLKS},  {"STATIC", StaticWndProc, 0},
      {"EDIT", EditWndProc, CS_DBLCLKS},      {"LISTBOX", ListBoxWndProc, CS_DBLCLKS},
      {"COMBOBOX", ComboBoxWndProc, CS_DBLCLKS}, {kComboListClass, ListBoxWndProc, CS_DBLCLKS},
  };
  for (const ClassEntry& entry : classes) {
    WNDCLASS wc;
    wc.style = entry.style;
    wc.lpfnWndProc = entry.proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = entry.name;
    RegisterClass(&wc);  // fails harmlessly when the class is there already
  }
}
