// The one error type of the program. It carries the message shown to the
// user, as CP932 bytes; the window shows it in an error box, the command line
// writes it to standard error in UTF-8, with the names it holds as the system
// has them (Utf8FromCp932Name).
#pragma once

#include <exception>
#include <string>

#include "base/bytes.h"

namespace mozaikan {

class Error : public std::exception {
 public:
  explicit Error(Bytes cp932Message);
  // Builds an error from a UTF-8 text of the program's own.
  static Error FromUtf8(std::string_view utf8Message);

  const Bytes& Message() const { return message_; }
  std::string Utf8() const;
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  Bytes message_;
  std::string utf8_;
};

// Replaces the first "%s" of a UTF-8 template (converted to CP932) by the
// given CP932 bytes.
Bytes FormatMessage(std::string_view utf8Template, const Bytes& argument);

// The messages of the windowing toolkit and the run time.
Error FileOpenError(const Bytes& name);      // "ファイル %s は開けません"
Error FileCreateError(const Bytes& name);    // "ファイル %s を作成できません"
Error FolderCreateError(const Bytes& name);  // "フォルダ %s を作成できません"
Error OutOfMemoryError();                    // "メモリが不足しています"
Error WriteError();                          // "ストリームへの書き込みエラー"
Error TextTooLargeError();  // "文字列の大きさが メモ の制限を越えました"
Error NotIntegerError(const Bytes& text);  // "'%s' は整数ではありません"
Error IntegerDivisionByZeroError();        // "ゼロによる除算"
Error InvalidFloatOperationError();        // "不正な浮動小数点数演算命令"
Error FloatDivisionByZeroError();          // "0 による浮動小数点数除算"
Error FloatOverflowError();                // "浮動小数点数のオーバーフロー"
Error JpegError(int code);                 // "JPEG エラー #%d"

}  // namespace mozaikan
