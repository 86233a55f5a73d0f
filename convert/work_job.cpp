#include "convert/work_job.h"

#include <utility>

#include "art/signing.h"
#include "base/file_extensions.h"
#include "base/file_system.h"
#include "base/progress.h"
#include "convert/conversion.h"
#include "convert/reporting_rows.h"
#include "picture/source_picture_rows.h"

namespace mozaikan {

WorkJob::WorkJob(Bytes name, const ArtRequest& request, const GlyphRandom& random)
    : name_(std::move(name)), request_(request), random_(random) {}

bool WorkApplies(const Bytes& name) { return FileExists(name); }

bool WorkJob::Applies() const { return WorkApplies(name_); }

void WorkJob::Run(Progress* progress) {
  colours_ = CellColours();
  error_ = ErrorRaisedBy([&] {
    Start(progress, 0);
    picture_ = held_ ? ReloadSourcePicture(name_, *held_) : LoadSourcePicture(name_);
    MakeArt(*picture_, progress);
    // The last moment to stop: once the file is being replaced, the job ends.
    Start(progress, 0);
    if (progress) progress->EnterLastStep();
    const Bytes art = ChangeExtension(name_, "txt");
    pane_.MadeFor(art);
    pane_.Save(art);
  });
}

void WorkJob::Preview(const SourcePicture& picture, Progress* progress) {
  colours_ = CellColours();
  MakeArt(picture, progress);
}

void WorkJob::MakeArt(const SourcePicture& picture, Progress* progress) {
  SourcePictureRows rows(picture);
  // Only a raster has rows to count; any other picture converts to empty
  // lines or fails at its first pixel, at once.
  if (!progress || !picture.IsRaster) {
    colours_ = ConvertPixels(rows, request_, random_, pane_);
    return;
  }
  ReportingRows reporting(rows, *progress);
  colours_ = ConvertPixels(reporting, request_, random_, pane_, progress);
}

void WorkJob::Commit(TextPane& pane, SourcePicture& picture, GlyphRandom& random,
                     bool keepPaneOnError) {
  if (!error_ || !keepPaneOnError) pane.TakeContent(pane_);
  if (picture_) picture = std::move(*picture_);
  picture_.reset();
  random = random_;
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace mozaikan
