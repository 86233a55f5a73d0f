// The auto tone curve: a picture's own tones spread over the whole range,
// in order, without a crowded tone torn apart.
#include "tone/tone_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

namespace mozaikan {
namespace {

ToneHistogram Spanning(int from, int to, uint64_t each) {
  ToneHistogram h{};
  for (int b = from; b <= to; ++b) h[b] = each;
  return h;
}

void ExpectInOrder(const ToneCurve& curve, const char* what) {
  for (int b = 1; b < 256; ++b) ASSERT_LE(curve.Level(b - 1), curve.Level(b)) << what << " " << b;
}

TEST(ToneCurve, WithoutTonesToSpreadItIsTheIdentity) {
  ToneHistogram one{};
  one[90] = 500;
  for (const ToneCurve& curve :
       {ToneCurve(), ToneCurve::Fitted(ToneHistogram{}), ToneCurve::Fitted(one)})
    for (int b = 0; b < 256; ++b) {
      ASSERT_EQ(curve.Brightness(b), b);
      ASSERT_FLOAT_EQ(curve.Level(b), b / 255.f);
    }
}

TEST(ToneCurve, ADarkPictureSpreadsOverTheWholeRange) {
  // Tones 10 to 60 only, evenly: the darkest lands on 0, the lightest on 1,
  // and the even tones in between stay evenly spread.
  const ToneCurve curve = ToneCurve::Fitted(Spanning(10, 60, 100));
  ExpectInOrder(curve, "dark");
  EXPECT_EQ(curve.Level(10), 0);
  EXPECT_EQ(curve.Level(60), 1);
  EXPECT_NEAR(curve.Level(35), 0.5, 0.01);
  EXPECT_EQ(curve.Level(0), 0);  // tones the picture lacks stay at the ends
  EXPECT_EQ(curve.Level(255), 1);
}

TEST(ToneCurve, ACrowdedToneIsNotTornApart) {
  // Four fifths of the picture on one tone: equalized plainly, that tone
  // alone would take four fifths of the range; the limited slope gives it
  // at most twice its share of an even spread.
  ToneHistogram h = Spanning(0, 255, 10);
  h[128] = 4 * 256 * 10;
  const ToneCurve curve = ToneCurve::Fitted(h);
  ExpectInOrder(curve, "crowded");
  EXPECT_LE(curve.Level(129) - curve.Level(127), 2 * 2.0 / 256 + 1e-6);
  // Even tones around it keep a slope of their own: none is squeezed away.
  EXPECT_GT(curve.Level(100) - curve.Level(60), 0.05);
}

TEST(ToneCurve, AnyPictureKeepsTheOrderOfItsTones) {
  std::mt19937 random(3);
  for (int trial = 0; trial < 200; ++trial) {
    ToneHistogram h{};
    const int from = static_cast<int>(random() % 256), to = static_cast<int>(random() % 256);
    for (int b = std::min(from, to); b <= std::max(from, to); ++b)
      h[b] = random() % 4 == 0 ? random() % 100000 : 0;
    const ToneCurve curve = ToneCurve::Fitted(h);
    ExpectInOrder(curve, "random");
    for (int b = 1; b < 256; ++b) ASSERT_LE(curve.Brightness(b - 1), curve.Brightness(b));
  }
}

// Three flat tones, each blurred over its neighbours as compression does,
// the lightest covering most of the picture.
ToneHistogram ThreeFlatTones() {
  ToneHistogram h{};
  for (auto [tone, count] : {std::pair{40, 3000}, std::pair{150, 1500}, std::pair{230, 9000}})
    for (int d = -2; d <= 2; ++d) h[tone + d] += count / (1 + d * d);
  return h;
}

TEST(ToneCurve, AGraphicKeepsItsTonesOnAStraightLine) {
  // Equalized, the tones would move apart by how much of the picture each
  // covers; a graphic's are only stretched from its darkest to its lightest.
  const ToneHistogram h = ThreeFlatTones();
  ASSERT_TRUE(ToneCurve::IsGraphic(h));
  const ToneCurve curve = ToneCurve::Fitted(h);
  for (int b = 38; b <= 232; ++b) ASSERT_NEAR(curve.Level(b), (b - 38) / 194.0, 1e-6) << b;
  EXPECT_EQ(curve.Level(0), 0);
  EXPECT_EQ(curve.Level(255), 1);
}

TEST(ToneCurve, APhotoIsNoGraphic) {
  // Tones spread over much of the range, however crowded some are: a
  // photo's, and those of a low-contrast one, equalized as before.
  ToneHistogram crowded = Spanning(0, 255, 10);
  crowded[128] = 4 * 256 * 10;
  ToneHistogram lowContrast = Spanning(100, 160, 50);
  for (int b = 120; b < 130; ++b) lowContrast[b] = 400;
  for (const ToneHistogram& h : {Spanning(0, 255, 10), Spanning(30, 200, 7), crowded, lowContrast})
    EXPECT_FALSE(ToneCurve::IsGraphic(h));
  EXPECT_FALSE(ToneCurve::IsGraphic(ToneHistogram{}));
}

}  // namespace
}  // namespace mozaikan
