/*
 * Keeps the last frame in shown_ and sends only the changed rectangle, converted to the server's
 * pixel format with each virtual pixel repeated scale_ times across and down. The constructor
 * tries to attach a shared segment for the whole scaled screen; when that fails, Send falls back
 * to PutImage strips. Repaint maps an exposed window area back to virtual pixels and resends it
 * from shown_.
 */
#include "platform/win16/display/xcb_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>

#include "platform/win16/display/frame_changes.h"

namespace {
// Fixed part of a PutImage request, in bytes.
constexpr size_t kPutImageHeader = 24;

RECT Clamp(RECT r, int width, int height) {
  return RECT{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width), std::min(r.bottom, height)};
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool ServerOffersSharedMemory(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
  if (!ext || !ext->present) return false;
  xcb_shm_query_version_reply_t* version = xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
  std::free(version);
  // Getting a version reply at all, not its contents, is what shows the extension works.
  return version != nullptr;
}
}  // namespace

XcbImageWriter::XcbImageWriter(xcb_connection_t* connection, xcb_window_t window, uint8_t depth,
                               PixelFormat format, int scale)
    : connection_(connection), window_(window), gc_(xcb_generate_id(connection)), depth_(depth),
      format_(format), scale_(scale) {
  xcb_create_gc(connection_, gc_, window_, 0, nullptr);
  const Surface& screen = ScreenSurface();
  // Sized for the whole scaled screen, since SendShared writes rows at their place in the full
  // window image.
  AttachSharedMemory(static_cast<size_t>(format_.BytesPerRow(screen.width * scale_)) * screen.height * scale_);
}

XcbImageWriter::~XcbImageWriter() {
  DetachSharedMemory();
  xcb_free_gc(connection_, gc_);
}

void XcbImageWriter::AttachSharedMemory(size_t bytes) {
  if (!ServerOffersSharedMemory(connection_)) return;
  int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return;
  void* at = shmat(id, nullptr, 0);
  uint32_t segment = xcb_generate_id(connection_);
  xcb_generic_error_t* error = nullptr;
  // The checked attach waits for the server's answer, so a refusal is known here instead of
  // arriving later as an error.
  if (at != reinterpret_cast<void*>(-1))
    error = xcb_request_check(connection_, xcb_shm_attach_checked(connection_, segment, id, 1));
  // Marked for removal now, the segment goes away with the last detach, even
  // when the program does not end normally.
  shmctl(id, IPC_RMID, nullptr);
  if (at == reinterpret_cast<void*>(-1)) return;
  if (error) {
    // A server on another machine, or one that may not read our memory.
    std::free(error);
    shmdt(at);
    return;
  }
  // A nonzero shm_segment_ is what selects the shared path in Send.
  shm_segment_ = segment;
  shm_pixels_ = static_cast<uint8_t*>(at);
}

void XcbImageWriter::DetachSharedMemory() {
  if (!shm_segment_) return;
  xcb_shm_detach(connection_, shm_segment_);
  shmdt(shm_pixels_);
  shm_segment_ = 0;
  shm_pixels_ = nullptr;
}

void XcbImageWriter::Show(const Surface& frame) {
  RECT changed = ChangedArea(frame, shown_.pixels);
  if (IsEmpty(changed)) return;
  // A first frame, or one of another size, replaces shown_ whole; otherwise only the full-width
  // rows from changed.top to changed.bottom are copied.
  if (shown_.pixels.size() != frame.pixels.size()) {
    shown_ = frame;
  } else {
    size_t first = static_cast<size_t>(changed.top) * frame.width;
    size_t last = static_cast<size_t>(changed.bottom) * frame.width;
    std::copy(frame.pixels.begin() + first, frame.pixels.begin() + last, shown_.pixels.begin() + first);
  }
  Send(changed);
}

// Left and top round down and right and bottom round up, so a partly exposed virtual pixel is sent
// whole: window x 5 to 9 at scale 2 gives virtual 2 to 5.
void XcbImageWriter::Repaint(RECT area) {
  // Window pixels to the virtual pixels that cover them.
  RECT virtual_area{area.left / scale_, area.top / scale_, (area.right + scale_ - 1) / scale_,
                    (area.bottom + scale_ - 1) / scale_};
  virtual_area = Clamp(virtual_area, shown_.width, shown_.height);
  if (!IsEmpty(virtual_area)) Send(virtual_area);
}

void XcbImageWriter::Send(RECT area) {
  if (shm_segment_) SendShared(area);
  else SendStrips(area);
  xcb_flush(connection_);
}

void XcbImageWriter::SendShared(RECT area) {
  // Waits for the reply to the GetInputFocus sent after the last shared put, so the server has
  // read the segment before these rows overwrite it.
  if (shm_busy_) std::free(xcb_get_input_focus_reply(connection_, shm_done_, nullptr));
  int full_width = shown_.width * scale_;
  int stride = format_.BytesPerRow(full_width);
  int bytes_per_pixel = format_.bits_per_pixel / 8;
  for (int y = area.top; y < area.bottom; ++y) {
    const uint32_t* source = shown_.pixels.data() + static_cast<size_t>(y) * shown_.width + area.left;
    for (int s = 0; s < scale_; ++s) {
      uint8_t* row = shm_pixels_ + static_cast<size_t>(y * scale_ + s) * stride +
                     static_cast<size_t>(area.left) * scale_ * bytes_per_pixel;
      ConvertRow(format_, source, area.right - area.left, scale_, row);
    }
  }
  auto x = static_cast<int16_t>(area.left * scale_), y = static_cast<int16_t>(area.top * scale_);
  // The segment is described as the full scaled screen, so source and destination offsets are the
  // same.
  xcb_shm_put_image(connection_, window_, gc_, static_cast<uint16_t>(full_width),
                    static_cast<uint16_t>(shown_.height * scale_), x, y,
                    static_cast<uint16_t>((area.right - area.left) * scale_),
                    static_cast<uint16_t>((area.bottom - area.top) * scale_), x, y, depth_,
                    XCB_IMAGE_FORMAT_Z_PIXMAP, 0, shm_segment_, 0);
  shm_done_ = xcb_get_input_focus(connection_);
  shm_busy_ = true;
}

void XcbImageWriter::SendStrips(RECT area) {
  int width = (area.right - area.left) * scale_;
  size_t stride = static_cast<size_t>(format_.BytesPerRow(width));
  size_t max_bytes = static_cast<size_t>(xcb_get_maximum_request_length(connection_)) * 4;
  // Rows per strip are what fits in the maximum request length, given in 4-byte units, after the
  // fixed header, and at least one: a 4,194,304-byte limit and 2,560-byte rows give 1638 rows.
  int rows_per_strip = static_cast<int>(std::max<size_t>(1, (max_bytes - kPutImageHeader) / stride));
  int height = (area.bottom - area.top) * scale_;
  strip_.resize(stride * static_cast<size_t>(std::min(rows_per_strip, height)));
  for (int top = 0; top < height; top += rows_per_strip) {
    int rows = std::min(rows_per_strip, height - top);
    for (int r = 0; r < rows; ++r) {
      // Strip rows count window pixels; dividing by scale_ finds the virtual row each repeats, so
      // at scale 2 window rows 0 and 1 both come from area.top.
      int y = area.top + (top + r) / scale_;
      ConvertRow(format_, shown_.pixels.data() + static_cast<size_t>(y) * shown_.width + area.left,
                 area.right - area.left, scale_, strip_.data() + r * stride);
    }
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<uint16_t>(width),
                  static_cast<uint16_t>(rows), static_cast<int16_t>(area.left * scale_),
                  static_cast<int16_t>(area.top * scale_ + top), 0, depth_,
                  static_cast<uint32_t>(stride * rows), strip_.data());
  }
}
