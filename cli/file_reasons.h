// Why a file named on the command line could not be used, in the program's
// words, so that every message of mozaikan-cli names the file and the reason.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace mozaikan::cli {

// Why the named file cannot be opened for reading: "ファイルがありません",
// "フォルダです", "読み取る権限がありません", "ファイルではありません"; "" when
// it can be opened.
std::string WhyNotReadable(const std::string& name);

// Why a file of that name cannot be written: "フォルダです", "書き込む権限が
// ありません", "フォルダ DIR がありません", "DIR はフォルダではありません", ...;
// "" when nothing is seen to stop it.
std::string WhyNotWritable(const std::string& name);

// Why a folder of that name cannot be made: "ファイルがあります", "DIR は
// フォルダではありません", "フォルダ DIR に書き込む権限がありません", ...; ""
// when nothing is seen to stop it.
std::string WhyNoFolder(const std::string& name);

// What the bytes a file starts with show it to be: "JPEG", "PNG", "GIF",
// "BMP", "TIFF", "WebP"; "" for anything else.
std::string KindOfContent(std::string_view head);

// The first bytes of the named file, up to n; "" when it cannot be read.
std::string HeadOf(const std::string& name, size_t n);

// Raises "NAME: 文字絵のテキストではありません（…）" when the named file is a
// picture (by its first bytes) or holds a NUL byte anywhere, and the reason
// when it cannot be read.
void RequireText(const std::string& name);

// "NAME: reason" (the name as the system has it, the reason in UTF-8).
Error NamedError(const std::string& name, std::string_view reason);

// A picture that could not be converted, named with the reason: why it cannot
// be read, that it is not the kind its name says (the program's own message,
// with the library's code, after it), or the program's message.
Error PictureFailure(const std::string& picture, const Error& failure);

// Runs write, which writes the named file; an error it raises comes out with
// the file's name and, where one is seen, the reason: "ファイル X を作成でき
// ません（フォルダ D がありません）", "X: ストリームへの書き込みエラー".
void WritingNamed(const std::string& name, const std::function<void()>& write);

// Makes the folder and the folders above it that are missing; the error
// names the reason: "フォルダ X を作成できません（ファイルがあります）".
void MakeFoldersNamed(const std::string& name);

// The text with every control character (C0, DEL; escapes too) shown as "?",
// so that nothing read from a file or a name drives the terminal.
std::string Printable(std::string_view utf8);

}  // namespace mozaikan::cli
