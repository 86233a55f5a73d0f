/*
 * Implements ArtRefiner. The constructor builds the self-correlated near and far kernels, each
 * unit's blur and energy on its own cell, and the units sorted by mean ink. Refine walks the art
 * in bands of lines and fills each band's target and its blurred error c from the current choice.
 * RefineBand then sweeps the band's cells, asking Better or BetterWithStructure for a unit. After
 * each change it adds the blurred change back into c, so later cells are weighed against the art
 * as it now stands. AddBlurred is the single separable blur behind all of this, with four- and
 * eight-wide Float4 loops.
 */
#include "convert/art_refinement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>

#include "base/progress.h"
#include "convert/float4.h"
#include "convert/structure_term.h"

namespace mozaikan {
namespace {

// Lattice points a band of lines may hold at most, beside its margins.
constexpr int64_t kBandPoints = int64_t{1} << 20;

// A normalised Gaussian cut at ceil(3 sigma): sigma 2 gives radius 6 and 13 taps summing to 1.
std::vector<double> Gaussian(double sigma) {
  const int r = static_cast<int>(std::ceil(3 * sigma));
  std::vector<double> g(2 * r + 1);
  double sum = 0;
  for (int i = -r; i <= r; ++i) sum += g[i + r] = std::exp(-0.5 * i * i / (sigma * sigma));
  for (double& v : g) v /= sum;
  return g;
}

// A Gaussian sampled on the lattice and correlated with itself (G'G along
// one side), out to radius points.
std::vector<float> SelfCorrelated(double sigma, int radius) {
  // Entry d is the sum over i of g[i] g[i+d], the overlap of two copies shifted by d. The range of
  // i keeps both indices on the taps, and shifts beyond twice the tap radius give 0.
  const std::vector<double> g = Gaussian(sigma);
  const int r = static_cast<int>(g.size() / 2);
  std::vector<float> k(2 * radius + 1);
  for (int d = -radius; d <= radius; ++d) {
    double sum = 0;
    for (int i = std::max(-r, -r - d); i <= std::min(r, r - d); ++i) sum += g[i + r] * g[i + d + r];
    k[d + radius] = static_cast<float>(sum);
  }
  return k;
}

// The product of two lattices.
inline float Dot(const float* a, const float* b) {
  // Eight points a step into two accumulators, so UnitShapes::kPoints must be a multiple of 8.
  Float4 low = {0, 0, 0, 0}, high = {0, 0, 0, 0};
  for (int i = 0; i < UnitShapes::kPoints; i += 8) {
    low += Load4(a + i) * Load4(b + i);
    high += Load4(a + i + 4) * Load4(b + i + 4);
  }
  const Float4 s = low + high;
  return (s[0] + s[1]) + (s[2] + s[3]);
}

}  // namespace

// The lines first to first + count of the art on the lattice, of which the
// cells of lines from to to are refined.
struct ArtRefiner::Band {
  // first to first + count holds up to the margin lines on each side of from to to, clipped at the
  // art's top and bottom.
  int64_t first, count, from, to;
  int width, height;        // in lattice points
  std::vector<float> want;  // the target
  std::vector<float> c;     // K (art - target)
};

ArtRefiner::ArtRefiner(const UnitShapes& shapes, const RefinementSettings& settings)
    : shapes_(shapes), settings_(settings) {
  const double widest = std::max(settings.nearSigma, settings.farSigma);
  // A Gaussian correlated with itself is a Gaussian of sigma √2, so this radius covers three of
  // its sigmas. Far sigma 4 gives ceil(16.97) = 17.
  radius_ = static_cast<int>(std::ceil(3 * std::sqrt(2.0) * widest));
  for (auto [sigma, weight] : {std::pair{settings.nearSigma, settings.nearWeight},
                               std::pair{settings.farSigma, settings.farWeight}}) {
    // A blur with no sigma or no weight is left out. With both left out, kernels_ is empty and
    // Refine returns at once.
    if (sigma <= 0 || weight <= 0) continue;
    kernels_.push_back(SelfCorrelated(sigma, radius_));
    weights_.push_back(weight);
  }
  // Only units that have both an entry and a full lattice of ink take part.
  const size_t count = std::min(shapes.units.size(), shapes.ink.size() / kN);
  selfBlur_.resize(count);
  energy_.resize(count);
  std::vector<float> mean(count);
  for (size_t u = 0; u < count; ++u) {
    const float* ink = shapes.InkOf(u);
    selfBlur_[u].fill(0);
    // K a is clipped to the unit's own cell, since that is all Better reads of it.
    AddBlurred(ink, kL, kL, selfBlur_[u].data(), kL, kL, 0, 0);
    energy_[u] = Dot(ink, selfBlur_[u].data());
    mean[u] = std::accumulate(ink, ink + kN, 0.f) / kN;
  }
  order_.resize(count);
  std::iota(order_.begin(), order_.end(), 0);
  // Equal means keep unit order, so the same tone always yields the same window in Nearest.
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return mean[a] < mean[b]; });
  for (int u : order_) sortedMean_.push_back(mean[u]);
}

void ArtRefiner::AddBlurred(const float* field, int w, int h, float* out, int outW, int outH,
                            int x0, int y0) const {
  const int r = radius_;
  // The output range is the field's extent grown by the radius on each side and clipped to out.
  const int xa = std::max(0, x0 - r), xb = std::min(outW, x0 + w + r);
  const int ya = std::max(0, y0 - r), yb = std::min(outH, y0 + h + r);
  if (xa >= xb || ya >= yb) return;
  const int across = xb - xa;
  // Holds the horizontal pass: each field row blurred across output columns xa to xb.
  std::vector<float> rows(static_cast<size_t>(across) * h);
  // Every point's sums are taken in the same order whether four points are
  // summed side by side or one alone, so the figures do not depend on which.
  for (size_t s = 0; s < kernels_.size(); ++s) {
    const float* k = kernels_[s].data() + r;  // k[d] for d in [-r, r]
    for (int j = 0; j < h; ++j) {
      const float* in = field + static_cast<size_t>(j) * w;
      float* t = rows.data() + static_cast<size_t>(j) * across;
      int x = xa;
      const auto one = [&](int at) {
        const int d = at - x0;
        float sum = 0;
        // Only field points within r of the output point take part.
        for (int i = std::max(0, d - r); i <= std::min(w - 1, d + r); ++i) sum += k[d - i] * in[i];
        t[at - xa] = sum;
      };
      // Up to where the kernel lies wholly on the field, one at a time;
      // there, four at a time.
      for (; x < xb && x - x0 - r < 0; ++x) one(x);
      // Four outputs are summed at once while the rightmost tap of the last of the four still
      // falls on the field row.
      for (; x + 3 < xb && x + 3 - x0 + r <= w - 1; x += 4) {
        const float* from = in + (x - x0 - r);
        Float4 sum = {0, 0, 0, 0};
        for (int m = 0; m <= 2 * r; ++m) {
          const float weight = k[r - m];
          sum += Float4{weight, weight, weight, weight} * Load4(from + m);
        }
        std::memcpy(t + (x - xa), &sum, sizeof sum);
      }
      for (; x < xb; ++x) one(x);
    }
    // In the vertical pass, each output row adds the horizontally blurred rows within r of it,
    // weighted by weights_[s]. out is added to, never overwritten, so the kernels and repeated
    // calls accumulate.
    for (int y = ya; y < yb; ++y) {
      const int d = y - y0;
      float* o = out + static_cast<size_t>(y) * outW + xa;
      const int j0 = std::max(0, d - r), j1 = std::min(h - 1, d + r);
      int x = 0;
      for (; x + 8 <= across; x += 8) {  // eight points held while the rows are added
        Float4 low = Load4(o + x), high = Load4(o + x + 4);
        for (int j = j0; j <= j1; ++j) {
          const float weight = weights_[s] * k[d - j];
          const Float4 w4 = {weight, weight, weight, weight};
          const float* t = rows.data() + static_cast<size_t>(j) * across + x;
          low += w4 * Load4(t);
          high += w4 * Load4(t + 4);
        }
        std::memcpy(o + x, &low, sizeof low);
        std::memcpy(o + x + 4, &high, sizeof high);
      }
      for (; x < across; ++x) {
        float v = o[x];
        for (int j = j0; j <= j1; ++j)
          v += weights_[s] * k[d - j] * rows[static_cast<size_t>(j) * across + x];
        o[x] = v;
      }
    }
  }
}

void ArtRefiner::Refine(const Target& target, int64_t cols, int64_t lines, std::vector<int>& chosen,
                        Progress* progress) const {
  if (order_.empty() || kernels_.empty() || cols <= 0 || lines <= 0) return;
  // Lines of margin, so that a blur of radius_ points reaches no line outside the band. Radius 17
  // with kL 8 gives 3 lines.
  const int64_t margin = (radius_ + kL - 1) / kL;
  // Lines refined per band, chosen so the lattice holds about kBandPoints points, at cols times kN
  // points a line; at least one line and at most all of them.
  const int64_t step = std::clamp<int64_t>(kBandPoints / (cols * kN), 1, lines);
  std::vector<float> ink(kN);
  std::optional<StructureTerm> structure;
  if (settings_.structureWeight > 0) structure.emplace(shapes_, settings_.nearSigma);
  Start(progress, lines);
  for (int64_t from = 0; from < lines; from += step) {
    Reach(progress, from);
    Band band;
    band.from = from;
    band.to = std::min(lines, from + step);
    band.first = std::max<int64_t>(0, from - margin);
    band.count = std::min(lines, band.to + margin) - band.first;
    band.width = static_cast<int>(cols * kL);
    band.height = static_cast<int>(band.count * kL);
    band.want.resize(static_cast<size_t>(band.width) * band.height);
    std::vector<float> error(band.want.size());
    // Fills the whole band, margins included: target ink into want, and chosen ink minus target
    // into error. A cell without a unit counts as no ink.
    for (int64_t j = 0; j < band.count; ++j)
      for (int64_t i = 0; i < cols; ++i) {
        target(i, band.first + j, ink.data());
        const int u = chosen[static_cast<size_t>((band.first + j) * cols + i)];
        for (int p = 0; p < kN; ++p) {
          // Point p of cell (i, j) sits at lattice row j·kL + p / kL and column i·kL + p % kL of
          // the band.
          const size_t at = static_cast<size_t>(j * kL + p / kL) * band.width + i * kL + p % kL;
          band.want[at] = ink[p];
          error[at] = (u >= 0 ? shapes_.InkOf(u)[p] : 0.f) - ink[p];
        }
      }
    band.c.assign(band.want.size(), 0.f);
    // c = K e over the band. Margin lines contribute, so the refined lines see their neighbours'
    // error.
    AddBlurred(error.data(), band.width, band.height, band.c.data(), band.width, band.height, 0, 0);
    if (structure) {
      // error + want is the chosen ink, the art as it stands, from which the structure term
      // starts.
      for (size_t at = 0; at < error.size(); ++at) error[at] += band.want[at];  // the art
      structure->Start(error.data(), band.want.data(), static_cast<int>(cols),
                       static_cast<int>(band.count));
    }
    RefineBand(band, chosen, structure ? &*structure : nullptr);
  }
}

void ArtRefiner::RefineBand(Band& band, std::vector<int>& chosen, StructureTerm* structure) const {
  // Only lines from to to are swept. A sweep that changes nothing ends the loop; otherwise at most
  // settings_.sweeps passes are made.
  const int64_t cols = band.width / kL;
  Lattice c, delta;
  for (int sweep = 0; sweep < settings_.sweeps; ++sweep) {
    bool changed = false;
    for (int64_t j = band.from - band.first; j < band.to - band.first; ++j)
      for (int64_t i = 0; i < cols; ++i) {
        int& unit = chosen[static_cast<size_t>((band.first + j) * cols + i)];
        if (unit < 0) continue;
        float wanted = 0;
        for (int p = 0; p < kN; ++p) {
          const size_t at = static_cast<size_t>(j * kL + p / kL) * band.width + i * kL + p % kL;
          c[p] = band.c[at];
          // The cell's target sum, divided by kN into its mean tone for Nearest.
          wanted += band.want[at];
        }
        const int better = structure ? BetterWithStructure(c, wanted / kN, unit, *structure,
                                                           static_cast<int>(i), static_cast<int>(j))
                                     : Better(c, wanted / kN, unit);
        if (better == unit) continue;
        // The structure term is told of the change before unit is overwritten.
        if (structure) structure->Apply(static_cast<int>(i), static_cast<int>(j), unit, better);
        const float *from = shapes_.InkOf(unit), *to = shapes_.InkOf(better);
        for (int p = 0; p < kN; ++p) delta[p] = to[p] - from[p];
        // Keeps c equal to K e: the new ink minus the old is blurred into c at the cell's place,
        // so the following cells see the updated art.
        AddBlurred(delta.data(), kL, kL, band.c.data(), band.width, band.height,
                   static_cast<int>(i * kL), static_cast<int>(j * kL));
        unit = better;
        changed = true;
      }
    if (!changed) break;
  }
}

int ArtRefiner::Better(const Lattice& c, float wanted, int unit) const {
  // Changing a for b changes the figure by (2 <b, c - K a> + <b, K b>) -
  // (2 <a, c> - <a, K a>): the first part is weighed for each candidate.
  Lattice v;
  for (int p = 0; p < kN; ++p) v[p] = c[p] - selfBlur_[unit][p];
  // keep is 2 <a, c> - <a, K a>. A candidate wins only by falling more than 1e-7 below it, so
  // rounding cannot swap two units back and forth.
  const float keep = 2 * Dot(shapes_.InkOf(unit), c.data()) - energy_[unit];
  const auto [first, end] = Nearest(wanted);
  int best = unit;
  float bestFigure = keep - 1e-7f;
  for (int at = first; at < end; ++at) {
    const int b = order_[at];
    const float figure = 2 * Dot(shapes_.InkOf(b), v.data()) + energy_[b];
    if (figure < bestFigure) bestFigure = figure, best = b;
  }
  return best;
}

std::pair<int, int> ArtRefiner::Nearest(float wanted) const {
  const int count = static_cast<int>(order_.size());
  // A window of candidate units around wanted's place in sortedMean_, shifted to stay inside. With
  // 1000 units, 400 candidates and place 950, first is clamp(750, 0, 600) = 600.
  const int take = std::min(settings_.candidates, count);
  const int place = static_cast<int>(
      std::lower_bound(sortedMean_.begin(), sortedMean_.end(), wanted) - sortedMean_.begin());
  const int first = std::clamp(place - take / 2, 0, count - take);
  return {first, first + take};
}

int ArtRefiner::BetterWithStructure(const Lattice& c, float wanted, int unit,
                                    const StructureTerm& structure, int col, int line) const {
  // The units best by the difference alone, each with what it changes the
  // difference by; then the structure weighed for those.
  Lattice v;
  for (int p = 0; p < kN; ++p) v[p] = c[p] - selfBlur_[unit][p];
  const float keep = 2 * Dot(shapes_.InkOf(unit), c.data()) - energy_[unit];
  const auto [first, end] = Nearest(wanted);
  std::vector<std::pair<float, int>> found;
  found.reserve(end - first);
  for (int at = first; at < end; ++at) {
    const int b = order_[at];
    // Each entry is the change of the blurred figure itself, so a negative value is an
    // improvement; the cell's own unit is left out.
    if (b != unit) found.emplace_back(2 * Dot(shapes_.InkOf(b), v.data()) + energy_[b] - keep, b);
  }
  const size_t weighed = std::min<size_t>(found.size(), settings_.structureCandidates);
  // Only the structureCandidates lowest are sorted and weighed with the structure's change. A unit
  // wins only when their sum falls below -1e-7.
  std::nth_element(found.begin(), found.begin() + weighed, found.end());
  std::sort(found.begin(), found.begin() + weighed);
  int best = unit;
  float bestFigure = -1e-7f;
  for (size_t k = 0; k < weighed; ++k) {
    const auto [difference, b] = found[k];
    const float figure =
        difference + settings_.structureWeight * structure.Change(col, line, unit, b);
    if (figure < bestFigure) bestFigure = figure, best = b;
  }
  return best;
}

}  // namespace mozaikan
