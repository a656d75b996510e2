/*
 * Shows the virtual screen in an SDL2 window and turns SDL events into InputEvents. Open starts
 * SDL video and refuses SDL's invisible drivers unless SDL_VIDEODRIVER names them. It then creates
 * a window scaled by a whole factor, with a streaming texture the size of the virtual screen.
 * Present only records the surface and uploads at most every 15 ms; a waiting NextInput uploads
 * any held-back frame before blocking, so the last change shows while the program idles. Events
 * Translate rejects are skipped and reading continues.
 */
#include "platform/win16/display/sdl_display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/win16/display/sdl_keys.h"

namespace {
// SDL quietly picks one of these when there is no display; they show nothing,
// so they count only when someone asked for them by name.
bool IsInvisibleDriver(const char* driver) {
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool DriverChosenExplicitly(const char* driver) {
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  // SDL_strcasecmp makes the match case-insensitive, so SDL_VIDEODRIVER=Dummy still counts as
  // asking for dummy.
  return wanted && SDL_strcasecmp(wanted, driver) == 0;
}

// Largest whole factor that fits the virtual screen on the host screen.
int ScaleFor(int width, int height) {
  SDL_Rect usable;
  // If display 0's usable bounds cannot be read, the window is drawn at scale 1.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  // 40 pixels are kept for a title bar. Example: 640x480 on a 1920x1040 usable area gives min(3,
  // 2) = 2.
  int scale = std::min(usable.w / width, (usable.h - 40) / height);
  // Never below 1, even when the host screen is smaller than the virtual one.
  return std::max(1, scale);
}

// Presenting every change would spend the time on uploads during busy loops
// that peek for messages; a frame every 15 ms keeps the screen fresh enough.
constexpr uint32_t kFrameIntervalMs = 15;

class SdlDisplay : public DisplayBackend {
 public:
  bool Open(std::string* error);
  ~SdlDisplay() override;

  bool NextInput(InputEvent* event, bool wait) override;
  void Present(const Surface& screen) override;
  void SetTitle(const char* title) override { SDL_SetWindowTitle(window_, title); }
  uint32_t Now() override { return SDL_GetTicks(); }

 private:
  bool Translate(const SDL_Event& sdl, InputEvent* event);
  void Upload();

  // Set only after SDL_Init succeeds, so the destructor calls SDL_Quit only then, including after
  // a failed Open.
  bool video_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // Not owned: the surface given to the last Present must outlive the uploads made from it.
  const Surface* shown_ = nullptr;
  bool frame_pending_ = false;
  uint32_t last_frame_ = 0;
};

bool SdlDisplay::Open(std::string* error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  video_started_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (IsInvisibleDriver(driver) && !DriverChosenExplicitly(driver))) {
    *error = std::string("no display found (video driver: ") + (driver ? driver : "none") + ")";
    return false;
  }
  const Surface& screen = ScreenSurface();
  int scale = ScaleFor(screen.width, screen.height);
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             screen.width * scale, screen.height * scale, 0);
  // Each step runs only if the one before succeeded, so a null texture_ below covers a failure at
  // any step.
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_) {
    // The renderer maps mouse positions back to virtual-screen coordinates.
    SDL_RenderSetLogicalSize(renderer_, screen.width, screen.height);
    // Integer scaling keeps the picture at whole multiples of the virtual screen; any border is
    // cleared to black by Upload.
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 screen.width, screen.height);
  }
  if (!texture_) {
    *error = SDL_GetError();
    return false;
  }
  return true;
}

SdlDisplay::~SdlDisplay() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_started_) SDL_Quit();
}

void SdlDisplay::Upload() {
  if (!shown_) return;
  SDL_UpdateTexture(texture_, nullptr, shown_->pixels.data(),
                    shown_->width * static_cast<int>(sizeof(uint32_t)));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  frame_pending_ = false;
  last_frame_ = SDL_GetTicks();
}

void SdlDisplay::Present(const Surface& screen) {
  shown_ = &screen;
  frame_pending_ = true;
  // Example: a change 10 ms after the last upload is only noted; a later Present or a waiting
  // NextInput uploads it.
  if (SDL_GetTicks() - last_frame_ >= kFrameIntervalMs) Upload();
}

bool SdlDisplay::NextInput(InputEvent* event, bool wait) {
  SDL_Event sdl;
  for (;;) {
    // Uploads only before blocking; peeking loops leave the pacing to Present.
    if (frame_pending_ && wait) Upload();
    bool got = wait ? SDL_WaitEvent(&sdl) == 1 : SDL_PollEvent(&sdl) == 1;
    // SDL_WaitEvent returns 0 on error, so even a waiting call can answer false.
    if (!got) return false;
    if (Translate(sdl, event)) return true;
  }
}

bool SdlDisplay::Translate(const SDL_Event& sdl, InputEvent* event) {
  *event = InputEvent{};
  event->time = SDL_GetTicks();
  switch (sdl.type) {
    case SDL_MOUSEMOTION:
      event->kind = InputEvent::Kind::MouseMove;
      event->pt = {sdl.motion.x, sdl.motion.y};
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The middle button and any others are dropped, and NextInput reads on.
      if (sdl.button.button != SDL_BUTTON_LEFT && sdl.button.button != SDL_BUTTON_RIGHT)
        return false;
      event->kind = sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                    : InputEvent::Kind::MouseUp;
      event->pt = {sdl.button.x, sdl.button.y};
      event->button = sdl.button.button == SDL_BUTTON_LEFT ? 1 : 2;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event->kind = sdl.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      event->vk = VirtualKeyFromSdl(sdl.key.keysym.sym);
      // Keys with no virtual key (VirtualKeyFromSdl answers 0) are dropped.
      return event->vk != 0;
    case SDL_QUIT:
      event->kind = InputEvent::Kind::CloseRequest;
      return true;
    case SDL_WINDOWEVENT:
      // Redraws the last shown frame when the window is uncovered; the program gets no event for
      // it.
      if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED) Upload();
      return false;
    default:
      return false;
  }
}
}  // namespace

std::unique_ptr<DisplayBackend> OpenSdlDisplay(std::string* error) {
  auto display = std::make_unique<SdlDisplay>();
  // On failure the display is destroyed here, releasing whatever Open had created.
  if (!display->Open(error)) return nullptr;
  return display;
}
