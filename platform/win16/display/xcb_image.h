#pragma once
// Puts the virtual screen into the window as a ZPixmap image, scaled by a
// whole factor: through a shared memory segment where the server offers
// MIT-SHM and accepts ours, otherwise with plain PutImage requests cut into
// strips that fit the server's maximum request length. Only what changed since
// the last frame is sent; the last frame is kept to repaint exposed parts.
#include <xcb/xcb.h>

#include <vector>

#include "platform/win16/display/xcb_pixels.h"
#include "platform/win16/gdi/device.h"

class XcbImageWriter {
 public:
  XcbImageWriter(xcb_connection_t* connection, xcb_window_t window, uint8_t depth, PixelFormat format,
                 int scale);
  ~XcbImageWriter();
  XcbImageWriter(const XcbImageWriter&) = delete;
  XcbImageWriter& operator=(const XcbImageWriter&) = delete;

  // Shows `frame`, sending the part that differs from the frame shown before.
  void Show(const Surface& frame);
  // Sends the part of the last frame under `area` (window coordinates) again.
  void Repaint(RECT area);
  bool UsesSharedMemory() const { return shm_segment_ != 0; }

 private:
  void AttachSharedMemory(size_t bytes);
  void DetachSharedMemory();
  void Send(RECT area);  // virtual-screen coordinates, from shown_
  void SendShared(RECT area);
  void SendStrips(RECT area);

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_gcontext_t gc_;
  uint8_t depth_;
  PixelFormat format_;
  int scale_;
  Surface shown_;
  std::vector<uint8_t> strip_;
  uint32_t shm_segment_ = 0;
  uint8_t* shm_pixels_ = nullptr;
  // The server reads the segment after the request: a reply to a later request
  // says it has, before the segment is written again.
  bool shm_busy_ = false;
  xcb_get_input_focus_cookie_t shm_done_{};
};
