#include "convert/shape_chooser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "convert/float4.h"
#include "convert/lattice_blur.h"
#include "convert/tone_modes.h"
#include "table/glyph_table.h"

namespace mozaikan {
namespace {

constexpr int kL = UnitShapes::kLattice;
constexpr int kN = UnitShapes::kPoints;
// The blur the comparison sees through, in lattice points (1/8 of a cell).
constexpr double kBlurSigma = 1.0;
// The brightness is raised to this power before it picks the row: a step
// from the tone method's straight line towards linear light, which keeps
// the art's areas in the picture's proportions of light without losing the
// strokes of the mid-tones.
constexpr double kToneCurve = 1.25;
// On a dark ground the ink itself is the light, which adds up linearly, so
// the curve leans further toward linear light: on the four photos of
// bench/score.md, 1.6 gave the best fit far and near (1.25 turned over lost
// up to 0.09 against art on paper, 1.6 gains up to 0.15).
constexpr double kDarkToneCurve = 1.6;
// How much a difference of the whole cell's tone weighs beside its shape.
constexpr float kToneWeight = 1.0f;
// How much a difference between the tones of the cell's two halves (each
// the width of a half-width character) weighs, beyond the shape: the eye
// sees a full-width cell as two such halves, and a flat area drawn by units
// heavier on one side reads as a stripe of alternating tones. Weights of 2
// to 5 gave alike figures in bench/score.md, far and near; 0 was weaker.
constexpr float kLeanWeight = 2.0f;

// The mean ink of each table row's units; rows without units take it from
// their neighbours, and darker rows never have less ink than lighter ones.
std::vector<float> RowInk(const UnitShapes& shapes, const std::vector<float>& mean, int maxRow) {
  std::vector<double> sum(maxRow + 1), count(maxRow + 1);
  for (size_t u = 0; u < mean.size() && u < shapes.rows.size(); ++u) {
    const int r = shapes.rows[u];
    if (r < 0 || r > maxRow) continue;  // shapes of another table
    sum[r] += mean[u];
    count[r] += 1;
  }
  std::vector<float> ink(maxRow + 1, -1);
  for (int r = 0; r <= maxRow; ++r)
    if (count[r] > 0) ink[r] = static_cast<float>(sum[r] / count[r]);
  // Fill the gaps by linear interpolation, the ends by the nearest row.
  int last = -1;
  for (int r = 0; r <= maxRow; ++r) {
    if (ink[r] < 0) continue;
    if (last < 0)
      for (int k = 0; k < r; ++k) ink[k] = ink[r];
    else
      for (int k = last + 1; k < r; ++k)
        ink[k] = ink[last] + (ink[r] - ink[last]) * (k - last) / (r - last);
    last = r;
  }
  if (last < 0) return std::vector<float>(maxRow + 1, 0.f);
  for (int k = last + 1; k <= maxRow; ++k) ink[k] = ink[last];
  for (int r = 1; r <= maxRow; ++r) ink[r] = std::max(ink[r], ink[r - 1]);
  return ink;
}

// The sum of eight lanes, always in this order: the chooser's costs must
// come out the same to the last bit however early they are cut off.
inline float SumOfLanes(Float4 low, Float4 high) {
  const Float4 s = low + high;  // lanes 0+4, 1+5, 2+6, 3+7
  return (s[0] + s[1]) + (s[2] + s[3]);
}

// `base` plus the squared distance of two lattices, summed row by row in
// eight lanes. Every term is a square, so each partial sum is already a
// lower bound of the whole (rounding to nearest never makes a sum smaller
// than its larger part): once one exceeds `limit`, the rest is skipped and
// false returned.
bool DistanceWithin(const float* a, const float* b, float base, float limit, float* cost) {
  Float4 low = {0, 0, 0, 0}, high = {0, 0, 0, 0};
  for (int i = 0; i < kN; i += 16) {
    for (int r = i; r < i + 16; r += 8) {
      const Float4 dl = Load4(a + r) - Load4(b + r), dh = Load4(a + r + 4) - Load4(b + r + 4);
      low += dl * dl;
      high += dh * dh;
    }
    if (base + SumOfLanes(low, high) > limit) return false;
  }
  *cost = base + SumOfLanes(low, high);
  return true;
}

// A lower bound of the squared distance of two lattices from their coarse
// lattices: the four points of a block differ by at least four times the
// square of their means' difference. Inks stay within -1 and 2, where the
// means are rounded by less than 1e-6; the slacks cover that and the
// rounding of the sums, so the bound stays below the distance computed.
constexpr float kSumSlack = 1 - 1e-4f;
constexpr float kRoundingSlack = 1e-3f;
float CoarseBound(const float* a, const float* b, int count) {
  Float4 sum = {0, 0, 0, 0};
  for (int i = 0; i < count; i += 4) {
    const Float4 d = Load4(a + i) - Load4(b + i);
    sum += d * d;
  }
  return 4 * ((sum[0] + sum[1]) + (sum[2] + sum[3])) * kSumSlack - kRoundingSlack;
}

// A lower bound of the squared distance of two lattices from their means and
// spreads (the root of the sum of squares about the mean): the distance is
// the difference of the means squared, kN times, plus that of the centred
// lattices, which is at least the difference of their spreads squared. Both
// are worked out in double precision from the same floats the distance is
// summed from; the slack covers the rounding of that float sum (far below a
// part in 10^5 for 64 terms).
constexpr double kSpreadSlack = 1 - 1e-4;
}  // namespace

// A cell's mean and spread are taken before the tone carried to it is added
// to every point, where each sum is rounded to a float (by at most 2.4e-7
// for points below 4): its mean moves by as much, its spread by at most
// eight times that. The margins cover both.
constexpr double kMeanMargin = 1e-6, kRootMargin = 1e-5;

float ShapeChooser::SpreadBound(const Spread& a, const Spread& b) {
  const double dm = std::max(std::fabs(a.mean - b.mean) - kMeanMargin, 0.0),
               ds = std::max(std::fabs(a.root - b.root) - kRootMargin, 0.0);
  return static_cast<float>((kN * dm * dm + ds * ds) * kSpreadSlack);
}

ShapeChooser::ShapeChooser(const UnitShapes& shapes, const GlyphTable& table)
    : shapes_(shapes), blur_(kBlurSigma) {
  // Units without a lattice (shapes made wrongly) take no part.
  const size_t count = std::min(shapes.units.size(), shapes.ink.size() / kN);
  std::vector<Lattice> blurred;
  blurred.reserve(count);
  mean_.reserve(count);
  for (size_t u = 0; u < count; ++u) {
    const float* ink = shapes.InkOf(u);
    blurred.push_back(Blur(ink));
    mean_.push_back(std::accumulate(ink, ink + kN, 0.f) / kN);
  }
  order_.resize(count);
  std::iota(order_.begin(), order_.end(), 0);
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return mean_[a] < mean_[b]; });
  placeOf_.resize(count);
  std::vector<UnitFloors::Summary> summaries;
  summaries.reserve(count);
  for (int at = 0; at < static_cast<int>(count); ++at) {
    const int u = order_[at];
    placeOf_[u] = at;
    sortedMean_.push_back(mean_[u]);
    sortedBlurred_.push_back(blurred[u]);
    sortedCoarse_.push_back(CoarseOf(blurred[u]));
    sortedSpread_.push_back(SpreadOf(blurred[u]));
    sortedLean_.push_back(LeanOf(blurred[u]));
    summaries.push_back({mean_[u], static_cast<float>(sortedSpread_.back().mean),
                         static_cast<float>(sortedSpread_.back().root), sortedLean_.back()});
  }
  floors_ = UnitFloors(summaries, {kToneWeight * kN, kLeanWeight * (kN / 4), kN});
  if (count > 0 && sortedMean_.back() > sortedMean_.front()) {
    const int take = std::min(kNearestByTone, static_cast<int>(count));
    const float low = sortedMean_.front(), high = sortedMean_.back();
    for (int b = 0; b <= kToneEdges; ++b) {
      const float edge = b == kToneEdges ? high : low + (high - low) * b / kToneEdges;
      toneEdge_.push_back(edge);
      placeAtEdge_.push_back(PlaceOf(edge, 0, static_cast<int>(count)));
      startAtEdge_.push_back(RunStart(edge, 0, static_cast<int>(count) - take));
    }
  }

  const int maxRow = std::max(table.MaxRow, 0);
  const std::vector<float> rowInk = RowInk(shapes, mean_, maxRow);
  const auto inkOfRow = [&](double row) {
    const int low = static_cast<int>(row);
    const int high = std::min(low + 1, maxRow);
    return static_cast<float>(rowInk[low] + (rowInk[high] - rowInk[low]) * (row - low));
  };
  for (int y = 0; y < 256; ++y) {
    inkOfBrightness_[y] = inkOfRow(maxRow * (1 - std::pow(y / 256.0, kToneCurve)));
    // On a dark ground the rows are turned over: the brightest cells take
    // the most ink.
    inkOnDarkOfBrightness_[y] = inkOfRow(maxRow * std::pow(y / 256.0, kDarkToneCurve));
  }
}

// The first place whose unit's mean ink is at least `mean`, and the first
// start of a run of `take` places whose low end is not further from `mean`
// than the place past its high end: both found by bisection between the
// places of two tones that bracket `mean`. Both only grow with the tone,
// the float sums included, so bisecting the bracket finds what bisecting all
// places does.
int ShapeChooser::PlaceOf(float mean, int low, int high) const {
  return static_cast<int>(
      std::lower_bound(sortedMean_.begin() + low, sortedMean_.begin() + high, mean) -
      sortedMean_.begin());
}

int ShapeChooser::RunStart(float mean, int low, int high) const {
  const int take = std::min(kNearestByTone, static_cast<int>(order_.size()));
  while (low < high) {
    const int mid = (low + high) / 2;
    if (mean - sortedMean_[mid] > sortedMean_[mid + take] - mean)
      low = mid + 1;
    else
      high = mid;
  }
  return low;
}

void ShapeChooser::RunOf(float mean, int* place, int* first) const {
  const int count = static_cast<int>(order_.size());
  const int take = std::min(kNearestByTone, count);
  int placeLow = 0, placeHigh = count, startLow = 0, startHigh = count - take;
  const int edges = static_cast<int>(toneEdge_.size());
  if (edges > 1 && mean >= toneEdge_.front() && mean <= toneEdge_.back()) {
    const float at = (mean - toneEdge_.front()) / (toneEdge_.back() - toneEdge_.front());
    int b = std::clamp(static_cast<int>(at * static_cast<float>(edges - 1)), 0, edges - 2);
    while (b > 0 && mean < toneEdge_[b]) --b;
    while (b < edges - 2 && mean > toneEdge_[b + 1]) ++b;
    placeLow = placeAtEdge_[b];
    placeHigh = placeAtEdge_[b + 1];
    startLow = startAtEdge_[b];
    startHigh = startAtEdge_[b + 1];
  }
  *place = PlaceOf(mean, placeLow, placeHigh);
  // The start lies between those of the bracket's tones, and within what
  // the place allows.
  const int low = std::max(0, *place - take), high = std::min(*place, count - take);
  *first = RunStart(mean, std::clamp(startLow, low, high), std::clamp(startHigh, low, high));
}

ShapeChooser::Lattice ShapeChooser::Blur(const float* ink) const { return blur_(ink); }

// Summed in four lanes (for vector registers): the spread only bounds costs,
// and the order of a double sum moves it by far less than its margins.
ShapeChooser::Spread ShapeChooser::SpreadOf(const Lattice& lattice) {
  double sums[4] = {0, 0, 0, 0};
  for (int i = 0; i < kN; i += 4)
    for (int lane = 0; lane < 4; ++lane) sums[lane] += lattice[i + lane];
  const double mean = ((sums[0] + sums[1]) + (sums[2] + sums[3])) / kN;
  double squares[4] = {0, 0, 0, 0};
  for (int i = 0; i < kN; i += 4)
    for (int lane = 0; lane < 4; ++lane) {
      const double d = lattice[i + lane] - mean;
      squares[lane] += d * d;
    }
  return {mean, std::sqrt((squares[0] + squares[1]) + (squares[2] + squares[3]))};
}

float ShapeChooser::LeanOf(const Lattice& lattice) {
  float lean = 0;
  for (int y = 0; y < kL; ++y)
    for (int x = 0; x < kL; ++x) lean += x < kL / 2 ? lattice[y * kL + x] : -lattice[y * kL + x];
  return lean / (kN / 2);
}

float ShapeChooser::LeanCost(float cellLean, float unitLean) {
  const float d = cellLean - unitLean;
  return kLeanWeight * (kN / 4) * d * d;
}

ShapeChooser::Coarse ShapeChooser::CoarseOf(const Lattice& fine) {
  Coarse coarse{};
  constexpr int kHalf = kL / 2;
  for (int y = 0; y < kHalf; ++y)
    for (int x = 0; x < kHalf; ++x) {
      const float* p = fine.data() + 2 * y * kL + 2 * x;
      coarse[y * kHalf + x] = ((p[0] + p[1]) + (p[kL] + p[kL + 1])) * 0.25f;
    }
  return coarse;
}

ShapeChooser::Lattice ShapeChooser::Seen(const Lattice& cell, float offset, float* mean) const {
  Lattice seen = Blur(cell.data());
  float sum = 0;
  for (float& v : seen) sum += v += offset;
  *mean = sum / kN;
  return seen;
}

float ShapeChooser::SeenMean(const Lattice& cell, float offset) const {
  float mean = 0;
  Seen(cell, offset, &mean);
  return mean;
}

float ShapeChooser::Cost(const Lattice& cell, float offset, int unit) const {
  float mean = 0;
  const Lattice seen = Seen(cell, offset, &mean);
  const float dm = mean - mean_[unit];
  float cost = 0;
  const int at = placeOf_[unit];
  DistanceWithin(seen.data(), sortedBlurred_[at].data(),
                 kToneWeight * kN * dm * dm + LeanCost(LeanOf(seen), sortedLean_[at]),
                 std::numeric_limits<float>::infinity(), &cost);
  return cost;
}

ShapeChooser::SeenCell ShapeChooser::See(const Lattice& cell) const {
  SeenCell seen;
  seen.ink = cell;
  See(&seen, 1);
  return seen;
}

void ShapeChooser::See(SeenCell* cells, int64_t count) const {
  // The cells unlike the one before them are seen, their sums taken four at
  // a time (the last group filled up with its first cell); the others are
  // copied after.
  SeenCell* group[4];
  int grouped = 0;
  const auto sumGroup = [&] {
    if (grouped == 0) return;
    for (int lane = grouped; lane < 4; ++lane) group[lane] = group[0];
    Sums sums[4];
    SumsAtZero(group, sums);
    for (int lane = 0; lane < grouped; ++lane) group[lane]->atZero = sums[lane];
    grouped = 0;
  };
  for (int64_t c = 0; c < count; ++c) {
    SeenCell& cell = cells[c];
    cell.likeBefore = c > 0 && std::memcmp(&cell.ink, &cells[c - 1].ink, sizeof cell.ink) == 0;
    if (cell.likeBefore) continue;
    cell.blurred = Blur(cell.ink.data());
    const Spread spread = SpreadOf(cell.blurred);
    cell.mean = spread.mean;
    cell.root = spread.root;
    group[grouped++] = &cell;
    if (grouped == 4) sumGroup();
  }
  sumGroup();
  for (int64_t c = 1; c < count; ++c)
    if (cells[c].likeBefore) {
      cells[c] = cells[c - 1];
      cells[c].likeBefore = true;
    }
}

// Choose's sums, one point after another: the cost needs them to the last
// bit, and the choice is the same only if they are.
ShapeChooser::Sums ShapeChooser::SumsOf(const SeenCell& cell, float offset, Lattice& seen) {
  Sums sums = {0, 0, offset};
  for (int i = 0; i < kN; ++i) {
    const float v = seen[i] = cell.blurred[i] + offset;
    sums.seen += v;
    sums.lean += i % kL < kL / 2 ? v : -v;
    sums.ink += cell.ink[i] / kN;
  }
  return sums;
}

// The same sums as SumsOf's with the offset +0, each cell in a lane of its
// own: each lane takes the very steps of SumsOf, in its order.
void ShapeChooser::SumsAtZero(const SeenCell* const cells[4], Sums sums[4]) {
  const float offset = 0.0f;
  Float4 seen = {0, 0, 0, 0}, lean = {0, 0, 0, 0}, ink = {offset, offset, offset, offset};
  for (int i = 0; i < kN; ++i) {
    const Float4 v = Float4{cells[0]->blurred[i], cells[1]->blurred[i], cells[2]->blurred[i],
                            cells[3]->blurred[i]} +
                     offset;
    seen += v;
    lean += i % kL < kL / 2 ? v : -v;
    ink += Float4{cells[0]->ink[i], cells[1]->ink[i], cells[2]->ink[i], cells[3]->ink[i]} /
           static_cast<float>(kN);
  }
  for (int lane = 0; lane < 4; ++lane) sums[lane] = {seen[lane], lean[lane], ink[lane]};
}

int ShapeChooser::Choose(const SeenCell& cell, float offset, int hint, float* inkMean) const {
  // The cell as Seen makes it (its blurred lattice with the offset added),
  // its mean and lean as Seen and LeanOf sum them, and its mean ink: three
  // sums of one point after another, taken side by side in one pass, or
  // made ahead where no tone is carried to the cell.
  Lattice seen;
  Sums sums;
  if (offset == 0 && !std::signbit(offset)) {
    for (int i = 0; i < kN; ++i) seen[i] = cell.blurred[i] + offset;
    sums = cell.atZero;
  } else {
    sums = SumsOf(cell, offset, seen);
  }
  if (inkMean) *inkMean = sums.ink;
  if (order_.empty()) return -1;
  const float mean = sums.seen / kN, lean = sums.lean / (kN / 2);
  const Coarse coarse = CoarseOf(seen);
  const Spread spread = {cell.mean + offset, cell.root};

  // The units compared are the kNearestByTone nearest in tone: a run of the
  // order around the cell's place, where a unit further down wins a tie of
  // distance. The hint (when in the run) and the nearest one are weighed
  // first, for a good best to start from; then the run outwards from the
  // nearest, each unit passed over as soon as a lower bound of its cost (its
  // tone, then with its spread, with its lean, with its coarse lattice, then
  // the sum so far) exceeds the best, and each side left once its tone alone
  // does (tones only grow outwards). A unit passed over could not have won,
  // so the choice is the same as when every unit's whole cost is summed. The
  // spread comes before the lean: it passes over nearly every unit, and
  // weighing the lean first for all of them costs a third more time.
  const int count = static_cast<int>(order_.size());
  const int take = std::min(kNearestByTone, count);
  int place = 0, first = 0;
  RunOf(mean, &place, &first);
  const int nearest =
      place == count || (place > 0 && mean - sortedMean_[place - 1] <= sortedMean_[place] - mean)
          ? place - 1
          : place;
  int best = -1;
  float bestCost = std::numeric_limits<float>::infinity();
  auto toneCostAt = [&](int at) {
    const float dm = mean - sortedMean_[at];
    return kToneWeight * kN * dm * dm;
  };
  auto weigh = [&](int at) {
    float toneCost = toneCostAt(at);
    if (toneCost > bestCost) return;
    if (toneCost + SpreadBound(spread, sortedSpread_[at]) > bestCost) return;
    toneCost += LeanCost(lean, sortedLean_[at]);
    if (toneCost > bestCost) return;
    if (toneCost + CoarseBound(coarse.data(), sortedCoarse_[at].data(), kCoarse) > bestCost) return;
    float cost = 0;
    if (!DistanceWithin(seen.data(), sortedBlurred_[at].data(), toneCost, bestCost, &cost)) return;
    const int u = order_[at];
    if (best < 0 || cost < bestCost || (cost == bestCost && u < best)) {
      best = u;
      bestCost = cost;
    }
  };
  const int hinted = hint >= 0 && hint < count ? placeOf_[hint] : -1;
  if (hinted >= first && hinted < first + take) weigh(hinted);
  weigh(nearest);
  // The rest of the run: a unit is weighed only where a floor of its cost
  // (taken for many units at once) does not exceed the best.
  const UnitFloors::Summary summary = {mean, static_cast<float>(spread.mean),
                                       static_cast<float>(spread.root), lean};
  floors_.ForEachBelow(summary, first, first + take, &bestCost, [&](int at) {
    if (at != hinted && at != nearest) weigh(at);
  });
  return best;
}

}  // namespace mozaikan
