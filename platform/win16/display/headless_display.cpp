/*
 * Queues injected input in pending_, stamping each event from a virtual clock that steps 10 ms per
 * injection, and NextInput drains the queue in order. Click and the key helpers are built from
 * Inject: Click is a move, press and release, and TypeKeyWith wraps a key's press and release in
 * the modifier's. A waiting read with nothing queued gives the idle hook one chance to inject
 * before it throws.
 */
#include "platform/win16/display/headless_display.h"

namespace {
// Injected events are this far apart: far quicker than a person, well inside
// the double-click time, so two injected clicks make a double-click unless the
// test advances the clock between them.
constexpr uint32_t kInjectedEventSpacingMs = 10;
}  // namespace

bool HeadlessDisplay::NextInput(InputEvent* event, bool wait) {
  if (pending_.empty() && wait) {
    if (idle_hook_) idle_hook_(*this);
    // The hook may inject more input; only a queue that is still empty throws, so a loop with
    // nothing left to read fails instead of hanging.
    if (pending_.empty()) throw HeadlessInputExhausted();
  }
  // Non-waiting reads (peeks) just report that nothing is there.
  if (pending_.empty()) return false;
  *event = pending_.front();
  pending_.pop_front();
  return true;
}

// A null title is stored as an empty string.
void HeadlessDisplay::SetTitle(const char* title) { title_ = title ? title : ""; }

void HeadlessDisplay::Inject(InputEvent::Kind kind, POINT pt, int button, uint16_t vk, uint8_t ch) {
  InputEvent event;
  event.kind = kind;
  event.pt = pt;
  event.button = button;
  event.vk = vk;
  event.ch = ch;
  event.time = now_;
  // Example: with now_ starting at 1000, three injections carry times 1000, 1010 and 1020 and
  // leave the clock at 1030.
  now_ += kInjectedEventSpacingMs;
  pending_.push_back(event);
}

void HeadlessDisplay::MoveMouse(POINT pt) {
  Inject(InputEvent::Kind::MouseMove, pt);
}

void HeadlessDisplay::PressMouse(POINT pt, int button) {
  Inject(InputEvent::Kind::MouseDown, pt, button);
}

void HeadlessDisplay::ReleaseMouse(POINT pt, int button) {
  Inject(InputEvent::Kind::MouseUp, pt, button);
}

void HeadlessDisplay::Click(POINT pt) {
  MoveMouse(pt);
  PressMouse(pt);
  ReleaseMouse(pt);
}

void HeadlessDisplay::PressKey(uint16_t vk, uint8_t ch) { Inject(InputEvent::Kind::KeyDown, {}, 1, vk, ch); }

void HeadlessDisplay::ReleaseKey(uint16_t vk) { Inject(InputEvent::Kind::KeyUp, {}, 1, vk); }

void HeadlessDisplay::TypeKey(uint16_t vk, uint8_t ch) {
  PressKey(vk, ch);
  ReleaseKey(vk);
}

void HeadlessDisplay::TypeKeyWith(uint16_t modifier, uint16_t vk) {
  PressKey(modifier);
  // The modifier and the key are injected with ch 0, so the character is left to TranslateMessage.
  TypeKey(vk);
  ReleaseKey(modifier);
}

void HeadlessDisplay::RequestClose() { Inject(InputEvent::Kind::CloseRequest, {}); }

HeadlessDisplay& UseHeadlessDisplay() {
  auto display = std::make_unique<HeadlessDisplay>();
  // The reference stays valid only while this back end remains installed; a later SetActiveDisplay
  // whose return value is dropped destroys it.
  HeadlessDisplay& ref = *display;
  SetActiveDisplay(std::move(display));
  return ref;
}
