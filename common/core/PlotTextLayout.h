#pragma once
// Where the texts of a plot go so that none hides any pixel of what the plot draws: each at the
// first free place that its kind allows (a row of tick numbers moved off its axis as one, a
// letter on the rings around its handle, a label or legend along its short ranked list), or left
// out where its kind allows that and none is free. Nothing drawn is ever broken for a text.

#include <cmath>
#include <string>
#include <vector>

#include "common/core/PlotPainter.h"

namespace luvo {

// A text and the place of its top-left corner.
struct PlotText {
    std::string text;
    double x = 0;
    double y = 0;
};

// The room of a text on a canvas, shared by the placer and the plots that size their numbers.
class PlotTextLayout {
  public:
    // The pixels a text keeps from the edge of the drawing area and from the texts above and
    // below it: one flush with the edge reads as cut off, two stacked without a gap as one.
    static constexpr int kGap = 2;

    // Where in the drawing area a text may stand: kGap inside its edge.
    static PlotRect Inner(const PlotRect& area) {
        return {area.x + kGap, area.y + kGap, area.width - 2 * kGap, area.height - 2 * kGap};
    }
    // A placed text's box as it is kept: wider on every side, so that a text placed after it
    // keeps a gap from it.
    static PlotRect Spaced(const PlotRect& r) {
        return r.width > 0 ? PlotRect{r.x - 2, r.y - kGap, r.width + 4, r.height + 2 * kGap} : r;
    }
};

// Every routine that draws a plot, by name: each draws through a placing painter that names it,
// so that the label check can tell a routine that it does not cover.
enum class PlotRoutine {
    LltCirculation,
    LltCirculationHandles,
    LltChord,
    LltChordHandles,
    LltTwist,
    LltTwistHandles,
    LltTwistResult,
    LltChordResult,
    LltCirculationLift,
    LltResultsCirculationLift,
    EtlPlanform,
    EtlChordHandles,
    EtlTwist,
    EtlTwistHandles,
    EtlCirculationLift,
    EtlResultsCirculationLift,
    VlmSpanLoad,
    CpPlot,
    WarningText,
    Panel3dSpanLoad,
    Panel3dSpanDrag,
    Panel3dLiftAlpha,
    Panel3dDragPolar,
    Panel3dSpeedPolar,
    Panel3dPowerPolar,
    Panel3dFlapSections,
    PlanformView,
    FrontView,
    ProfileView,
    ChordwiseSpacingSketch,
    SupersonicCamber,
    SupersonicThickness,
    SupersonicResult,
    SupersonicContour,
    SupersonicPressure,
    CamberPlot,          // the thin-airfoil camber-line plots ("Skelettlinie")
    CamberPressurePlot,  // the thin-airfoil pressure plots
    Count
};

// Called with the routine of every placing painter made from now on (nullptr: none); for the
// label check, which learns so which routines its cases drew.
using PlotRoutineHook = void (*)(PlotRoutine);
void SetPlotRoutineHook(PlotRoutineHook hook);

// The one way the plots place their labels: a painter in front of the device that holds back
// everything drawn through it until Finish() (at the latest at its end), then draws it whole and
// writes each text at the first free place of its kind: inside the drawing area, kLineGap clear of
// every line, arc, box, handle and dot drawn through it, and clear of the texts placed before it.
// Captions first, where they are given; then the legends along their lists, kept at their first
// place where none is free; then the tick numbers by rows (those of one axis on one
// side of it), each centred on its tick, the row moved away from its axis as one by the fewest
// pixels that free it (up to two numbers' heights), a number that no row frees left out; only
// where no row frees as many, a number whose whole place an axis crossing it at its tick runs
// through slides along its axis beside that axis (and, failing that, past what else crosses the
// axis there); then labels beside an arc, curve end or arrow along their own moves and the
// routine's places (PlotTextRole::places), left out where none is free; then handle letters on
// the rings of 8 places 4, 10 and 16 pixels around their handle, each 3 pixels nearer to its own
// handle than to any other and out of the captions' and title's rows; a letter with no free place
// takes one that only tick numbers hold where their axes keep two numbers each (those are left
// out), else it is left out. Routines that draw more than one piece of a canvas (a plot and
// its handles) share one or nest theirs: a placing painter made on another passes everything on, so
// the outer one places every text knowing every line.
class LabelPlacingPainter : public PlotPainter {
  public:
    // The pixels a text keeps from any line or mark and from the edge of the drawing area.
    static constexpr int kLineGap = 2;
    // The pixels by which a handle's letter is nearer to its own handle than to any other.
    static constexpr int kHandleMargin = 3;

    LabelPlacingPainter(PlotPainter& device, PlotRoutine routine);
    ~LabelPlacingPainter() override { Finish(); }
    LabelPlacingPainter(const LabelPlacingPainter&) = delete;
    LabelPlacingPainter& operator=(const LabelPlacingPainter&) = delete;

    // Something that the window draws on the same canvas, in the coordinates of the current
    // origin: a text (its title, whose row no handle's letter enters) or a mark.
    void Keep(const PlotRect& r);
    PlotRect KeepText(const std::string& text, int x, int y);
    // The window's title (canvas pixels, the plots' small font, which it selects) over a plot
    // drawn in the current origin; nothing where there is no title. Returns its box in the
    // coordinates of that origin, empty where none is kept.
    PlotRect KeepTitle(const PlotText& title);
    // A line drawn by another routine on the same canvas (a curve under the handles).
    void KeepLine(int x1, int y1, int x2, int y2) {
        if (outer_ != nullptr) {
            outer_->KeepLine(x1, y1, x2, y2);
        } else {
            AddStroke(x1, y1, x2, y2);
        }
    }
    // Draws what was held back so far, with its texts.
    void Finish();

    void SetOrigin(int x, int y) override;
    void SetPen(const PlotPen& pen) override;
    void SetBrush(const PlotBrush& brush) override;
    void SetTextColour(PlotColour colour) override;
    void UseSmallFont() override { device_.UseSmallFont(); }
    void UseStockSmallFont() override { device_.UseStockSmallFont(); }
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x, int y, int width, int height) override;
    void Ellipse(int x, int y, int width, int height) override;
    void Arc(int x1, int y1, int x2, int y2, int xc, int yc) override;
    void EllipticArc(int x, int y, int width, int height, double start, double end) override;
    void Text(const std::string& text, int x, int y) override;
    void TextOver(const std::string& text, int x, int y) override;
    void TextLine(int x1, int y1, int x2, int y2) override;
    void SetTextRole(const PlotTextRole& role) override;
    PlotSize TextSize(const std::string& text) override { return device_.TextSize(text); }
    PlotBlankRows NumberBlankRows() override { return device_.NumberBlankRows(); }
    PlotRect Area() override;
    void Clip(const PlotRect& rect) override;
    void Unclip() override;

  private:
    struct Stroke {
        int x1, y1, x2, y2;
        bool clipped;
        PlotRect clip;
        // Neither level nor upright: the device smooths it into the pixels beside it.
        bool Sloped() const { return x1 != x2 && y1 != y2; }
    };
    // A drawing step held back, in the coordinates of its origin.
    struct Step {
        enum class Kind {
            Origin,
            Pen,
            Brush,
            Line,
            Rectangle,
            Ellipse,
            Arc,
            EllipticArc,
            Clip,
            Unclip
        };
        Kind kind;
        int v[6];
        double start, end;
        PlotPen pen;
        PlotBrush brush;
        size_t stroke, strokes;  // Line, Arc, EllipticArc: its first stroke and their number
        int originX, originY;
    };
    struct HeldText {
        std::string text;
        PlotRect box;  // device pixels
        int originX, originY;
        PlotColour colour;
        bool over;             // moves with the text before it
        PlotTextRole role;     // anchor in device pixels
        PlotBlankRows blank;   // a number's: the rows of its box above and below its digits
        bool omitted = false;  // found no free place and may be left out
    };
    // A line that belongs to a text, from that text's corner, drawn with it.
    struct HeldLine {
        size_t text;
        int dx1, dy1, dx2, dy2;
        PlotPen pen;
    };
    // A text with the ones written over it, placed as one box.
    struct Group {
        size_t first, last;
        PlotRect box;
    };
    size_t AddStroke(int x1, int y1, int x2, int y2);
    void Hold(const Step& step);
    void Draw(const Step& step);
    template <class Visit>
    static bool StrokePixels(const Stroke& s, const Visit& visit);
    static bool StrokeIn(const Stroke& s, const PlotRect& r);
    void PlaceGroups(std::vector<Group>& groups);
    // The box of the texts first..last with their lines, as they stand.
    PlotRect BoxOf(size_t first, size_t last) const;
    // Whether anything drawn lies in a box (a sloped stroke with the pixels beside it, which the
    // device smooths it into). The strokes are looked up by the cells of 32 x 32 pixels that
    // they touch, indexed on first use: a curve is drawn as thousands of short strokes.
    bool DrawnIn(const PlotRect& r);
    template <class Visit>
    void StrokesNear(const PlotRect& r, const Visit& visit);
    void Hold(const std::string& text, int x, int y, bool over);

    PlotPainter& device_;
    LabelPlacingPainter* outer_;  // the device, when it places the texts itself
    PlotRect deviceArea_;         // the device's whole area, device pixels
    PlotRect area_;               // device pixels
    int originX_ = 0, originY_ = 0;
    PlotColour colour_ = PlotColour::Black();
    bool clipped_ = false;
    PlotPen pen_ = PlotPen::StockBlack();  // a fresh context's until one is set
    PlotRect clip_;                        // device pixels
    PlotTextRole role_;                    // of the next text
    std::vector<Step> steps_;
    std::vector<Stroke> strokes_;
    std::vector<PlotRect> solids_;
    std::vector<PlotRect> handles_;  // the handles drawn, device pixels
    std::vector<PlotRect> titles_;   // the window's texts on the canvas
    std::vector<HeldText> texts_;
    std::vector<HeldLine> textLines_;
    bool indexed_ = false;
    size_t indexedStrokes_ = 0;  // the strokes the index holds
    int cellLeft_ = 0, cellTop_ = 0, cellColumns_ = 0, cellRows_ = 0;
    std::vector<std::vector<size_t>> cells_;
    std::vector<size_t> farStrokes_;  // reaching beyond the area: compared with every box
};

}  // namespace luvo
