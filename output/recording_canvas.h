// A canvas that draws nothing and records what it is asked to do, for checking
// layouts. Its face is ideal: the text height at height h > 0 is h itself
// (a function of the height can replace it).
#pragma once

#include <functional>
#include <vector>

#include "output/canvas.h"

namespace mozaikan {

class RecordingCanvas : public Canvas {
 public:
  struct Rect {
    int x1, y1, x2, y2;
    int32_t brush, pen;
  };
  struct Text {
    int x, y;
    Bytes text;
    int height;
    int32_t brush, color;
  };

  // The text height of the default size (height 0).
  static constexpr int kDefaultTextHeight = 16;

  RecordingCanvas() = default;
  explicit RecordingCanvas(std::function<int(int height)> textHeight)
      : textHeight_(std::move(textHeight)) {}

  void SetBrushColor(int32_t color) override { brush_ = color; }
  void SetPenColor(int32_t color) override { pen_ = color; }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    rects.push_back({x1, y1, x2, y2, brush_, pen_});
  }
  void SetFontName(const Bytes& face) override { fontName = face; }
  void SetFontHeight(int height) override {
    height_ = height;
    ++heightChanges;
  }
  int FontHeight() const override { return height_; }
  void SetFontColor(int32_t color) override { fontColor_ = color; }
  int TextHeight(const Bytes&) override {
    ++measures;
    if (textHeight_) return textHeight_(height_);
    return height_ > 0 ? height_ : kDefaultTextHeight;
  }
  void TextOut(int x, int y, const Bytes& text) override {
    texts.push_back({x, y, text, height_, brush_, fontColor_});
  }

  int32_t Brush() const { return brush_; }
  int32_t Pen() const { return pen_; }
  int32_t FontColor() const { return fontColor_; }

  std::vector<Rect> rects;
  std::vector<Text> texts;
  Bytes fontName;
  int heightChanges = 0;
  int measures = 0;

 private:
  std::function<int(int)> textHeight_;
  int32_t brush_ = kWhite;
  int32_t pen_ = kBlack;
  int32_t fontColor_ = kBlack;
  int height_ = 0;
};

}  // namespace mozaikan
