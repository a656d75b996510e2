/*
 * Loads the System and dialog raster fonts from the embedded .FON data on first use, each into a
 * function-local static kept for the program's life. GetDialogFont wraps the dialog face in a font
 * object marked stock, so DeleteObject leaves it and the object counts skip it.
 */
#include "platform/win16/gdi/fonts.h"

#include "platform/runtime/exceptions.h"
#include "platform/win16/gdi/gdi_state.h"
#include "resources/fonts/embedded_fonts.h"

namespace win16::gdi {
namespace {

constexpr int kDialogPoints = 8;

// Returns the first face of the requested size and throws EConvertError when no face has it.
BitmapFont FaceOfSize(std::span<const uint8_t> fon, int points) {
  for (BitmapFont& font : ReadFonFile(fon))
    if (font.points == points) return std::move(font);
  throw EConvertError("Embedded font has no " + std::to_string(points) + "-point face");
}

}  // namespace

const BitmapFont& SystemBitmapFont() {
  static const BitmapFont font = std::move(ReadFonFile(EmbeddedSystemFon()).front());
  return font;
}

const BitmapFont& DialogBitmapFont() {
  static const BitmapFont font = FaceOfSize(EmbeddedSansSerifFon(), kDialogPoints);
  return font;
}

HFONT GetDialogFont() {
  static const HFONT handle = [] {
    HFONT font = AddGdiObject(FontObject{&DialogBitmapFont()});
    FindGdiObject(font)->stock = true;
    return font;
  }();
  return handle;
}

// Sums the widths of the 52 letters and rounds to nearest by adding half the divisor: a total of
// 300 gives (300 + 26) / 52 = 6, where plain division would give 5.
void BaseUnitsOf(const BitmapFont& font, int* cx, int* cy) {
  int total = 0;
  for (char c = 'A'; c <= 'Z'; ++c) total += font.WidthOf(static_cast<uint8_t>(c)) + font.WidthOf(static_cast<uint8_t>(c - 'A' + 'a'));
  if (cx) *cx = (total + 26) / 52;
  if (cy) *cy = font.height;
}

}  // namespace win16::gdi

using namespace win16::gdi;

void GetDialogBaseUnits(int* cx, int* cy) { BaseUnitsOf(DialogBitmapFont(), cx, cy); }
