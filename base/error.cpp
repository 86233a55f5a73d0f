/*
 * Builds the program's error messages. Each error keeps its CP932 text and a UTF-8 copy, made once
 * in the constructor, that what() hands out. Fixed messages come from UTF-8 literals through
 * FromUtf8. Messages about a name or a number fill the %s of a template with the argument's bytes
 * through FormatMessage.
 */
#include "base/error.h"

#include "base/cp932.h"

namespace mozaikan {

Error::Error(Bytes cp932Message)
    : message_(std::move(cp932Message)), utf8_(Utf8FromCp932Name(message_)) {}

Error Error::FromUtf8(std::string_view utf8Message) { return Error(Cp932FromUtf8(utf8Message)); }

std::string Error::Utf8() const { return utf8_; }

Bytes FormatMessage(std::string_view utf8Template, const Bytes& argument) {
  Bytes text = Cp932FromUtf8(utf8Template);
  const auto at = text.find("%s");
  if (at != Bytes::npos) text.replace(at, 2, argument);
  return text;
}

Error FileOpenError(const Bytes& name) {
  return Error(FormatMessage("ファイル %s は開けません", name));
}
Error FileCreateError(const Bytes& name) {
  return Error(FormatMessage("ファイル %s を作成できません", name));
}
Error FolderCreateError(const Bytes& name) {
  return Error(FormatMessage("フォルダ %s を作成できません", name));
}
Error OutOfMemoryError() { return Error::FromUtf8("メモリが不足しています"); }
Error WriteError() { return Error::FromUtf8("ストリームへの書き込みエラー"); }
Error TextTooLargeError() { return Error::FromUtf8("文字列の大きさが メモ の制限を越えました"); }
Error NotIntegerError(const Bytes& text) {
  return Error(FormatMessage("'%s' は整数ではありません", text));
}
Error IntegerDivisionByZeroError() { return Error::FromUtf8("ゼロによる除算"); }
Error InvalidFloatOperationError() { return Error::FromUtf8("不正な浮動小数点数演算命令"); }
Error FloatDivisionByZeroError() { return Error::FromUtf8("0 による浮動小数点数除算"); }
Error FloatOverflowError() { return Error::FromUtf8("浮動小数点数のオーバーフロー"); }
Error JpegError(int code) { return Error(FormatMessage("JPEG エラー #%s", std::to_string(code))); }

}  // namespace mozaikan
