// The shells' completion offers, as convert's pictures, exactly the files
// convert reads: a folder of pictures of every kind under names of every
// kind, converted by mozaikan-cli in one batch, against what the bash
// completion offers there and what the zsh completion's pattern matches.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <sstream>
#include <string>

#include "picture_format_fixtures.h"
#include "test_support.h"

namespace mozaikan::test {
namespace {

using Names = std::set<std::string>;

Names Lines(const std::string& text) {
  Names lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.back() != '/') lines.insert(line);  // folders aside
  return lines;
}

std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The files bash offers for "mozaikan-cli convert " in the folder.
Names BashOffers(const std::string& folder) {
  const std::string script =
      "source \"$1\"; COMP_WORDS=(mozaikan-cli convert \"\"); COMP_CWORD=2; _mozaikan_cli; "
      "printf \"%s\\n\" \"${COMPREPLY[@]}\"";
  return Lines(CommandOutput(
      "cd " + ShellQuote(folder) + " && PATH=" + ShellQuote(Folder(MOZAIKAN_CLI)) +
      ":\"$PATH\" bash --norc -c " + ShellQuote(script) + " _ " +
      ShellQuote(MOZAIKAN_SOURCE_DIR "/packaging/completion/mozaikan-cli.bash") + " 2>/dev/null"));
}

// The files the zsh completion's pattern of pictures matches in the folder,
// as _files -g globs it.
Names ZshMatches(const std::string& folder) {
  const std::string completion =
      ReadFile(MOZAIKAN_SOURCE_DIR "/packaging/completion/_mozaikan-cli");
  const std::string key = "local pictures='";
  const size_t start = completion.find(key) + key.size();
  const std::string pattern = completion.substr(start, completion.find('\'', start) - start);
  return Lines(CommandOutput("cd " + ShellQuote(folder) +
                             " && zsh -f -c 'setopt extendedglob nullglob; print -rl -- ${~1}' _ " +
                             ShellQuote(pattern) + " 2>/dev/null"));
}

TEST(PackageCompletion, OffersAsPicturesExactlyTheFilesConvertReads) {
  QImage picture(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) picture.setPixel(x, y, qRgb(16 * x, 16 * y, 128));
  const std::string jpeg = Encoded(picture, "jpeg"), png = Encoded(picture, "png"),
                    bmp = Encoded(picture, "bmp"), tiff = Tiff(picture, 1),
                    webp = Encoded(picture, "webp", 100),
                    gif = Gif(picture.convertToFormat(QImage::Format_Indexed8));
  const std::pair<const char*, const std::string&> files[] = {
      {"a.jpg", jpeg},     {"b.JPEG", jpeg}, {"c.jpe", jpeg}, {"d.jfif", jpeg}, {"e.b.jpg", jpeg},
      {"f.jpg.bak", jpeg}, {"jpg", jpeg},    {"g.bmp", bmp},  {"h.Png", png},   {"i.x.png", png},
      {"j.jpg.png", png},  {"k.gif", gif},   {"l.tif", tiff}, {"m.TIFF", tiff}, {"n.webp", webp},
      {"o.ico", png},      {"p", jpeg},      {"q.txt", png},  {"r.svg", png},   {"s.pnm", png},
  };
  const ScratchDir dir;
  std::string names;
  for (const auto& [name, data] : files) {
    WriteFile(dir / name, data);
    names += std::string(" ") + name;
  }
  ASSERT_NE(
      ReadFile(MOZAIKAN_SOURCE_DIR "/packaging/completion/_mozaikan-cli").find("local pictures='"),
      std::string::npos);
  const Names offered = BashOffers(dir.Path());
  const Names globbed = ZshMatches(dir.Path());

  WriteFile(dir / "MSG.dll", ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll"));
  RunCli(dir.Path(), "convert" + names + " -b 8 --seed 1 --full-names --output-dir out");
  Names read;
  for (const auto& [name, data] : files)
    if (!ReadFile(dir / ("out/" + std::string(name) + ".txt")).empty()) read.insert(name);
  ASSERT_TRUE(read.count("a.jpg") && read.count("n.webp") && !read.count("c.jpe"))
      << "convert read other files than expected";

  EXPECT_EQ(offered, read) << "bash";
  if (system("command -v zsh >/dev/null") == 0) {
    EXPECT_EQ(globbed, read) << "zsh";
  }
}

}  // namespace
}  // namespace mozaikan::test
