/*
 * Registers the IPA fonts as substitutes for the program's two faces and builds fonts sized in
 * pixels.
 */
#include "widgets/program_fonts.h"

namespace mozaikan {

void InstallFontSubstitutes() {
  QFont::insertSubstitution(QString::fromUtf8(kPGothic), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QString::fromUtf8(kGothic), QStringLiteral("IPAGothic"));
}

QFont FontOf(const char* face, int pixels) {
  QFont font(QString::fromUtf8(face));
  font.setPixelSize(pixels);
  return font;
}

}  // namespace mozaikan
