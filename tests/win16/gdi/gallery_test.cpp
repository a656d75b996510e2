// Screenshot gallery: pictures of GDI's fonts and drawing, written as PNG files
// under the build directory for a person to look at, and read back to prove
// the PNG writer keeps every pixel.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win16/gdi.h"
#include "platform/win16/gdi/bmp_image.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/gdi/fonts.h"
#include "platform/win16/gdi/png_writer.h"
#include "platform/win16/kernel/resource_registry.h"
#include "tests/win16/gdi/gdi_fixture.h"

using namespace win16::gdi;

namespace {

// Light grey background for the pictures, plus the text and line colours.
constexpr COLORREF kFace = RGB(192, 192, 192), kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255),
                   kNavy = RGB(0, 0, 128);

// Creates the gallery directory before returning, so WritePng can open the file.
// create_directories does nothing when the directory already exists.
std::string GalleryPath(const char* name) {
  std::filesystem::path dir = std::filesystem::path(VORPA_BUILD_DIR) / "gallery";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Reads a PNG back as surface pixels.
Surface ReadPng(const std::string& path) {
  // libpng's simplified reader needs the struct zeroed and its version set before begin_read.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  Surface surface;
  // On failure the default Surface is returned, and the size assertions in Save then fail.
  if (!png_image_begin_read_from_file(&image, path.c_str())) return surface;
  // Asking for RGB gives 3 bytes per pixel with no alpha, and PNG_IMAGE_SIZE sizes the buffer from
  // width, height and this format.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means the rows are packed one after another with no padding.
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    surface.width = static_cast<int>(image.width);
    surface.height = static_cast<int>(image.height);
    // Each triple is packed as 0xRRGGBB, for example 192,192,192 gives 0xC0C0C0. This is the
    // layout Save compares against the screen surface. The i + 2 bound leaves out any incomplete
    // triple.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      surface.pixels.push_back(uint32_t{rgb[i]} << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  }
  png_image_free(&image);
  return surface;
}

// Draws on the screen through a screen DC covering `area`, then saves that area.
class GalleryTest : public ::testing::Test {
 protected:
  // The counts are taken before anything is drawn, so TearDown can prove the pictures deleted
  // every object they created. The 640x480 screen holds both picture areas.
  void SetUp() override {
    before_ = GetGdiObjectCounts();
    ResizeScreen(640, 480);
  }
  void TearDown() override { EXPECT_EQ(GetGdiObjectCounts(), before_) << "the pictures leaked objects"; }

  // The pixel at (x,y) in the file is compared with screen pixel (area.top+y)*width + area.left+x.
  // For the fonts area {0,0,420,236} that is a 420x236 image checked against the top-left of a
  // 640-wide screen. A failed ASSERT returns only from Save.
  void Save(const char* name, const RECT& area) {
    std::string path = GalleryPath(name);
    ASSERT_TRUE(WritePng(ScreenSurface(), area, path));
    Surface saved = ReadPng(path);
    ASSERT_EQ(saved.width, area.right - area.left);
    ASSERT_EQ(saved.height, area.bottom - area.top);
    for (int y = 0; y < saved.height; ++y)
      for (int x = 0; x < saved.width; ++x)
        ASSERT_EQ(saved.pixels[y * saved.width + x],
                  ScreenSurface().pixels[(area.top + y) * ScreenSurface().width + area.left + x])
            << name << " at " << x << "," << y;
  }

  // The brush is deleted right after use to keep the object counts balanced. The RECT is taken by
  // value so brace lists can be passed.
  void Fill(HDC dc, RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }

  GdiObjectCounts before_;
};

TEST_F(GalleryTest, TextInBothFonts) {
  RECT area{0, 0, 420, 236};
  HDC dc = CreateScreenDC({0, 0}, {area});
  Fill(dc, area, kFace);
  SetBkMode(dc, TRANSPARENT);
  int y = 6;
  // Each line moves y down by the text height from the extent's high word plus a 2-pixel gap. In
  // the system font (16 high) y goes 6, 24, 42, 60. After the 6-pixel gap, the dialog font (13
  // high) gives 66, 81, 96 and ends at 111.
  auto line = [&](const char* text) {
    TextOut(dc, 8, y, text, -1);
    y += HIWORD(GetTextExtent(dc, text, -1)) + 2;
  };
  line("System: The quick brown fox jumps over the lazy dog.");
  line("0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
  line("\xC4\xD6\xDC \xE4\xF6\xFC \xDF \xE9\xE8\xEA \xE7 \xF1 \xA9 \xAE \xB5 \xBD \xBC \xBE");
  // The dialog font stays selected when the DC is deleted; the objects tests show it is not
  // counted.
  SelectObject(dc, GetDialogFont());
  y += 6;
  line("MS Sans Serif 8: The quick brown fox jumps over the lazy dog.");
  line("0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
  line("\xC4\xD6\xDC \xE4\xF6\xFC \xDF \xE9\xE8\xEA \xE7 \xF1 \xA9 \xAE \xB5 \xBD \xBC \xBE");
  RECT label{8, y + 6, 200, y + 6 + 13};
  // With y at 111 the label spans rows 117 to 130, and the '&' underlines the E.
  DrawText(dc, "&Extract to:", -1, &label, DT_SINGLELINE | DT_LEFT);
  RECT button{220, y + 2, 295, y + 25};
  FrameRect(dc, &button, GetStockObject(BLACK_BRUSH));
  DrawText(dc, "&OK", -1, &button, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  RECT focus = button;
  // The focus rectangle sits 4 pixels inside the 75x23 button frame, which leaves it 67x15.
  InflateRect(&focus, -4, -4);
  DrawFocusRect(dc, &focus);
  RECT cancel{305, y + 2, 380, y + 25};
  FrameRect(dc, &cancel, GetStockObject(BLACK_BRUSH));
  DrawText(dc, "Cancel", -1, &cancel, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  // A 152-wide white box runs from row 143 down to 4 pixels above the area's bottom edge.
  RECT wrapped{8, y + 32, 160, area.bottom - 4};
  Fill(dc, wrapped, kWhite);
  DrawText(dc, "A static control wraps its text at word boundaries when DT_WORDBREAK is given.", -1,
           &wrapped, DT_WORDBREAK);
  RECT centred{170, y + 32, 412, area.bottom - 4};
  Fill(dc, centred, kWhite);
  DrawText(dc, "Centred lines\nunder one another", -1, &centred, DT_CENTER);
  // The DC is deleted before saving; Save reads ScreenSurface, which outlives the DC.
  DeleteScreenDC(dc);
  Save("fonts.png", area);
}

TEST_F(GalleryTest, FillLinesBitBltAndClippedText) {
  RECT area{0, 0, 400, 220};
  HDC dc = CreateScreenDC({0, 0}, {area});
  Fill(dc, area, kFace);

  // The sixteen standard colours.
  for (int i = 0; i < 16; ++i) {
    uint32_t p = kStandardPalette[i];
    // Palette entries are 0xRRGGBB and are split back into RGB. The squares are 20 pixels on a
    // 22-pixel pitch, 8 to a row, so entry 9 covers {32,32,52,52}.
    Fill(dc, {10 + (i % 8) * 22, 10 + (i / 8) * 22, 30 + (i % 8) * 22, 30 + (i / 8) * 22},
         RGB(p >> 16, (p >> 8) & 0xFF, p & 0xFF));
  }

  // A fan of lines, a dotted frame and a thick pen.
  for (int i = 0; i <= 8; ++i) {
    MoveToEx(dc, 200, 100, nullptr);
    // Integer division sets the line ends: i=1 gives x 222 (180/8 truncated), i=4 gives 290 and
    // i=8 gives 380.
    LineTo(dc, 200 + 180 * i / 8, 10);
  }
  HPEN dotted = CreatePen(PS_DOT, 1, kNavy);
  HGDIOBJ old_pen = SelectObject(dc, dotted);
  // In Windows GDI the gaps of a styled pen are painted with the background colour only in OPAQUE
  // mode.
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 10, 60, nullptr);
  // Four segments from (10,60) come back to the start and close the frame.
  for (POINT p : {POINT{185, 60}, POINT{185, 100}, POINT{10, 100}, POINT{10, 60}}) LineTo(dc, p.x, p.y);
  HPEN thick = CreatePen(PS_SOLID, 3, RGB(128, 0, 0));
  SelectObject(dc, thick);
  MoveToEx(dc, 20, 80, nullptr);
  LineTo(dc, 175, 80);
  // The old pen goes back before the deletions, since a selected pen cannot be deleted.
  SelectObject(dc, old_pen);
  DeleteObject(dotted);
  DeleteObject(thick);

  // A 4-bit bitmap resource, copied through a memory DC.
  std::vector<uint8_t> indexes(24 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) indexes[y * 24 + x] = static_cast<uint8_t>((x / 3 + y / 4 * 8) % 16);
  std::vector<uint8_t> bmp = EncodeBmp4(24, 16, indexes);
  RegisterResource(ResourceType::Bitmap, "GALLERY", bmp.data(), bmp.size());
  HBITMAP bitmap = LoadBitmap(1, "gallery");
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
  // Four copies at a 30-pixel pitch start at x 10, 40, 70 and 100 on row 115.
  for (int i = 0; i < 4; ++i) BitBlt(dc, 10 + i * 30, 115, 24, 16, memory, 0, 0, SRCCOPY);
  // The memory DC's own bitmap goes back in before the DC and the bitmap are deleted.
  SelectObject(memory, old_bitmap);
  DeleteDC(memory);
  DeleteObject(bitmap);

  // Clipped text, the way a progress bar shows its label in two colours.
  SelectObject(dc, GetDialogFont());
  RECT bar{10, 145, 390, 167};
  FrameRect(dc, &bar, GetStockObject(BLACK_BRUSH));
  InflateRect(&bar, -1, -1);
  // After the 1-pixel inset the bar is 378 wide from x 11, so split = 11 + 378*50/100 = 200.
  int split = bar.left + (bar.right - bar.left) * 50 / 100;
  Fill(dc, {split, bar.top, bar.right, bar.bottom}, kWhite);
  Fill(dc, {bar.left, bar.top, split, bar.bottom}, kNavy);
  // The region is deleted straight after selection; in Windows SelectClipRgn copies the region.
  HRGN right = CreateRectRgn(split, bar.top, bar.right, bar.bottom);
  SelectClipRgn(dc, right);
  DeleteObject(right);
  SetTextColor(dc, kNavy);
  // The same centred label is drawn twice under opposite clips, navy on the white half and white
  // on the navy half, so its colour changes at the split.
  DrawText(dc, "50%", -1, &bar, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  HRGN left = CreateRectRgn(bar.left, bar.top, split, bar.bottom);
  SelectClipRgn(dc, left);
  DeleteObject(left);
  SetTextColor(dc, kWhite);
  DrawText(dc, "50%", -1, &bar, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  // A null region removes the clip, so the text below is drawn without it.
  SelectClipRgn(dc, 0);

  // Text cut by its own rectangle.
  SetTextColor(dc, kBlack);
  RECT narrow{10, 180, 133, 200};
  Fill(dc, narrow, kWhite);
  // The 123-wide rectangle cuts the longer text short.
  DrawText(dc, "Text longer than its rectangle is clipped", -1, &narrow, DT_SINGLELINE | DT_VCENTER);
  DeleteScreenDC(dc);
  Save("drawing.png", area);
}

TEST(PngWriter, RefusesEmptyAreasAndUnwritablePaths) {
  Surface surface{2, 2, {1, 2, 3, 4}};
  // The area {5,5,9,9} lies wholly outside the 2x2 surface. The second call uses the whole-surface
  // form with a path in a directory that does not exist.
  EXPECT_FALSE(WritePng(surface, RECT{5, 5, 9, 9}, GalleryPath("never.png")));
  EXPECT_FALSE(WritePng(surface, "/nonexistent-dir/x.png"));
}

}  // namespace
