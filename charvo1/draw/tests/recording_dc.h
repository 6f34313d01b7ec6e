// A GraphDC that records what the painters draw; text is measured as 6 units per character and
// 12 units high.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "charvo1/draw/graph_dc.h"
#include "charvo1/draw/painters.h"

namespace charvo1::testing {

class RecordingDC : public GraphDC {
 public:
  struct Text {
    int x, y;
    std::string text;
    int escapement;
  };
  struct Object {
    int kind;  // 0 pen, 1 brush, 2 font
    DcLogBrush brush;
    DcLogFont font;
    int penWidth = 0;
  };
  struct Segment {
    int x1, y1, x2, y2;
  };
  std::vector<Text> texts;
  std::vector<Segment> segments;  // every LineTo from the current point
  std::vector<DcLogBrush> rectangleBrushes;
  std::vector<std::array<int, 4>> rectangles;  // left, top, right, bottom
  long long lines = 0;
  long long calls = 0;
  std::map<DcObject, Object> objects;

  DcObject CreatePen(int, int width, std::uint32_t) override { return Add({0, {}, {}, width}); }
  DcObject CreateBrushIndirect(const DcLogBrush& b) override { return Add({1, b, {}, 0}); }
  DcObject CreateFontIndirect(const DcLogFont& f) override { return Add({2, {}, f, 0}); }
  DcObject SelectObject(DcObject o) override {
    ++calls;
    auto it = objects.find(o);
    if (it == objects.end()) return 0;
    DcObject& slot = selected_[it->second.kind];
    const DcObject old = slot;
    slot = o;
    return old;
  }
  bool DeleteObject(DcObject o) override { return objects.erase(o) > 0; }
  void MoveTo(int x, int y) override {
    ++calls;
    at_ = {x, y};
  }
  void LineTo(int x, int y) override {
    ++calls;
    ++lines;
    segments.push_back({at_.x, at_.y, x, y});
    at_ = {x, y};
  }
  void Ellipse(int, int, int, int) override { ++calls; }
  void Polygon(const std::vector<DcPoint>&) override { ++calls; }
  void Rectangle(int left, int top, int right, int bottom) override {
    ++calls;
    rectangles.push_back({left, top, right, bottom});
    auto it = objects.find(selected_[1]);
    rectangleBrushes.push_back(it == objects.end() ? DcLogBrush{} : it->second.brush);
  }
  void TextOut(int x, int y, const std::string& t) override {
    ++calls;
    auto it = objects.find(selected_[2]);
    texts.push_back({x, y, t, it == objects.end() ? 0 : it->second.font.Escapement});
  }
  int TextHeight() override { return 12; }
  int TextWidth(const std::string& t) override { return 6 * static_cast<int>(t.size()); }

  std::vector<std::string> TextsAt(int escapement = 0) const {
    std::vector<std::string> out;
    for (const Text& t : texts)
      if (t.escapement == escapement) out.push_back(t.text);
    return out;
  }

 private:
  DcObject Add(Object o) {
    objects[next_] = o;
    return next_++;
  }
  DcObject next_ = 1;
  DcPoint at_;
  DcObject selected_[3] = {0, 0, 0};
};

}  // namespace charvo1::testing
