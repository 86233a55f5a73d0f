// The print command of page "MojiData": signs the art in the text pane, shows
// it signed, asks, and prints it on one page of the default printer under the
// source picture's name.
#pragma once

#include "base/bytes.h"

class QWidget;

namespace mozaikan {

class MemoView;
class TextPane;

// window is the parent of the question box and of the progress dialog.
void SignAndPrint(QWidget* window, TextPane& pane, MemoView& memo, const Bytes& pictureName);

}  // namespace mozaikan
