// What a window manager or another program does to a window, for the
// end-to-end tests:
//   x_test_client close WINDOW   asks the window to close (WM_DELETE_WINDOW),
//                                as a window manager's close box does
//   x_test_client cover WINDOW   puts a magenta window over it, then takes it
//                                away again, so that the window must repaint
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : 0;
}

void Close(xcb_connection_t* c, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(c, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

void WaitFor(xcb_connection_t* c, uint8_t type) {
  while (Reply<xcb_generic_event_t> e{xcb_wait_for_event(c)})
    if ((e->response_type & 0x7F) == type) return;
}

void Cover(xcb_connection_t* c, xcb_screen_t* screen, xcb_window_t window) {
  Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, screen->root, 0, 0), nullptr));
  if (!size || !at) return;
  xcb_window_t cover = xcb_generate_id(c);
  const uint32_t values[] = {0xFF00FF, 1, XCB_EVENT_MASK_EXPOSURE};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, screen->root, at->dst_x, at->dst_y, size->width,
                    size->height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
  xcb_map_window(c, cover);
  xcb_flush(c);
  WaitFor(c, XCB_EXPOSE);  // shown, in magenta
  xcb_destroy_window(c, cover);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "cover") != 0)) {
    std::fprintf(stderr, "usage: %s close|cover WINDOW\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "x_test_client: no display\n");
    return 1;
  }
  auto window = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
  if (std::strcmp(argv[1], "close") == 0) Close(c, window);
  else Cover(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data, window);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // all done before the end
  xcb_disconnect(c);
  return 0;
}
