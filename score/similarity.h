// Figures of likeness between two grey pictures of the same size.
#pragma once

#include <vector>

#include "score/linear_image.h"

namespace mozaikan {

// The mean structural similarity (SSIM) of a and b, values in 0..1, with a
// Gaussian window of 1.5 pixels and the usual constants (K1 0.01, K2 0.03).
double StructuralSimilarity(const LinearImage& a, const LinearImage& b);

// The least-squares line scale * from + offset nearest to `to`; a flat
// `from` gets scale 0 and `to`'s mean as offset.
struct LinearFit {
  double scale = 0;
  double offset = 0;
};
LinearFit FitLinear(const LinearImage& from, const LinearImage& to);
LinearImage ApplyFit(const LinearImage& image, const LinearFit& fit);

// Pearson's correlation of two series; 0 when either is flat.
double Correlation(const std::vector<double>& a, const std::vector<double>& b);

// Spearman's rank correlation: Pearson's of the two series' ranks, tied
// values sharing the mean of their ranks; 0 when either is flat.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

// The mean of every blockWidth x blockHeight block, row by row.
std::vector<double> BlockMeans(const LinearImage& image, int blockWidth, int blockHeight);

}  // namespace mozaikan
