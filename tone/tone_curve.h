// How a picture's tones map to the table's inks. Linear is the tone method's
// own mapping: brightness straight to row. Auto fits a curve to each picture:
// its tones, from the darkest it has to the lightest, are spread over the
// whole range by their histogram (an equalization whose slope is limited, so
// that a tone no picture area dwells on is not squeezed away and a crowded
// one is not torn apart), so that a dark picture uses the light units too and
// a low-contrast one spreads out; tone order is kept. A graphic (a drawing in
// a few flat tones, a line drawing) is only stretched, on a straight line:
// equalizing it would move its few tones apart by how much of the picture
// each covers, not by how light they are.
#pragma once

#include <array>
#include <cstdint>

namespace mozaikan {

enum class ToneMapping { Linear, Auto };

// How often each brightness (0 to 255) occurs in a picture.
using ToneHistogram = std::array<uint64_t, 256>;

class ToneCurve {
 public:
  // The identity: every brightness maps to itself.
  ToneCurve();
  // The auto curve of a picture with this histogram; an empty histogram
  // gives the identity.
  static ToneCurve Fitted(const ToneHistogram& histogram);
  // Whether a picture of this histogram is a graphic: nearly all of it in a
  // few tones, as no photo is.
  static bool IsGraphic(const ToneHistogram& histogram);

  // Where a brightness lands, from 0 (the darkest) to 1 (the lightest).
  float Level(int brightness) const { return level_[brightness]; }
  // The same as a brightness, rounded.
  uint8_t Brightness(int brightness) const { return brightness_[brightness]; }

 private:
  void Round();

  std::array<float, 256> level_{};
  std::array<uint8_t, 256> brightness_{};
};

}  // namespace mozaikan
