// Many pictures in one run of mozaikan-cli convert: each to its own text
// file, converted by a number of worker threads that share the glyph table.
#pragma once

#include <string>
#include <vector>

#include "cli/art_names.h"
#include "cli/convert_job.h"

namespace mozaikan::cli {

// Converts every picture through the backend to ArtName(picture, naming), making the folders of
// full names inside the output folder, workers at a time. A picture that
// fails is reported on standard error by its message, which names it, and the
// others are still converted. The run ends with a line on standard error
// counting the pictures converted, failed and not started; on Ctrl+C
// (SIGTERM, SIGHUP) no other picture is started, the ones under way are
// written whole, and the line begins "中断しました: "; a second signal ends the
// program at once. Returns 128 + the signal (130 after Ctrl+C), else 1 when
// any failed, else 0. While standard error is a terminal a progress line is kept
// on it.
int ConvertBatch(const std::vector<std::string>& pictures, const ArtNaming& naming,
                 const ConvertSettings& settings, const PictureBackend& backend, int workers);

}  // namespace mozaikan::cli
