// The Work command as a job that works apart from the window's state: it
// loads, converts, signs and saves into a pane, a picture and a random
// generator of its own, so that it can run on another thread while the
// window keeps repainting, and can be dropped on Cancel leaving the window's
// pane, picture and generator, and the text file, as they were.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/bytes.h"
#include "convert/art_method.h"
#include "convert/art_options.h"
#include "convert/source_picture.h"
#include "table/glyph_random.h"

namespace mozaikan {

class Progress;
struct GlyphTable;

// False when the Work command does nothing for the name: no existing file (a
// folder does not count, "*" and "?" are taken literally), or the picture
// list's mask.
bool WorkApplies(const Bytes& name);

class WorkJob {
 public:
  // The table is only read, and must not change until the job has run; the
  // generator is copied.
  WorkJob(Bytes name, int32_t blockSize, const GlyphTable& table, const GlyphRandom& random,
          const ArtMethod& method = {});

  // Blocks of 2 and more are converted by these unit shapes instead of by
  // tone (per pixel stays as it is); null converts by tone.
  void ChooseByShape(const UnitShapes* shapes) { method_.shapes = shapes; }
  // How the picture's tones map to the inks; none: the method's own.
  void MapTones(std::optional<ToneMapping> tone) { method_.tone = tone; }
  // By shape: 2 also goes over the whole art once each cell is chosen.
  void TakeEffort(int effort) { method_.effort = effort; }
  // The ground the art is made for, and whether the cells' colours are
  // gathered (a picture that is not a raster gives none).
  void MakeFor(Background background) { options_.background = background; }
  void GatherColours(bool gather) { options_.colours = gather ? &colours_ : nullptr; }
  // The picture the window holds: Run takes it instead of decoding the file
  // again when the file still holds the bytes it was loaded from (see
  // ReloadSourcePicture). It must outlive Run.
  void HoldingPicture(const SourcePicture* held) { held_ = held; }

  // False when the command does nothing for the name (see WorkApplies).
  bool Applies() const;

  // Clears its pane, loads the picture, converts it in the mode of the block
  // size, signs the art and saves it to ChangeExtension(name, "txt"). An error
  // stops at its step and is kept for Commit. With a progress, the conversion
  // counts rows of pixels, and a Cancel raises WorkCancelled at the next row
  // or step before the save; after that the file is written and the job ends.
  void Run(Progress* progress);

  // The art Run makes of a picture, made of the picture given without
  // loading or saving anything: converted in the mode of the block size and
  // signed, into the job's pane. An error stops at its step and is raised;
  // with a progress, a Cancel raises WorkCancelled at the next row.
  void Preview(const SourcePicture& picture, Progress* progress);
  const TextPane& Art() const { return pane_; }
  // Hands the art over, leaving the job's pane empty.
  void TakeArt(TextPane& into) { into.TakeContent(pane_); }

  // Hands the result over as the command leaves it: the pane takes the job's
  // lines, the picture is replaced when it loaded, the generator goes on from
  // where the job left it; then raises the error the job stopped at.
  void Commit(TextPane& pane, SourcePicture& picture, GlyphRandom& random);
  // The cells' colours of the art, when gathered and the conversion finished;
  // empty otherwise. Taking them leaves the job without.
  CellColours TakeColours() { return std::move(colours_); }

 private:
  void Convert(const SourcePicture& picture, Progress* progress);

  Bytes name_;
  int32_t blockSize_;
  const GlyphTable& table_;
  ArtMethod method_;
  ArtOptions options_;
  CellColours colours_;
  const SourcePicture* held_ = nullptr;
  GlyphRandom random_;
  TextPane pane_;
  std::optional<SourcePicture> picture_;
  std::exception_ptr error_;
};

}  // namespace mozaikan
