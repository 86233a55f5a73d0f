#include "convert/work_job.h"

#include <utility>

#include "base/file_extensions.h"
#include "base/file_system.h"
#include "base/progress.h"
#include "base/signing.h"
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

bool WorkJob::Applies() const { return FileExists(name_) && name_ != kPictureMask; }

void WorkJob::Run(Progress* progress) {
  colours_ = CellColours();
  error_ = ErrorRaisedBy([&] {
    Start(progress, 0);
    picture_ = LoadSourcePicture(name_);
    Convert(progress);
    SignText(pane_);
    // The last moment to stop: once the file is being replaced, the job ends.
    Start(progress, 0);
    if (progress) progress->EnterLastStep();
    pane_.Save(ChangeExtension(name_, "txt"));
  });
}

void WorkJob::Convert(Progress* progress) {
  // Only a raster has rows to count; any other picture converts to empty
  // lines or fails at its first pixel, at once.
  if (!progress || !picture_->IsRaster)
    return ConvertInMode(*picture_, blockSize_, table_, random_, pane_, method_, options_);
  RasterRows rows(picture_->Pixels);
  ReportingRows reporting(rows, *progress);
  ConvertRowsInMode(reporting, blockSize_, table_, random_, pane_, method_, options_);
}

void WorkJob::Commit(TextPane& pane, SourcePicture& picture, GlyphRandom& random) {
  pane.TakeContent(pane_);
  if (picture_) picture = std::move(*picture_);
  picture_.reset();
  random = random_;
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace mozaikan
