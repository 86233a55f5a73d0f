// Printing the character art on one page of a printer, without any dialog.
#pragma once

#include <QPageLayout>
#include <functional>
#include <memory>

#include "base/bytes.h"
#include "base/progress.h"
#include "output/character_art.h"

class QPrinter;

namespace mozaikan {

class Canvas;
class TextPane;

// Landscape when the pane has fewer lines than its first line has units;
// otherwise (equal counts too) portrait.
QPageLayout::Orientation PrintOrientationFor(const TextPane& pane);

// The system's default printer at its own resolution. Raises an error when
// the print service has no default printer.
std::unique_ptr<QPrinter> DefaultPrinter();

// Prints the pane as it is (the caller signs it and asks first) in one job of
// one page: sets the orientation and the job title, begins the job, draws the
// art on the printable area without clearing it, and ends the job. The layout
// is worked out before the job begins, so that a text it cannot lay out
// raises its error with nothing printed. A job that cannot begin or be handed
// over raises an error. A progress counts the lines of the layout's walk,
// where a Cancel stops with nothing printed, then those of the page, then
// starts a stage of unknown length while the job is handed over to the print
// service (the page's document made and sent); a job once begun is not
// withdrawn (Qt's CUPS and PDF engines cannot), so from there on Cancel is no
// longer offered. For a dark ground the page is painted black and the art
// drawn light on it. Qt prints from any one thread at a time: the window
// prints on a thread of its own.
void PrintCharacterArt(QPrinter& printer, const TextPane& pane, const Bytes& title,
                       Progress* progress = nullptr, const ArtLook& look = {});

// PrintCharacterArt on a new printer object for the default printer.
void PrintOnDefaultPrinter(const TextPane& pane, const Bytes& title, Progress* progress = nullptr,
                           const ArtLook& look = {});

// One job of one page: draw gets the page canvas and the printable area's
// width and height in device pixels. When draw raises, the job is aborted
// where the print system allows it and closed in any case, so that the
// printer takes the next job; the error goes on to the caller. A progress
// enters its last step as the job begins, and a stage of unknown length as
// the job is handed over.
void RunPrintJob(QPrinter& printer, QPageLayout::Orientation orientation, const Bytes& title,
                 const std::function<void(Canvas& page, int width, int height)>& draw,
                 Progress* progress = nullptr);

}  // namespace mozaikan
