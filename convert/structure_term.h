// How far the art's structure up close lies from the picture's: the art and
// the wanted ink are both blurred as the eye blurs them up close and sampled
// every other lattice point; in a Gaussian window around each sample, the
// two are compared by their contrast and structure (the part of SSIM beside
// the mean: (2 cov + C) / (var + var' + C)). The figure is the sum of one
// less that over every sample, so a textured unit in a flat area costs (the
// picture's variance there is nil) and a line that the art does not follow
// costs too, whatever the two tones' levels.
//
// The figure is kept up to date as cells change their unit: a change reaches
// only the samples its blur and their windows touch, and is weighed there.
#pragma once

#include <cstdint>
#include <vector>

#include "table/unit_shapes.h"

namespace mozaikan {

class StructureTerm {
 public:
  // nearSigma in lattice points; windowSigma in samples.
  StructureTerm(const UnitShapes& shapes, double nearSigma, double windowSigma = 1.5);

  // Starts on a field of cols x lines cells: the art's ink and the wanted
  // ink on the lattice, width cols * kL points a row.
  void Start(const float* art, const float* want, int cols, int lines);
  // What changing the unit of the cell (col, line) from `from` to `to`
  // changes the figure by (below 0: nearer).
  float Change(int col, int line, int from, int to) const;
  // Makes that change.
  void Apply(int col, int line, int from, int to);
  // The figure: over every sample, one less its similarity.
  double Figure() const;

 private:
  static constexpr int kL = UnitShapes::kLattice;
  static constexpr int kStep = 2;          // lattice points between samples
  static constexpr int kPer = kL / kStep;  // samples along a cell's side
  struct Region;

  // A unit's ink blurred and sampled over the samples its blur reaches.
  const float* Reach(int unit) const { return reach_.data() + static_cast<size_t>(unit) * area_; }
  Region RegionOf(int col, int line) const;
  // The floats a row of a change's windowed sums takes.
  int Pitch(const Region& r) const;
  // The windowed sums of the change in X, X^2 and XY over the region.
  void Windowed(const Region& r, int from, int to, std::vector<float>& sums) const;
  float Similarity(float mx, float xx, float xy, size_t at) const;

  int blurRadius_ = 0;  // in samples, beyond the cell's own
  int side_ = 0;        // samples a unit's reach has along a side
  int area_ = 0;        // side_ * side_
  std::vector<float> reach_;
  std::vector<float> window_;  // along one side, centred on windowRadius_
  int windowRadius_ = 0;
  std::vector<double> near_;  // the near blur along one side, centred

  int width_ = 0, height_ = 0;                 // in samples
  std::vector<float> x_, y_;                   // blurred art and wanted ink, sampled
  std::vector<float> mx_, my_, xx_, yy_, xy_;  // their windowed moments
  std::vector<float> cs_;                      // each sample's similarity
  // Room for the windowed sums of a change, kept from one to the next.
  mutable std::vector<float> across_, sums_;
};

}  // namespace mozaikan
