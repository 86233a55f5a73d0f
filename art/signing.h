// Signing the character art.
#pragma once

#include "base/bytes.h"

namespace mozaikan {

class TextPane;

// "＊霞草画舎" in CP932: ten bytes, five full-width characters.
const Bytes& Signature();

// Removes every empty line, then writes the signature over the last 10 bytes
// of the last line (a shorter last line becomes the signature alone), unless
// that line already holds the signature. A pane left without lines becomes the
// signature alone, with no line break.
void SignText(TextPane& pane);

}  // namespace mozaikan
