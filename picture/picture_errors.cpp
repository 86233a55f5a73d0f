/*
 * Builds the Error values for pictures that cannot be changed, extensions no loader takes, and
 * broken bitmaps.
 */
#include "picture/picture_errors.h"

namespace mozaikan {

Error NotRasterError() {
  return Error::FromUtf8("ビットマップを持っている時のみイメージの変更が可能です");
}
Error UnknownExtensionError(const Bytes& ext) {
  return Error(FormatMessage("拡張子 .%s の画像形式は処理できません", ext));
}
Error InvalidBitmapError() { return Error::FromUtf8("ビットマップイメージが不正です"); }

}  // namespace mozaikan
