#pragma once
// The drawing of a plot without its texts, for the checks that compare it with the drawing with
// them: a painter that drops every text and passes everything else on to its device.
//
// It is a placing painter itself, so that the placing painter that a plot routine makes around it
// passes everything on to it as drawn, before any text is placed: what reaches the device is what
// the routine drew, whole, with nothing broken, covered or moved for a text. The texts the routine
// wrote are kept, with what each labels, where the routine put them.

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
    void TextLine(int, int, int, int) override {}

    // The texts in the order written.
    std::vector<WrittenText> written;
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
