#pragma once
// The drawing of a plot without its texts, for the checks that compare it with the drawing with
// them: a painter that drops every text and passes everything else on to its device.
//
// It is a placing painter itself, so that the placing painter that a plot routine makes around it
// passes everything on to it as drawn, before any text is placed: what reaches the device is what
// the routine drew, whole, with nothing broken, covered or moved for a text. The texts the routine
// wrote are kept, with what each labels, where the routine put them.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/core/PlotPainter.h"
#include "common/core/PlotTextLayout.h"

namespace luvo::test {

// A text as a routine wrote it (or as it was drawn), in canvas pixels: `over` when it was written
// over the text before it (a subscript, the rest of a caption in its gaps).
struct WrittenText {
    std::string text;
    PlotPoint at;
    PlotTextRole role;  // anchor and places in canvas pixels
    bool over = false;
};

// A line written as part of a text (a legend's sample, a fraction's bar): the text written last
// before it, by its index among the texts written, and the line's box from that text's corner.
struct WrittenLine {
    size_t text;
    PlotRect offset;
};

// The role of a text, moved from the coordinates of an origin into canvas pixels.
inline PlotTextRole InCanvas(PlotTextRole role, int originX, int originY) {
    role.anchor.x += originX;
    role.anchor.y += originY;
    for (PlotPoint& p : role.places) p.x += originX, p.y += originY;
    return role;
}

class TextlessPainter : public LabelPlacingPainter {
  public:
    // The routine named here is never reported: the check reads which routines a case drew from
    // its drawing with texts.
    explicit TextlessPainter(PlotPainter& device)
        : LabelPlacingPainter(device, PlotRoutine::Count) {}

    void SetOrigin(int x, int y) override {
        originX_ = x, originY_ = y;
        LabelPlacingPainter::SetOrigin(x, y);
    }
    void Rectangle(int x, int y, int width, int height) override {
        // Handles are the small boxes (4 x 4, and the markers up to 8 x 8).
        if (width <= 8 && height <= 8)
            handles.push_back({x + originX_, y + originY_, width, height});
        LabelPlacingPainter::Rectangle(x, y, width, height);
    }
    void SetTextRole(const PlotTextRole& role) override { role_ = role; }
    void Text(const std::string& text, int x, int y) override { Write(text, x, y, false); }
    void TextOver(const std::string& text, int x, int y) override { Write(text, x, y, true); }
    void TextLine(int x1, int y1, int x2, int y2) override {
        // With no text before it, it is a line of the drawing, as the placer draws it.
        if (written.empty()) {
            LabelPlacingPainter::Line(x1, y1, x2, y2);
            return;
        }
        const PlotPoint at = written.back().at;
        lines.push_back({written.size() - 1,
                         {std::min(x1, x2) + originX_ - at.x, std::min(y1, y2) + originY_ - at.y,
                          std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1}});
    }

    // The texts in the order written.
    std::vector<WrittenText> written;
    // The lines written as parts of those texts.
    std::vector<WrittenLine> lines;
    // The small rectangles drawn (the handles), canvas pixels.
    std::vector<PlotRect> handles;

  private:
    void Write(const std::string& text, int x, int y, bool over) {
        written.push_back(
            {text, {x + originX_, y + originY_}, InCanvas(role_, originX_, originY_), over});
        role_ = {};
    }

    int originX_ = 0, originY_ = 0;
    PlotTextRole role_;
};

}  // namespace luvo::test
