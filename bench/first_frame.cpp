// Start-up time to the first painted frame: starts a program, waits until a
// top-level window with the given title shows the given colour at a point of
// the window, prints the milliseconds that took and ends the program.
//   first_frame TITLE X Y RRGGBB -- PROGRAM [ARG...]
// Polls the X server every millisecond, so the figure is the time a person
// would wait, within about a millisecond.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {
constexpr double kGiveUpMs = 20000;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

double NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

std::string WindowName(xcb_connection_t* c, xcb_window_t w) {
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr),
      &std::free);
  if (!r) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                     xcb_get_property_value_length(r.get()));
}

xcb_window_t FindWindow(xcb_connection_t* c, xcb_window_t root, const char* title) {
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
  if (!tree) return 0;
  xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
    if (WindowName(c, children[i]) == title) return children[i];
  return 0;
}

// The pixel at (x, y) of the window as 0xRRGGBB; -1 while it cannot be read
// (not yet mapped). Reads from the root so that what counts is what is shown.
long PixelAt(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, int x, int y) {
  Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, x, y), nullptr), &std::free);
  if (!at) return -1;
  Reply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, at->dst_x, at->dst_y, 1, 1, ~0u),
                          nullptr),
      &std::free);
  if (!image || xcb_get_image_data_length(image.get()) < 4) return -1;
  uint32_t pixel;
  std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
  return pixel & 0xFFFFFF;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 7 || std::strcmp(argv[5], "--") != 0) {
    std::fprintf(stderr, "usage: %s TITLE X Y RRGGBB -- PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  const char* title = argv[1];
  int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  long colour = std::strtol(argv[4], nullptr, 16);
  // A busy server may turn a connection away; a few tries ride that out.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  for (int tries = 1; xcb_connection_has_error(c) && tries < 50; ++tries) {
    xcb_disconnect(c);
    usleep(100000);
    c = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "first_frame: no display (error %d)\n", xcb_connection_has_error(c));
    return 1;
  }
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // A window of the run before may still be there: only a new one counts.
  for (double waited = NowMs(); FindWindow(c, root, title) && NowMs() - waited < kGiveUpMs;) usleep(1000);
  double start = NowMs();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[6], argv + 6);
    _exit(127);
  }
  int status = 0;
  double elapsed = -1;
  bool ended = false;
  while (!(ended = waitpid(child, &status, WNOHANG) == child)) {
    xcb_window_t w = FindWindow(c, root, title);
    if (w && PixelAt(c, root, w, x, y) == colour) {
      elapsed = NowMs() - start;
      break;
    }
    if (NowMs() - start > kGiveUpMs) break;
    usleep(1000);
  }
  if (!ended) {
    kill(child, SIGKILL);  // measured: no need to wait for a polite end
    waitpid(child, &status, 0);
  }
  xcb_disconnect(c);
  if (elapsed < 0) {
    std::fprintf(stderr, "first_frame: no frame within %.0f s\n", kGiveUpMs / 1000);
    return 1;
  }
  std::printf("%.1f\n", elapsed);
  return 0;
}
