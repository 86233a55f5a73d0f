#include "convert/work_job.h"

#include <utility>

#include "art/signing.h"
#include "base/file_extensions.h"
#include "base/file_system.h"
#include "base/progress.h"
#include "convert/conversion_modes.h"
#include "convert/raster_rows.h"
#include "convert/reporting_rows.h"
#include "convert/shape_conversion.h"
#include "convert/work_command.h"

namespace mozaikan {

WorkJob::WorkJob(Bytes name, int32_t blockSize, const GlyphTable& table, const GlyphRandom& random,
                 const ArtMethod& method)
    : name_(std::move(name)),
      blockSize_(blockSize),
      table_(table),
      method_(method),
      random_(random) {}

bool WorkApplies(const Bytes& name) { return FileExists(name) && name != kPictureMask; }

bool WorkJob::Applies() const { return WorkApplies(name_); }

void WorkJob::Run(Progress* progress) {
  colours_ = CellColours();
  error_ = ErrorRaisedBy([&] {
    Start(progress, 0);
    picture_ = held_ ? ReloadSourcePicture(name_, *held_) : LoadSourcePicture(name_);
    Convert(*picture_, progress);
    SignText(pane_);
    // The last moment to stop: once the file is being replaced, the job ends.
    Start(progress, 0);
    if (progress) progress->EnterLastStep();
    const Bytes art = ChangeExtension(name_, "txt");
    pane_.MadeFor(art);
    pane_.Save(art);
  });
}

void WorkJob::Preview(const SourcePicture& picture, Progress* progress) {
  pane_.Clear();
  colours_ = CellColours();
  Convert(picture, progress);
  SignText(pane_);
}

void WorkJob::Convert(const SourcePicture& picture, Progress* progress) {
  // Only a raster has rows to count; any other picture converts to empty
  // lines or fails at its first pixel, at once.
  if (!progress || !picture.IsRaster)
    return ConvertInMode(picture, blockSize_, table_, random_, pane_, method_, options_);
  RasterRows rows(picture.Pixels);
  ReportingRows reporting(rows, *progress);
  ArtOptions options = options_;
  options.progress = progress;
  ConvertRowsInMode(reporting, blockSize_, table_, random_, pane_, method_, options);
}

void WorkJob::Commit(TextPane& pane, SourcePicture& picture, GlyphRandom& random) {
  pane.TakeContent(pane_);
  if (picture_) picture = std::move(*picture_);
  picture_.reset();
  random = random_;
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace mozaikan
