#include "platform/win16/display/xcb_display.h"

#include <poll.h>
#include <time.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/runtime/charset.h"
#include "platform/runtime/interrupt_guard.h"
#include "platform/win16/display/xcb_connect.h"
#include "platform/win16/display/xcb_image.h"
#include "platform/win16/display/xcb_keyboard.h"

namespace {
// Presenting every change would spend the time on uploads during busy loops
// that peek for messages; a frame every 15 ms keeps the screen fresh enough.
constexpr uint32_t kFrameIntervalMs = 15;
// Room left on the usable screen for a window manager's title bar.
constexpr int kTitleBarAllowance = 40;

constexpr uint32_t kEventMask = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                                XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                                XCB_EVENT_MASK_FOCUS_CHANGE;

// Flags and layout of the WM_NORMAL_HINTS property: 18 cardinals.
constexpr uint32_t kHintPosition = 1u << 2, kHintMinSize = 1u << 4, kHintMaxSize = 1u << 5;
constexpr int kSizeHintsLength = 18;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Largest whole factor that fits the virtual screen on the usable part of the
// host screen.
int ScaleFor(int width, int height, int usable_width, int usable_height) {
  return std::max(1, std::min(usable_width / width, (usable_height - kTitleBarAllowance) / height));
}

// The window title in ISO 8859-1 for WM_NAME: the few ANSI characters outside
// it become '?'.
std::string Latin1Of(const char* ansi) {
  std::string text(ansi);
  for (char& c : text)
    if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0) c = '?';
  return text;
}

class XcbDisplay : public DisplayBackend {
 public:
  ~XcbDisplay() override;
  bool Open(std::string* error);

  bool NextInput(InputEvent* event, bool wait) override;
  void Present(const Surface& screen) override;
  void SetTitle(const char* title) override;
  uint32_t Now() override;

 private:
  bool FindPixelFormat(PixelFormat* format, std::string* error) const;
  void InternAtoms(std::initializer_list<std::pair<const char*, xcb_atom_t*>> atoms) const;
  void GetUsableArea(int* width, int* height) const;
  void SetWindowProperties(int x, int y, int width, int height);
  xcb_generic_event_t* NextEvent(bool wait);
  void WaitForServer() const;
  bool Translate(const xcb_generic_event_t* e, InputEvent* event);
  bool TranslateButton(const xcb_button_press_event_t& e, InputEvent* event) const;
  bool TranslateKey(const xcb_key_press_event_t& e, InputEvent* event);
  bool IsAutoRepeat(const xcb_key_release_event_t& release);
  void ReleaseHeldKeys();
  void Upload();

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  xcb_window_t window_ = 0;
  xcb_atom_t wm_protocols_ = 0, wm_delete_window_ = 0, net_wm_name_ = 0, utf8_string_ = 0, net_workarea_ = 0;
  int scale_ = 1;
  std::unique_ptr<XcbImageWriter> image_;
  KeyboardMap keyboard_;
  std::array<uint16_t, 256> held_keys_{};  // the virtual key reported down, by key code
  std::deque<InputEvent> pending_;
  xcb_generic_event_t* lookahead_ = nullptr;
  timespec start_{};
  const Surface* shown_ = nullptr;
  bool frame_pending_ = false;
  uint32_t last_frame_ = 0;
};

XcbDisplay::~XcbDisplay() {
  std::free(lookahead_);
  image_.reset();
  if (!connection_) return;
  if (window_) xcb_destroy_window(connection_, window_);
  xcb_disconnect(connection_);
}

// All requests go out before the first reply is read: one round trip, not
// one per name, which counts over ssh.
void XcbDisplay::InternAtoms(std::initializer_list<std::pair<const char*, xcb_atom_t*>> atoms) const {
  std::vector<xcb_intern_atom_cookie_t> cookies;
  for (const auto& [name, atom] : atoms)
    cookies.push_back(xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name));
  auto cookie = cookies.begin();
  for (const auto& [name, atom] : atoms) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, *cookie++, nullptr));
    *atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
}

bool XcbDisplay::FindPixelFormat(PixelFormat* format, std::string* error) const {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  format->msb_first = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  bool found_depth = false;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
    if (it.data->depth != screen_->root_depth) continue;
    format->bits_per_pixel = it.data->bits_per_pixel;
    format->scanline_pad = it.data->scanline_pad;
    found_depth = true;
  }
  for (auto d = xcb_screen_allowed_depths_iterator(screen_); d.rem; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
      if (v.data->visual_id != screen_->root_visual) continue;
      format->red_mask = v.data->red_mask;
      format->green_mask = v.data->green_mask;
      format->blue_mask = v.data->blue_mask;
      bool usable = found_depth && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                    (format->bits_per_pixel == 16 || format->bits_per_pixel == 24 ||
                     format->bits_per_pixel == 32);
      if (!usable) *error = "the X screen shows no true colour at 16, 24 or 32 bits per pixel";
      return usable;
    }
  }
  *error = "the X screen's visual is not listed";
  return false;
}

void XcbDisplay::GetUsableArea(int* width, int* height) const {
  *width = screen_->width_in_pixels;
  *height = screen_->height_in_pixels;
  // A window manager says which part its panels leave free.
  if (net_workarea_ == XCB_ATOM_NONE) return;
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, screen_->root, net_workarea_, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16) return;
  const auto* area = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  *width = static_cast<int>(area[2]);
  *height = static_cast<int>(area[3]);
}

void XcbDisplay::SetWindowProperties(int x, int y, int width, int height) {
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, wm_protocols_, XCB_ATOM_ATOM, 32, 1,
                      &wm_delete_window_);
  // A fixed size, placed where asked.
  uint32_t hints[kSizeHintsLength] = {};
  hints[0] = kHintPosition | kHintMinSize | kHintMaxSize;
  hints[1] = static_cast<uint32_t>(x);
  hints[2] = static_cast<uint32_t>(y);
  hints[5] = hints[7] = static_cast<uint32_t>(width);
  hints[6] = hints[8] = static_cast<uint32_t>(height);
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, kSizeHintsLength, hints);
  static const char kClass[] = "vorpa\0Vorpa";
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                      sizeof kClass, kClass);
}

bool XcbDisplay::Open(std::string* error) {
  clock_gettime(CLOCK_MONOTONIC, &start_);
  XcbConnection opened = ConnectToDisplay(std::getenv("DISPLAY"), error);
  connection_ = opened.connection;
  if (!connection_) return false;
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < opened.screen && screens.rem; ++i) xcb_screen_next(&screens);
  if (!screens.rem) {
    *error = "the X server has no screen " + std::to_string(opened.screen);
    return false;
  }
  screen_ = screens.data;
  PixelFormat format;
  if (!FindPixelFormat(&format, error)) return false;
  InternAtoms({{"WM_PROTOCOLS", &wm_protocols_},
               {"WM_DELETE_WINDOW", &wm_delete_window_},
               {"_NET_WM_NAME", &net_wm_name_},
               {"UTF8_STRING", &utf8_string_},
               {"_NET_WORKAREA", &net_workarea_}});
  keyboard_ = LoadKeyboardMap(connection_);

  const Surface& screen = ScreenSurface();
  int usable_width, usable_height;
  GetUsableArea(&usable_width, &usable_height);
  scale_ = ScaleFor(screen.width, screen.height, usable_width, usable_height);
  int width = screen.width * scale_, height = screen.height * scale_;
  int x = (screen_->width_in_pixels - width) / 2, y = (screen_->height_in_pixels - height) / 2;
  window_ = xcb_generate_id(connection_);
  // No background: the server leaves exposed parts alone until we repaint them.
  const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, kEventMask};
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen_->root, static_cast<int16_t>(x),
                    static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                    XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
  SetWindowProperties(x, y, width, height);
  image_ = std::make_unique<XcbImageWriter>(connection_, window_, screen_->root_depth, format, scale_);
  xcb_map_window(connection_, window_);
  xcb_flush(connection_);
  return true;
}

uint32_t XcbDisplay::Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>((now.tv_sec - start_.tv_sec) * 1000 + (now.tv_nsec - start_.tv_nsec) / 1000000);
}

void XcbDisplay::SetTitle(const char* title) {
  std::string latin1 = Latin1Of(title), utf8 = ConvertText(title, Charset::Ansi, Charset::Utf8);
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(latin1.size()), latin1.data());
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, net_wm_name_, utf8_string_, 8,
                      static_cast<uint32_t>(utf8.size()), utf8.data());
  xcb_flush(connection_);
}

void XcbDisplay::Upload() {
  if (!shown_) return;
  image_->Show(*shown_);
  frame_pending_ = false;
  last_frame_ = Now();
}

void XcbDisplay::Present(const Surface& screen) {
  shown_ = &screen;
  frame_pending_ = true;
  if (Now() - last_frame_ >= kFrameIntervalMs) Upload();
}

xcb_generic_event_t* XcbDisplay::NextEvent(bool wait) {
  if (lookahead_) return std::exchange(lookahead_, nullptr);
  for (;;) {
    if (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) return e;
    // As X clients do when their server goes away: there is nothing left to
    // show the program on. A run under way stops first.
    if (xcb_connection_has_error(connection_)) EndProgram("The connection to the X display was lost.", 1);
    if (!wait) return nullptr;
    // During a run the program waits for input only in a box the run shows,
    // when no entry is open: a noted end may end the program here.
    EndIfInterrupted();
    WaitForServer();
  }
}

// Until the server sends something or an end is noted; a signal that comes
// just before the wait still wakes it through the guard's pipe.
void XcbDisplay::WaitForServer() const {
  pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {InterruptWakeFd(), POLLIN, 0}};
  poll(fds, 2, -1);  // a wake descriptor of -1 (no guard) is left out by poll
}

bool XcbDisplay::NextInput(InputEvent* event, bool wait) {
  for (;;) {
    if (!pending_.empty()) {
      *event = pending_.front();
      pending_.pop_front();
      return true;
    }
    if (frame_pending_ && wait) Upload();
    if (wait) xcb_flush(connection_);
    xcb_generic_event_t* e = NextEvent(wait);
    if (!e) return false;
    bool translated = Translate(e, event);
    std::free(e);
    if (translated) return true;
  }
}

bool XcbDisplay::TranslateButton(const xcb_button_press_event_t& e, InputEvent* event) const {
  // Left and right only; the middle button and the wheel mean nothing here.
  if (e.detail != XCB_BUTTON_INDEX_1 && e.detail != XCB_BUTTON_INDEX_3) return false;
  event->kind = (e.response_type & 0x7F) == XCB_BUTTON_PRESS ? InputEvent::Kind::MouseDown
                                                             : InputEvent::Kind::MouseUp;
  event->button = e.detail == XCB_BUTTON_INDEX_1 ? 1 : 2;
  event->pt = {e.event_x / scale_, e.event_y / scale_};
  return true;
}

// The virtual key comes from the key's own keysym (Shift and Caps Lock left
// out, so Shift+Tab is still Tab); the character from the keysym the
// modifiers choose.
bool XcbDisplay::TranslateKey(const xcb_key_press_event_t& e, InputEvent* event) {
  if ((e.response_type & 0x7F) == XCB_KEY_RELEASE) {
    event->kind = InputEvent::Kind::KeyUp;
    event->vk = std::exchange(held_keys_[e.detail], 0);
    return event->vk != 0;
  }
  Keysym typed = keyboard_.KeysymFor(e.detail, e.state);
  Keysym key = keyboard_.KeysymFor(e.detail, e.state & ~(kShiftMask | kLockMask));
  uint16_t vk = VirtualKeyFromKeysym(key);
  if (!vk) vk = VirtualKeyFromKeysym(typed);
  if (!vk) return false;
  held_keys_[e.detail] = vk;
  event->kind = InputEvent::Kind::KeyDown;
  event->vk = vk;
  event->ch = AnsiCharFromKeysym(typed);
  return true;
}

// The server repeats a held key as a release and a press at the same time;
// the program should see only the presses, as from a held key.
bool XcbDisplay::IsAutoRepeat(const xcb_key_release_event_t& release) {
  if (!lookahead_) lookahead_ = xcb_poll_for_event(connection_);
  if (!lookahead_ || (lookahead_->response_type & 0x7F) != XCB_KEY_PRESS) return false;
  const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(lookahead_);
  return press->detail == release.detail && press->time == release.time;
}

// Keys still held when the window loses the focus are released for the
// program, so that an Alt held for switching windows does not stay down.
void XcbDisplay::ReleaseHeldKeys() {
  for (uint16_t& vk : held_keys_) {
    if (!vk) continue;
    InputEvent up;
    up.kind = InputEvent::Kind::KeyUp;
    up.vk = std::exchange(vk, 0);
    up.time = Now();
    pending_.push_back(up);
  }
}

bool XcbDisplay::Translate(const xcb_generic_event_t* e, InputEvent* event) {
  *event = InputEvent{};
  event->time = Now();
  switch (e->response_type & 0x7F) {
    case XCB_EXPOSE: {
      const auto& expose = *reinterpret_cast<const xcb_expose_event_t*>(e);
      image_->Repaint(RECT{expose.x, expose.y, expose.x + expose.width, expose.y + expose.height});
      return false;
    }
    case XCB_MOTION_NOTIFY: {
      const auto& motion = *reinterpret_cast<const xcb_motion_notify_event_t*>(e);
      event->kind = InputEvent::Kind::MouseMove;
      event->pt = {motion.event_x / scale_, motion.event_y / scale_};
      return true;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
      return TranslateButton(*reinterpret_cast<const xcb_button_press_event_t*>(e), event);
    case XCB_KEY_RELEASE:
      if (IsAutoRepeat(*reinterpret_cast<const xcb_key_release_event_t*>(e))) return false;
      [[fallthrough]];
    case XCB_KEY_PRESS:
      return TranslateKey(*reinterpret_cast<const xcb_key_press_event_t*>(e), event);
    case XCB_FOCUS_OUT:
      ReleaseHeldKeys();
      return false;
    case XCB_CLIENT_MESSAGE: {
      const auto& message = *reinterpret_cast<const xcb_client_message_event_t*>(e);
      if (message.type != wm_protocols_ || message.data.data32[0] != wm_delete_window_) return false;
      event->kind = InputEvent::Kind::CloseRequest;
      return true;
    }
    case XCB_MAPPING_NOTIFY:
      if (reinterpret_cast<const xcb_mapping_notify_event_t*>(e)->request != XCB_MAPPING_POINTER)
        keyboard_ = LoadKeyboardMap(connection_);
      return false;
    default:
      return false;  // errors of requests nobody waits for, and events of no interest
  }
}
}  // namespace

std::unique_ptr<DisplayBackend> OpenXcbDisplay(std::string* error) {
  auto display = std::make_unique<XcbDisplay>();
  if (!display->Open(error)) return nullptr;
  return display;
}
