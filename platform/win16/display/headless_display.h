#pragma once
// The in-memory back end for tests: the virtual screen stays in memory and
// input is injected. Its clock is virtual and moves only when input is injected
// or a test advances it, so double-click timing is under the test's control.
//
// When GetMessage would wait with nothing injected, the back end calls the idle
// hook (a test may inject more input or look at the screen there); if the hook
// injects nothing, it throws HeadlessInputExhausted instead of waiting forever.
#include <deque>
#include <functional>
#include <stdexcept>

#include "platform/win16/display/display_backend.h"

class HeadlessInputExhausted : public std::runtime_error {
 public:
  HeadlessInputExhausted()
      : std::runtime_error("headless display: a message loop waits for input and none is left") {}
};

class HeadlessDisplay : public DisplayBackend {
 public:
  bool NextInput(InputEvent* event, bool wait) override;
  void Present(const Surface&) override {}
  void SetTitle(const char* title) override;
  uint32_t Now() override { return now_; }

  void MoveMouse(POINT pt);
  void PressMouse(POINT pt, int button = 1);
  void ReleaseMouse(POINT pt, int button = 1);
  void Click(POINT pt);  // move, press, release
  // `ch` is the character the host's layout gives the key (see InputEvent).
  void PressKey(uint16_t vk, uint8_t ch = 0);
  void ReleaseKey(uint16_t vk);
  void TypeKey(uint16_t vk, uint8_t ch = 0);  // press and release
  void TypeKeyWith(uint16_t modifier, uint16_t vk);  // e.g. Alt+F4, Shift+Tab
  void RequestClose();
  void AdvanceClock(uint32_t ms) { now_ += ms; }

  bool HasPendingInput() const { return !pending_.empty(); }
  void SetIdleHook(std::function<void(HeadlessDisplay&)> hook) { idle_hook_ = std::move(hook); }
  const std::string& Title() const { return title_; }

 private:
  void Inject(InputEvent::Kind kind, POINT pt, int button = 1, uint16_t vk = 0, uint8_t ch = 0);

  std::deque<InputEvent> pending_;
  std::function<void(HeadlessDisplay&)> idle_hook_;
  std::string title_;
  uint32_t now_ = 1000;
};

// Installs a fresh headless back end as the active one and returns it.
HeadlessDisplay& UseHeadlessDisplay();
