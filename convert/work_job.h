// The Work command as a job that works apart from the window's state: it
// loads, converts, signs and saves into a pane, a picture and a random
// generator of its own, so that it can run on another thread while the
// window keeps repainting, and can be dropped on Cancel leaving the window's
// pane, picture and generator, and the text file, as they were.
#pragma once

#include <exception>
#include <optional>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/bytes.h"
#include "convert/art_request.h"
#include "picture/source_picture.h"
#include "table/glyph_random.h"

namespace mozaikan {

class Progress;

// False when the Work command does nothing for the name: no existing file (a
// folder does not count, "*" and "?" are taken literally).
bool WorkApplies(const Bytes& name);

class WorkJob {
 public:
  // The request's table (and shapes) are only read, and must not change
  // until the job has run; the generator is copied.
  WorkJob(Bytes name, const ArtRequest& request, const GlyphRandom& random);

  // The picture the window holds: Run takes it instead of decoding the file
  // again when the file still holds the bytes it was loaded from (see
  // ReloadSourcePicture). It must outlive Run.
  void HoldingPicture(const SourcePicture* held) { held_ = held; }

  // False when the command does nothing for the name (see WorkApplies).
  bool Applies() const;

  // Clears its pane, loads the picture, converts it as the request asks,
  // signs the art and saves it to ChangeExtension(name, "txt"). An error
  // stops at its step and is kept for Commit. With a progress, the conversion
  // counts rows of pixels, and a Cancel raises WorkCancelled at the next row
  // or step before the save; after that the file is written and the job ends.
  void Run(Progress* progress);

  // The art Run makes of a picture, made of the picture given without
  // loading or saving anything: converted as the request asks and signed,
  // into the job's pane. An error stops at its step and is raised; with a
  // progress, a Cancel raises WorkCancelled at the next row.
  void Preview(const SourcePicture& picture, Progress* progress);
  const TextPane& Art() const { return pane_; }
  // Hands the art over, leaving the job's pane empty.
  void TakeArt(TextPane& into) { into.TakeContent(pane_); }

  // Hands the result over as the command leaves it: the pane takes the job's
  // lines, the picture is replaced when it loaded, the generator goes on from
  // where the job left it; then raises the error the job stopped at. With
  // keepPaneOnError a job that failed leaves the pane as it was, so that no
  // art the user edited is lost to a picture that would not convert.
  void Commit(TextPane& pane, SourcePicture& picture, GlyphRandom& random,
              bool keepPaneOnError = false);
  // True when Run stopped at an error.
  bool Failed() const { return error_ != nullptr; }
  // The cells' colours of the art, when the request gathers them and the
  // conversion finished (a picture that is not a raster gives none); empty
  // otherwise. Taking them leaves the job without.
  CellColours TakeColours() { return std::move(colours_); }

 private:
  void MakeArt(const SourcePicture& picture, Progress* progress);

  Bytes name_;
  ArtRequest request_;
  CellColours colours_;
  const SourcePicture* held_ = nullptr;
  GlyphRandom random_;
  TextPane pane_;
  std::optional<SourcePicture> picture_;
  std::exception_ptr error_;
};

}  // namespace mozaikan
