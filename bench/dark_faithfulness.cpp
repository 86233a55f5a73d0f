// How faithful art for a dark ground is, beside art for a light one: each
// picture converted for a light ground and scored drawn black on white, and
// converted for a dark ground and scored drawn white on black, by both
// methods, far and near. Prints a Markdown table.
//
//   dark_faithfulness TABLE PICTURE...
//
// The block is chosen for about 40 full-width columns, as bench/score_tools.sh
// chooses it.
#include <cstdio>
#include <string>

#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/error.h"
#include "convert/conversion.h"
#include "meter/glyph_meter.h"
#include "meter/unit_lattices.h"
#include "picture/source_picture.h"
#include "picture/source_picture_rows.h"
#include "score/art_score.h"
#include "score/art_text.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"
#include "table/table_file.h"

namespace mozaikan {
namespace {

struct Figures {
  double farFit, nearFit, farSsim;
};

Figures Score(const SourcePicture& picture, const GlyphTable& table, const UnitShapes* shapes,
              int block, Background ground, GlyphMeter& meter) {
  GlyphRandom random(1);
  TextPane pane;
  ArtRequest request;
  request.table = &table;
  request.blockSize = block;
  request.shapes = shapes;
  request.background = ground;
  SourcePictureRows rows(picture);
  ConvertPixels(rows, request, random, pane);
  const ArtText art = ReadCp932Art(pane.Text());
  ScoreOptions score{block, ScoreView::Far};
  score.background = ground;
  const ArtScore far = ScoreArt(picture.RequirePixels(), art, meter, score);
  score.view = ScoreView::Near;
  const ArtScore near = ScoreArt(picture.RequirePixels(), art, meter, score);
  return {far.fit, near.fit, far.ssim};
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace
}  // namespace mozaikan

int main(int argc, char** argv) {
  using namespace mozaikan;
  if (argc < 3) {
    std::fprintf(stderr, "usage: dark_faithfulness TABLE PICTURE...\n");
    return 2;
  }
  try {
    TextPane tablePane;
    GlyphTable table;
    LoadGlyphTableFile(tablePane, table, Cp932FromUtf8(argv[1]));
    GlyphMeter meter;
    meter.SetUp(96);
    UnitShapeCache shapes;
    std::printf(
        "| picture | method | far fit light / dark | near fit light / dark | far ssim "
        "light / dark |\n|---|---|---:|---:|---:|\n");
    for (int i = 2; i < argc; ++i) {
      const Bytes name = Cp932FromUtf8(argv[i]);
      const SourcePicture picture = LoadSourcePicture(name);
      const int block = (picture.Width + 20) / 40;
      for (const bool byShape : {false, true}) {
        const UnitShapes* unitShapes = byShape ? &shapes.For(table) : nullptr;
        const Figures light = Score(picture, table, unitShapes, block, Background::Light, meter);
        const Figures dark = Score(picture, table, unitShapes, block, Background::Dark, meter);
        std::printf("| %s | %s | %.3f / %.3f | %.3f / %.3f | %.3f / %.3f |\n",
                    BaseName(argv[i]).c_str(), byShape ? "shape" : "tone", light.farFit,
                    dark.farFit, light.nearFit, dark.nearFit, light.farSsim, dark.farSsim);
      }
    }
  } catch (const Error& e) {
    std::fprintf(stderr, "%s\n", e.Utf8().c_str());
    return 1;
  }
  return 0;
}
