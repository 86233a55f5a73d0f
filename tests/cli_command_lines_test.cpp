// mozaikan-cli as a user types it: each row a command line, run in a fresh
// folder, and all it must give: exit status, standard output and error, and
// the files it leaves (no other file made, changed or removed).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "convert_fixtures.h"
#include "picture_format_fixtures.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::Sj;

// An expected text: exactly this, or, ending in "…", a text that starts so.
// "{root}" stands for the folder of the run.
struct Text {
  std::string text;
  Text(const char* t) : text(t) {}  // NOLINT: rows read as plain strings

  // A "…" inside stands for any text too: the pieces between come in order.
  bool Matches(const std::string& got, const std::string& root) const {
    std::string want = text;
    for (size_t at; (at = want.find("{root}")) != std::string::npos;) want.replace(at, 6, root);
    const std::string more = "…";
    size_t from = 0, at = 0;
    for (size_t next; (next = want.find(more, from)) != std::string::npos;
         from = next + more.size()) {
      const std::string piece = want.substr(from, next - from);
      const size_t found = from == 0 ? (got.compare(0, piece.size(), piece) == 0 ? 0 : got.npos)
                                     : got.find(piece, at);
      if (found == got.npos) return false;
      at = found + piece.size();
    }
    const std::string last = want.substr(from);
    if (from == 0) return got == want;
    return got.size() >= at + last.size() &&
           got.compare(got.size() - last.size(), last.size(), last) == 0;
  }
};

struct Line {
  const char* args;
  int status;
  Text out;
  Text err;
  std::set<std::string> made;  // the files it adds, by name in the workspace
  const char* folder = "";     // where it runs, inside the workspace
  const char* shell = "";      // shell words before the program: limits, environment
};

std::string GreyPng(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(qRgb(96, 96, 96));
  return test::Encoded(picture, "PNG");
}

std::string SmallJpeg() {
  test::Picture picture = test::Picture::Filled(48, 32, 0x808080);
  for (int x = 0; x < 48; ++x) picture.Set(x, x % 32, 0x000000);
  return test::Jpeg(picture, test::JpegKind::Colour);
}

// A JPEG file that declares 10000 x 10000 pixels but ends after its first
// rows: it is converted whole, the rest grey, into 200 MB of art.
std::string HugeJpeg() {
  std::string jpeg = SmallJpeg();
  const size_t frame = jpeg.find("\xFF\xC0");
  const std::string size = "\x27\x10\x27\x10";
  jpeg.replace(frame + 5, 4, size);
  return jpeg;
}

// A folder with the default table, pictures and texts, names CP932 cannot
// hold among them, a folder without a table ("bare") and two data folders
// holding an installed table ("share", "home").
class Workspace {
 public:
  Workspace() {
    const std::string table = test::ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll");
    const std::string jpeg = SmallJpeg();
    const std::string bmp =
        test::Bmp(test::Picture::Filled(48, 32, 0x404040), test::BmpKind::Bits24);
    for (const char* folder :
         {"a", "b", "ü", "bare", "share", "share/mozaikan", "home", "home/mozaikan"})
      mkdir((dir_ / folder).c_str(), 0755);
    const std::map<std::string, std::string> files = {
        {"MSG.dll", table},
        {"share/mozaikan/MSG.dll", table},
        {"home/mozaikan/MSG.dll", table},
        {"tablé.dll", table},
        {"x.jpg", jpeg},
        {"x.bmp", bmp},
        {"a/x.jpg", jpeg},
        {"b/x.jpg", jpeg},
        {"café.jpg", jpeg},
        {"-x.jpg", jpeg},
        {"ü/x.bmp", bmp},
        {"bare/x.jpg", jpeg},
        {"huge.jpg", HugeJpeg()},
        {"broken.png", test::ReadFile(MOZAIKAN_TEST_DATA "/bad/truncated.png")},
        {"broken.tif", test::ReadFile(MOZAIKAN_TEST_DATA "/bad/junk.tif")},
        {"art.txt", Sj("■■□□\r\n□□■■\r\n")},
        {"ärt.txt", Sj("■■□□\r\n□□■■\r\n")},
        {"u8.txt", "██░░\n░░██\n"},
        {"k.txt", Sj("漢字\r\n問,x\r\n")},
        {"a.png", GreyPng(48, 32)},
        {"png.jpg", GreyPng(8, 8)},
        {"t.jpg", "not a picture\n"},
        {"noext", jpeg},
        {"tiny.bmp", test::Bmp(test::Picture::Filled(3, 3, 0x404040), test::BmpKind::Bits24)},
        {"nul.txt", std::string("\x81\xa1\0\x81\xa1\r\n", 7)},
    };
    for (const auto& [name, bytes] : files) test::WriteFile(dir_ / name, bytes);
    // Names that reach an input through links.
    symlink("a.png", (dir_ / "link.png").c_str());
    symlink("art.txt", (dir_ / "artlink.png").c_str());
    link((dir_ / "x.jpg").c_str(), (dir_ / "twin.jpg").c_str());
  }
  const std::string& Path() const { return dir_.Path(); }

 private:
  test::ScratchDir dir_;
};

// When each file of the folder was last changed, by name.
std::map<std::string, long long> ChangeTimes(const std::map<std::string, std::string>& files,
                                             const std::string& folder) {
  std::map<std::string, long long> times;
  for (const auto& [name, bytes] : files) {
    struct stat st;
    if (lstat((folder + "/" + name).c_str(), &st) == 0)
      times[name] = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
  }
  return times;
}

void Check(const Line& line) {
  const Workspace space;
  const std::map<std::string, std::string> before = test::FilesIn(space.Path());
  const std::map<std::string, long long> beforeTimes = ChangeTimes(before, space.Path());
  std::string shell = line.shell;
  for (size_t at; (at = shell.find("{root}")) != std::string::npos;)
    shell.replace(at, 6, space.Path());
  const test::CliRun run = test::RunCli(space.Path() + "/" + line.folder, line.args, "", shell);
  SCOPED_TRACE(std::string(line.shell) + " mozaikan-cli " + line.args);
  EXPECT_EQ(run.status, line.status) << run.err;
  EXPECT_TRUE(line.out.Matches(run.out, space.Path())) << run.out.substr(0, 200);
  EXPECT_TRUE(line.err.Matches(run.err, space.Path())) << run.err;

  std::map<std::string, std::string> after = test::FilesIn(space.Path());
  std::set<std::string> made;
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) made.insert(name);
  EXPECT_EQ(made, line.made);
  for (const auto& [name, bytes] : before)
    EXPECT_TRUE(after.count(name) && after[name] == bytes) << name << " changed or went";
  const std::map<std::string, long long> afterTimes = ChangeTimes(before, space.Path());
  for (const auto& [name, time] : beforeTimes)
    EXPECT_EQ(afterTimes.count(name) ? afterTimes.at(name) : -1, time) << name << " written";
}

void CheckAll(const std::vector<Line>& lines) {
  for (const Line& line : lines) Check(line);
}

TEST(CliCommandLines, TheInstalledTableWhenTheFolderHasNone) {
  CheckAll({
      // clang-format off
      {"convert x.jpg -b 4 --verbose", 0, "", "グリフ表 {root}/share/mozaikan/MSG.dll を使います\n",
       {"bare/x.txt"}, "bare", "XDG_DATA_DIRS='{root}/share'"},
      {"convert x.jpg -b 4 --verbose", 0, "", "グリフ表 {root}/home/mozaikan/MSG.dll を使います\n",
       {"bare/x.txt"}, "bare", "XDG_DATA_HOME='{root}/home' XDG_DATA_DIRS='{root}/share'"},
      {"convert x.jpg -b 4 --verbose", 0, "", "グリフ表 MSG.dll を使います\n", {"x.txt"}, "",
       "XDG_DATA_DIRS='{root}/share'"},
      {"measure 問 --verbose --no-header", 0, "問\t…", "グリフ表 {root}/share/mozaikan/MSG.dll を使います\n", {},
       "bare", "XDG_DATA_DIRS='relative:{root}/share'"},
      {"build-table --kana -o - --verbose", 0, "0,…",
       "グリフ表 {root}/share/mozaikan/MSG.dll を使います\n", {}, "bare",
       "XDG_DATA_DIRS='{root}/share'"},
      {"convert x.jpg", 1, "",
       "グリフ表 MSG.dll が見つかりません（現在のフォルダ、…を探しました。--table FILE "
       "で指定できます）\n", {}, "bare", ""},
      {"convert x.jpg --table none.dll", 1, "", "--table none.dll: ファイルがありません\n", {},
       "bare", "XDG_DATA_DIRS='{root}/share'"},
      // clang-format on
  });
}

TEST(CliCommandLines, ABatchLosesNoArt) {
  const char* kTwoConverted = "変換 2 枚、失敗 0 枚、未処理 0 枚\n";
  CheckAll({
      // clang-format off
      {"convert a/x.jpg b/x.jpg --output-dir art", 2, "",
       "mozaikan-cli convert: a/x.jpg と b/x.jpg の文字絵はどちらも art/x.txt に書き出されます"
       "（--full-names で分けられます）\n使い方: mozaikan-cli convert PICTURE... [OPTION]...…",
       {}},
      {"convert x.jpg x.bmp", 2, "",
       "mozaikan-cli convert: x.jpg と x.bmp の文字絵はどちらも x.txt に書き出されます…", {}},
      {"convert x.jpg x.jpg", 2, "", "mozaikan-cli convert: x.jpg と x.jpg は同じ画像です\n…", {}},
      {"convert a/x.jpg b/x.jpg --output-dir art --full-names -b 4", 0, "", kTwoConverted,
       {"art/a/x.jpg.txt", "art/b/x.jpg.txt"}},
      {"convert x.jpg x.bmp --full-names -b 4", 0, "", kTwoConverted, {"x.jpg.txt", "x.bmp.txt"}},
      {"convert x.jpg a/x.jpg --output-dir 出力/ö -b 4 --full-names", 0, "", kTwoConverted,
       {"出力/ö/x.jpg.txt", "出力/ö/a/x.jpg.txt"}},
      {"convert x.jpg --output-dir new/deep -b 4", 0, "", "変換 1 枚、失敗 0 枚、未処理 0 枚\n",
       {"new/deep/x.txt"}},
      // A folder that cannot be made says why.
      {"convert x.jpg --output-dir x.bmp/art", 1, "",
       "フォルダ x.bmp/art を作成できません（x.bmp はフォルダではありません）\n", {}},
      {"convert x.jpg a/x.jpg --output-dir x.bmp --full-names", 1, "",
       "フォルダ x.bmp を作成できません（ファイルがあります）\n", {}},
      // clang-format on
  });
}

TEST(CliCommandLines, NamesAsTheSystemHasThem) {
  CheckAll({
      // clang-format off
      {"convert café.jpg -b 4", 0, "", "", {"café.txt"}},
      {"convert ü/x.bmp -b 4", 0, "", "", {"ü/x.txt"}},
      {"convert x.jpg -b 4 -o résumé.txt", 0, "", "", {"résumé.txt"}},
      {"convert x.jpg -b 4 --table tablé.dll", 0, "", "", {"x.txt"}},
      {"convert naïve.jpg", 1, "", "naïve.jpg: ファイルがありません\n", {}},
      {"render ärt.txt", 0, "", "", {"P_ärt.Jpg"}},
      {"convert -b 4 -- -x.jpg", 0, "", "", {"-x.txt"}},
      // A path's folder is kept and its dots do not count: the art goes beside the picture.
      {"convert ./x.jpg -b 4", 0, "", "", {"x.txt"}},
      {"convert ./a/../a/x.jpg -b 4", 0, "", "", {"a/x.txt"}},
      {"render ./ärt.txt", 0, "", "", {"P_ärt.Jpg"}},
      // clang-format on
  });
}

TEST(CliCommandLines, OneRuleForOutputs) {
  CheckAll({
      // clang-format off
      {"render art.txt -o -", 0, "\xFF\xD8\xFF…", "", {}},
      {"render art.txt -o r.png", 0, "", "", {"r.png"}},
      {"render art.txt -o r.webp", 2, "",
       "mozaikan-cli render: --output r.webp: 拡張子 .webp は WEBP の名前ですが、"
       "書き出すのは JPEG です\n…",
       {}},
      {"convert x.jpg -o x.gif", 2, "",
       "mozaikan-cli convert: --output x.gif: 拡張子 .gif は GIF の名前ですが、"
       "書き出すのはテキストです\n…",
       {}},
      {"convert x.jpg -o x.png --seed 1", 0, "", "", {"x.png"}},
      {"convert x.jpg -o x.svg --format html", 2, "",
       "mozaikan-cli convert: --output x.svg: 拡張子 .svg は SVG の名前ですが、"
       "書き出すのは HTML です\n…",
       {}},
      {"score x.bmp art.txt --heatmap -", 0, "\x89PNG\r\n…", "ssim=…", {}},
      {"score x.bmp art.txt --heatmap h.jpg", 2, "", "mozaikan-cli score: --heatmap…", {}},
      {"build-table --kana -o -", 0, "0,…", "", {}},
      {"build-table --kana -o t.PNG", 2, "", "mozaikan-cli build-table: --output…", {}},
      {"convert x.jpg -b 4 -o -", 0, "…", "", {}},
      // clang-format on
  });
}

TEST(CliCommandLines, HelpVersionAndShortForms) {
  CheckAll({
      // clang-format off
      {"--help", 0, "Usage: mozaikan-cli COMMAND…", "", {}},
      {"-h", 0, "Usage: mozaikan-cli COMMAND…", "", {}},
      {"convert -h", 0,
       "Usage: mozaikan-cli convert PICTURE... [OPTION]...\n"
       "Convert pictures into character art, saved as text.\n\nOptions:\n"
       "  -b, --block N               one character per N x N pixels (default 1)\n…",
       "", {}},
      {"--version", 0, "mozaikan-cli " MOZAIKAN_VERSION "\n", "", {}},
      {"-V", 0, "mozaikan-cli " MOZAIKAN_VERSION "\n", "", {}},
      {"convert x.jpg -b4 -j1 -oshort.txt --seed=3", 0, "", "", {"short.txt"}},
      {"convert x.jpg -b 4 --encoding UTF8 -o u.txt", 0, "", "", {"u.txt"}},
      {"convert x.jpg --block", 2, "", "mozaikan-cli convert: --block の後に値がありません\n…", {}},
      {"convert x.jpg --verbose=yes", 2, "", "mozaikan-cli convert: --verbose は値を取りません\n…",
       {}},
      {"convert x.jpg --bogus", 2, "",
       "mozaikan-cli convert: オプション --bogus はありません\n"
       "使い方: mozaikan-cli convert PICTURE... [OPTION]...（詳しくは mozaikan-cli convert --help）\n",
       {}},
      {"convert x.jpg --method stroke", 2, "",
       "mozaikan-cli convert: --method には tone, shape のどれかを指定してください\n…", {}},
      {"frobnicate", 2, "", "mozaikan-cli: コマンド frobnicate はありません\n…", {}},
      {"", 2, "", "mozaikan-cli: コマンドを指定してください\n…", {}},
      // clang-format on
  });
}

TEST(CliCommandLines, MessagesInTheProgramsVoice) {
  std::vector<Line> lines = {
      // clang-format off
      {"build-table --text k.txt -o t.dll", 0, "",
       "「,」を含む文字は登録できません（1 個を飛ばしました）\n", {"t.dll"}},
      {"measure 問 é", 1, "文字\t濃度\t偏り\n問\t…",
       "「é」は CP932 で表せない文字（é）を含むので測れません\n", {}},
      {"convert broken.png", 1, "", "broken.png: PNG イメージが不正です\n", {}},
      {"convert broken.tif", 1, "", "broken.tif: TIFF イメージが不正です\n", {}},
      {"convert x.jpg -o big.txt", 1, "", "big.txt: ストリームへの書き込みエラー\n", {}, "",
       "ulimit -f 1;"},
      {"render art.txt -o r.jpg", 1, "", "r.jpg: ストリームへの書き込みエラー\n", {}, "",
       "ulimit -f 1;"},
      {"score x.bmp u8.txt", 0, "ssim=…",
       "警告: 文字絵 u8.txt は CP932 の文字絵ではないようです（--encoding "
       "を確かめてください）\n",
       {}},
      {"score x.bmp art.txt --encoding utf-8", 0, "ssim=…",
       "警告: 文字絵 art.txt は UTF-8 の文字絵ではないようです（--encoding "
       "を確かめてください）\n",
       {}},
      {"score x.bmp art.txt", 0, "ssim=…", "", {}},
      // clang-format on
  };
  // Address space is no limit under the sanitizers, which reserve terabytes.
  if (!std::getenv("MOZAIKAN_SANITIZED"))
    lines.push_back({"convert huge.jpg -o big.txt",
                     1,
                     "",
                     "メモリが不足しています\n",
                     {},
                     "",
                     "ulimit -v 150000;"});
  CheckAll(lines);
}

// No command writes over what it reads: the picture, the art, the text or the
// table, by the same name, through a link or a folder.
TEST(CliCommandLines, NoInputIsWrittenOver) {
  const char* usage = "\n使い方: …";
  auto same = [&](const char* command, const char* output, const char* input) {
    return std::string("mozaikan-cli ") + command + ": 書き出し先 " + output + " は入力 " + input +
           " と同じファイルです（入力は書き換えません）" + usage;
  };
  const std::string pngOverItself = same("convert", "a.png", "a.png");
  const std::string jpegOverItself = same("convert", "x.jpg", "x.jpg");
  const std::string throughSymlink = same("convert", "link.png", "a.png");
  const std::string throughHardLink = same("convert", "twin.jpg", "x.jpg");
  const std::string inFolder = same("convert", "./a.png", "a.png");
  const std::string overTable = same("convert", "MSG.dll", "MSG.dll");
  const std::string renderOverText = same("render", "artlink.png", "art.txt");
  const std::string heatmapOverPicture = same("score", "a.png", "a.png");
  const std::string tableOverTable = same("build-table", "MSG.dll", "MSG.dll");
  const std::string tableOverText = same("build-table", "k.txt", "k.txt");
  CheckAll({
      {"convert a.png --format png", 2, "", pngOverItself.c_str(), {}},
      {"convert x.jpg --format jpeg -b 4", 2, "", jpegOverItself.c_str(), {}},
      {"convert a.png -b 4 -o link.png", 2, "", throughSymlink.c_str(), {}},
      {"convert x.jpg -b 4 --format jpeg -o twin.jpg", 2, "", throughHardLink.c_str(), {}},
      {"convert a.png x.jpg -b 4 --format png --output-dir .", 2, "", inFolder.c_str(), {}},
      {"convert x.jpg -b 4 -o MSG.dll", 2, "", overTable.c_str(), {}},
      {"render art.txt -o artlink.png", 2, "", renderOverText.c_str(), {}},
      {"score a.png art.txt --heatmap a.png", 2, "", heatmapOverPicture.c_str(), {}},
      {"build-table --kana -o MSG.dll", 2, "", tableOverTable.c_str(), {}},
      {"build-table --text k.txt -o k.txt", 2, "", tableOverText.c_str(), {}},
  });
}

// What converts nothing is refused, or said.
TEST(CliCommandLines, NothingConvertedIsNoSuccess) {
  CheckAll({
      // clang-format off
      {"convert x.jpg -b 0", 2, "",
       "mozaikan-cli convert: --block には 1 から 100 までの数を指定してください\n…", {}},
      {"convert x.jpg -b -3", 2, "", "mozaikan-cli convert: --block には 1 から 100 まで…", {}},
      {"convert x.jpg -b 1000", 2, "", "mozaikan-cli convert: --block には 1 から 100 まで…", {}},
      {"convert tiny.bmp -b 8", 0, "",
       "警告: tiny.bmp の文字絵は署名だけです（--block 8 では画像が小さすぎます）\n", {"tiny.txt"}},
      {"render a.png", 1, "", "a.png: 文字絵のテキストではありません（PNG 画像です）\n", {}},
      {"render nul.txt", 1, "", "nul.txt: 文字絵のテキストではありません（NUL バイトを含みます）\n",
       {}},
      {"print art.txt", 1, "", "印刷しますか？ [y/N] \n印刷を中止しました。\n", {}},
      // clang-format on
  });
}

// Each failure names its file and says what is wrong with it.
TEST(CliCommandLines, EveryFailureNamesTheFileAndTheReason) {
  CheckAll({
      // clang-format off
      {"convert t.jpg", 1, "", "t.jpg: JPEG ではありません（JPEG エラー #…）\n", {}},
      {"convert png.jpg", 1, "", "png.jpg: JPEG ではありません（PNG 画像です。JPEG エラー #…）\n",
       {}},
      {"convert a", 1, "", "a: フォルダです\n", {}},
      {"convert noext", 1, "", "noext: 拡張子がないので画像の形式が分かりません（…）\n", {}},
      {"convert x.jpg --table a.png", 1, "", "--table a.png: グリフ表ではありません（PNG 画像です）\n",
       {}},
      {"convert x.jpg --table k.txt", 1, "",
       "--table k.txt: グリフ表ではありません（'…' は整数ではありません）\n", {}},
      {"score a.png art.txt --block 5", 0, "ssim=…",
       "警告: --block 5 は文字絵（4 × 2 文字）と画像（48 × 32 ピクセル）の大きさに合いません\n",
       {}},
      {"score a.png art.txt --block 12", 0, "ssim=…", "", {}},
      {"measure 鬱 あ Ａ é", 1, "文字\t濃度\t偏り\n鬱\t…\nあ\t…\nＡ\t…\n",
       "「é」は CP932 で表せない文字（é）を含むので測れません\n", {}},
      // No name drives the terminal: its control characters show as "?".
      {"convert \"$(printf 'e\\033]0;x.jpg')\"", 1, "", "e?]0;x.jpg: ファイルがありません\n", {}},
      // A batch names each failure and ends with a count.
      {"convert x.jpg t.jpg a.png -b 4 -j 1 --output-dir out", 1, "",
       "t.jpg: JPEG ではありません（JPEG エラー #…）\n変換 2 枚、失敗 1 枚、未処理 0 枚\n",
       {"out/x.txt", "out/a.txt"}},
      // clang-format on
  });
}

// Shell words that take a permission away for one run: the mode is set before
// the program and put back when the shell ends. Root may read and write
// whatever the modes say, so a test run as root runs the program as nobody,
// whom they bind (the workspace open to look into).
std::string Denied(const std::string& mode, const std::string& name, const std::string& back) {
  const std::string run = geteuid() == 0 ? "chmod 755 {root}; setpriv --reuid=65534 "
                                           "--regid=65534 --clear-groups"
                                         : "";
  return "chmod " + mode + " " + name + "; trap 'chmod " + back + " " + name + "' EXIT; " + run;
}

// What may not be read or written is named with the reason.
TEST(CliCommandLines, WhatMayNotBeReadOrWrittenIsNamed) {
  if (geteuid() == 0 && system("setpriv --reuid=65534 true 2>/dev/null") != 0)
    GTEST_SKIP() << "run as root, and setpriv cannot run the program as another user";
  const std::string picture = Denied("0", "x.jpg", "644");
  const std::string table = Denied("0", "MSG.dll", "644");
  const std::string otherTable = Denied("0", "tablé.dll", "644");
  const std::string folder = Denied("555", "a", "755");
  const std::string closed = Denied("0", "a", "755");
  CheckAll({
      // clang-format off
      {"convert x.jpg -b 4", 1, "", "x.jpg: 読み取る権限がありません\n", {}, "", picture.c_str()},
      {"convert x.bmp -b 4", 1, "", "MSG.dll: 読み取る権限がありません\n", {}, "", table.c_str()},
      {"convert x.bmp -b 4 --table tablé.dll", 1, "", "--table tablé.dll: 読み取る権限がありません\n",
       {}, "", otherTable.c_str()},
      {"convert a/x.jpg -b 4", 1, "",
       "ファイル a/x.txt を作成できません（フォルダ a に書き込む権限がありません）\n", {}, "",
       folder.c_str()},
      {"convert x.jpg -b 4 --output-dir a/art", 1, "",
       "フォルダ a/art を作成できません（フォルダ a に書き込む権限がありません）\n", {}, "",
       folder.c_str()},
      {"convert x.jpg -b 4 --output-dir a/b/art", 1, "",
       "フォルダ a/b/art を作成できません（フォルダ a に入る権限がありません）\n", {}, "",
       closed.c_str()},
      // clang-format on
  });
}

}  // namespace
}  // namespace mozaikan
