// Draws the sample pictures of data/samples: small BMP and JPEG files whose
// shapes and tones come out well as character art. Everything is computed
// from formulas (4 x 4 samples a pixel for smooth edges), so the files are
// the same on every run.
//
//   make_samples OUTPUT_FOLDER
//
// cat.bmp     320 x 240, 8-bit grey palette: a cat's head on a light ground
// sphere.bmp  320 x 240, 24-bit colour: two shaded balls on a floor
// sunset.jpg  320 x 240, colour JPEG: sky, sun, mountains and water
// ripples.jpg 320 x 240, grey JPEG: two sets of interfering ripples

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/picture_files.h"

namespace {

using mozaikan::test::Bmp;
using mozaikan::test::BmpKind;
using mozaikan::test::JpegKind;
using mozaikan::test::Picture;

constexpr int kWidth = 320, kHeight = 240;

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Coverage from a signed distance (negative inside), one pixel of soft edge.
double Inside(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

double Circle(double x, double y, double cx, double cy, double r) {
  return std::hypot(x - cx, y - cy) - r;
}

double Ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double k = std::hypot((x - cx) / rx, (y - cy) / ry);
  return (k - 1) * std::min(rx, ry);
}

// Signed distance to the triangle a, b, c (any orientation).
double Triangle(double x, double y, double ax, double ay, double bx, double by, double cx,
                double cy) {
  auto edge = [&](double px, double py, double qx, double qy) {
    const double ex = qx - px, ey = qy - py, wx = x - px, wy = y - py;
    const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    const double dx = wx - ex * t, dy = wy - ey * t;
    return std::pair{dx * dx + dy * dy, ex * wy - ey * wx};
  };
  const auto [d0, s0] = edge(ax, ay, bx, by);
  const auto [d1, s1] = edge(bx, by, cx, cy);
  const auto [d2, s2] = edge(cx, cy, ax, ay);
  const double d = std::sqrt(std::min({d0, d1, d2}));
  const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
  return inside ? -d : d;
}

using Shader = std::function<Rgb(double x, double y)>;

uint32_t Channel(double sum) {
  return static_cast<uint32_t>(std::lround(std::clamp(sum / 16, 0.0, 255.0)));
}

// The picture, 4 x 4 samples a pixel.
Picture Render(const Shader& shade) {
  Picture picture = Picture::Filled(kWidth, kHeight, 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const Rgb c = shade(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
          sum.r += c.r, sum.g += c.g, sum.b += c.b;
        }
      picture.Set(x, y, Channel(sum.r) << 16 | Channel(sum.g) << 8 | Channel(sum.b));
    }
  return picture;
}

Rgb Grey(double v) { return {v, v, v}; }

Rgb Cat(double x, double y) {
  const Rgb ground = Mix({246, 242, 232}, {222, 214, 200}, (y - 120) / 120);
  const Rgb fur{70, 66, 64};
  // Head, ears and the shoulders below.
  double d = Ellipse(x, y, 160, 132, 82, 70);
  d = std::min(d, Triangle(x, y, 86, 108, 104, 28, 148, 72));
  d = std::min(d, Triangle(x, y, 234, 108, 216, 28, 172, 72));
  d = std::min(d, Ellipse(x, y, 160, 250, 120, 60));
  // Light falls from the upper left over the fur.
  const double light = 0.75 + 0.25 * std::clamp((200 - x + 150 - y) / 250, -1.0, 1.0);
  Rgb c = Mix(ground, Grey(fur.r * light), Inside(d));
  // The inner ears.
  const double ears = std::min(Triangle(x, y, 100, 96, 110, 48, 138, 78),
                               Triangle(x, y, 220, 96, 210, 48, 182, 78));
  c = Mix(c, {150, 130, 128}, Inside(ears));
  // Eyes with slit pupils and a glint.
  for (double ex : {126.0, 194.0}) {
    c = Mix(c, {225, 215, 120}, Inside(Ellipse(x, y, ex, 124, 20, 15)));
    c = Mix(c, {15, 15, 15}, Inside(Ellipse(x, y, ex, 124, 4.5, 13)));
    c = Mix(c, {255, 255, 255}, Inside(Circle(x, y, ex - 7, 118, 3)));
  }
  // Muzzle, nose and mouth.
  c = Mix(c, {200, 196, 190}, Inside(Ellipse(x, y, 160, 168, 34, 22)));
  c = Mix(c, {190, 120, 120}, Inside(Triangle(x, y, 150, 152, 170, 152, 160, 162)));
  const double mouth = std::min(std::abs(Circle(x, y, 152, 166, 8)) - 1.2,
                                std::abs(Circle(x, y, 168, 166, 8)) - 1.2);
  if (y > 166) c = Mix(c, {40, 40, 40}, Inside(mouth));
  // Whiskers: three thin lines on each side.
  for (int side : {-1, 1})
    for (int k = -1; k <= 1; ++k) {
      const double x0 = 160 + side * 40, y0 = 166 + 5 * k;
      const double x1 = 160 + side * 120, y1 = 156 + 14 * k;
      if ((x - x0) * side < 0 || (x - x1) * side > 0) continue;
      const double t = (x - x0) / (x1 - x0);
      c = Mix(c, {30, 30, 30}, Inside(std::abs(y - (y0 + (y1 - y0) * t)) - 0.8));
    }
  return c;
}

// A lit ball: Lambert shading with a highlight, light from the upper left.
Rgb Ball(double x, double y, double cx, double cy, double r, Rgb colour, Rgb behind) {
  const double dx = (x - cx) / r, dy = (y - cy) / r;
  const double rr = dx * dx + dy * dy;
  if (rr >= 1.2) return behind;
  const double dz = std::sqrt(std::max(0.0, 1 - rr));
  const double lx = -0.48, ly = -0.6, lz = 0.64;
  const double lambert = std::max(0.0, dx * lx + dy * ly + dz * lz);
  const double highlight = std::pow(std::max(0.0, 2 * lambert * dz - lz), 30);
  const double shade = 0.18 + 0.82 * lambert;
  const Rgb lit{colour.r * shade + 255 * highlight, colour.g * shade + 255 * highlight,
                colour.b * shade + 255 * highlight};
  return Mix(behind, lit, Inside(Circle(x, y, cx, cy, r)));
}

Rgb Spheres(double x, double y) {
  const double horizon = 165;
  Rgb c = y < horizon ? Mix({190, 210, 235}, {236, 240, 245}, y / horizon)
                      : Mix({225, 215, 195}, {245, 238, 222}, (y - horizon) / 75);
  // Soft shadows on the floor, to the lower right of each ball.
  const double shadow = std::max(Inside(Ellipse(x, y, 170, 200, 80, 16) / 10) * 0.45,
                                 Inside(Ellipse(x, y, 255, 201, 38, 8) / 6) * 0.4);
  if (y >= horizon - 8) c = Mix(c, {110, 100, 90}, shadow);
  c = Ball(x, y, 135, 118, 78, {215, 50, 45}, c);
  c = Ball(x, y, 248, 168, 34, {50, 150, 70}, c);
  return c;
}

double Ridge(double x, double base, double a, double b, double c) {
  return base + a * std::sin(x / 37.0 + b) + c * std::sin(x / 13.0 + 2 * b) +
         4 * std::sin(x / 5.3 + b);
}

Rgb Sunset(double x, double y) {
  const double horizon = 168;
  auto sky = [](double sx, double sy) {
    Rgb c = Mix({35, 30, 85}, {190, 90, 120}, sy / 110);
    c = Mix(c, {252, 170, 70}, (sy - 90) / 78);
    const double glow = std::exp(-Circle(sx, sy, 212, 118, 0) / 60);
    c = Mix(c, {255, 220, 150}, glow * 0.8);
    return Mix(c, {255, 245, 200}, Inside(Circle(sx, sy, 212, 118, 26)));
  };
  if (y < horizon) {
    Rgb c = sky(x, y);
    c = Mix(c, {110, 70, 120}, Inside(Ridge(x, 128, 14, 0.4, 6) - y));
    c = Mix(c, {45, 30, 60}, Inside(Ridge(x + 90, 150, 10, 2.1, 5) - y));
    return c;
  }
  // Water: the sky mirrored and darkened, broken by ripples.
  const double depth = (y - horizon) / (kHeight - horizon);
  const double wave = 3 * std::sin(y * 0.9 + x * 0.05) * (0.3 + depth);
  Rgb c = sky(x + wave, 2 * horizon - y);
  c = Mix(c, {20, 20, 50}, 0.35 + 0.4 * depth);
  const double stripe = 0.5 + 0.5 * std::sin(y * 1.7 + std::sin(x * 0.08) * 2);
  return Mix(c, {255, 230, 170}, stripe * std::exp(-std::abs(x - 212) / 18) * (1 - depth) * 0.8);
}

Rgb Ripples(double x, double y) {
  const double a = Circle(x, y, 110, 100, 0), b = Circle(x, y, 235, 160, 0);
  const double v = std::cos(a / 7) * std::exp(-a / 140) + std::cos(b / 6) * std::exp(-b / 120);
  return Grey(150 + 55 * v);
}

// A baseline JFIF file of quality 90 with libjpeg's sampling (colour's
// chroma halved both ways).
std::string SampleJpeg(const Picture& picture, JpegKind kind) {
  mozaikan::test::JpegOptions options;
  options.subsampled = true;
  options.quality = 90;
  return mozaikan::test::Jpeg(picture, kind, options);
}

bool Save(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out << data;
  out.close();
  if (!out) std::fprintf(stderr, "make_samples: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_samples OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = Save(dir + "/cat.bmp", Bmp(Render(Cat), BmpKind::Grey8)) &&
                  Save(dir + "/sphere.bmp", Bmp(Render(Spheres), BmpKind::Bits24)) &&
                  Save(dir + "/sunset.jpg", SampleJpeg(Render(Sunset), JpegKind::Colour)) &&
                  Save(dir + "/ripples.jpg", SampleJpeg(Render(Ripples), JpegKind::Grey));
  return ok ? 0 : 1;
}
