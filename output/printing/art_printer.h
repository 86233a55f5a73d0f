// Printing the character art on one page of a printer, without any dialog.
#pragma once

#include <QPageLayout>
#include <memory>

#include "app/bytes.h"

class QPrinter;

namespace mozaikan {

class TextPane;

// Landscape when the pane has fewer lines than its first line has units;
// otherwise (equal counts too) portrait.
QPageLayout::Orientation PrintOrientationFor(const TextPane& pane);

// The system's default printer at its own resolution. Raises an error when
// the print service has no default printer.
std::unique_ptr<QPrinter> DefaultPrinter();

// Prints the pane as it is (the caller signs it and asks first) in one job of
// one page: sets the orientation and the job title, begins the job, draws the
// art on the printable area without clearing it, and ends the job. A job that
// cannot begin or be handed over raises an error; when drawing fails the job
// is aborted, so that the printer takes the next job.
void PrintCharacterArt(QPrinter& printer, const TextPane& pane, const Bytes& title);

// PrintCharacterArt on a new printer object for the default printer.
void PrintOnDefaultPrinter(const TextPane& pane, const Bytes& title);

}  // namespace mozaikan
