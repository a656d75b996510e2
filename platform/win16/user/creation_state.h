#pragma once
// State that a window of the window system's own classes (message boxes,
// menus) keeps outside USER's tables: handed over as the creation parameter,
// looked up by handle, forgotten when the window goes.
#include <map>

#include "platform/win16/constants.h"

// The window's state for the message in hand: taken from the creation
// parameter at WM_NCCREATE, dropped after WM_NCDESTROY; nullptr when none.
template <typename State>
State* StateForMessage(std::map<HWND, State*>& states, HWND hwnd, UINT msg, LPARAM lp) {
  if (msg == WM_NCCREATE) states[hwnd] = static_cast<State*>(reinterpret_cast<CREATESTRUCT*>(lp)->lpCreateParams);
  auto it = states.find(hwnd);
  if (it == states.end()) return nullptr;
  State* state = it->second;
  if (msg == WM_NCDESTROY) states.erase(it);
  return state;
}
