#include "tone/tone_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mozaikan {
namespace {

// The most a tone's share of the curve may exceed its share of the range:
// twice the slope of the straight line at most.
constexpr double kMostSlope = 2;
// A graphic has at least kGraphicShare of its pixels within kGraphicReach of
// its kGraphicTones most frequent tones (each taken with its neighbours, then
// the next most frequent of the rest): its flat colours, each smoothed at
// its edges or blurred a little by compression. Drawings in flat colours and
// line drawings have 0.91 and more (compressed as JPEG too), photos at most
// 0.89 (the moon's surface, a night sky, a cell under the microscope).
constexpr int kGraphicTones = 6;
constexpr int kGraphicReach = 2;
constexpr double kGraphicShare = 0.9;

// The histogram as shares of the picture, each capped at kMostSlope times an
// even share; what is cut is spread evenly again (a few rounds, as the spread
// may lift shares over the cap once more).
std::array<double, 256> LimitedShares(const ToneHistogram& histogram, double total) {
  std::array<double, 256> share{};
  for (int b = 0; b < 256; ++b) share[b] = histogram[b] / total;
  const double cap = kMostSlope / 256;
  for (int round = 0; round < 4; ++round) {
    double cut = 0;
    for (double& s : share)
      if (s > cap) cut += s - cap, s = cap;
    if (cut == 0) break;
    for (double& s : share) s += cut / 256;
  }
  return share;
}

}  // namespace

ToneCurve::ToneCurve() {
  for (int b = 0; b < 256; ++b) level_[b] = b / 255.f;
  Round();
}

bool ToneCurve::IsGraphic(const ToneHistogram& histogram) {
  ToneHistogram rest = histogram;
  double total = 0, claimed = 0;
  for (uint64_t count : histogram) total += static_cast<double>(count);
  for (int tone = 0; tone < kGraphicTones; ++tone) {
    const int most = static_cast<int>(std::max_element(rest.begin(), rest.end()) - rest.begin());
    for (int b = std::max(0, most - kGraphicReach); b <= std::min(255, most + kGraphicReach); ++b) {
      claimed += static_cast<double>(rest[b]);
      rest[b] = 0;
    }
  }
  return total > 0 && claimed >= kGraphicShare * total;
}

ToneCurve ToneCurve::Fitted(const ToneHistogram& histogram) {
  double total = 0;
  for (uint64_t count : histogram) total += static_cast<double>(count);
  ToneCurve curve;
  if (total == 0) return curve;
  int darkest = 0, lightest = 255;
  while (histogram[darkest] == 0) ++darkest;
  while (histogram[lightest] == 0) --lightest;
  if (darkest == lightest) return curve;
  if (IsGraphic(histogram)) {
    for (int b = 0; b < 256; ++b)
      curve.level_[b] =
          static_cast<float>(std::clamp((b - darkest) / double(lightest - darkest), 0.0, 1.0));
    curve.Round();
    return curve;
  }

  // Each brightness goes to the middle of its share of the accumulated
  // shares, stretched so that the darkest tone present lands on 0 and the
  // lightest on 1.
  const std::array<double, 256> share = LimitedShares(histogram, total);
  std::array<double, 256> middle{};
  double below = 0;
  for (int b = 0; b < 256; ++b) {
    middle[b] = below + share[b] / 2;
    below += share[b];
  }
  const double low = middle[darkest], high = middle[lightest];
  for (int b = 0; b < 256; ++b)
    curve.level_[b] = static_cast<float>(std::clamp((middle[b] - low) / (high - low), 0.0, 1.0));
  curve.Round();
  return curve;
}

void ToneCurve::Round() {
  for (int b = 0; b < 256; ++b)
    brightness_[b] = static_cast<uint8_t>(std::lround(255 * static_cast<double>(level_[b])));
}

}  // namespace mozaikan
