// The messages of pictures that cannot be read or changed.
#pragma once

#include "base/error.h"

namespace mozaikan {

Error NotRasterError();  // "ビットマップを持っている時のみイメージの変更が可能です"
Error UnknownExtensionError(const Bytes& ext);  // "拡張子 .%s の画像形式は処理できません"
Error InvalidBitmapError();                     // "ビットマップイメージが不正です"

}  // namespace mozaikan
