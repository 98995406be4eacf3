#pragma once
// Where the texts of a plot go so that they keep clear of each other, of the plot's lines and
// marks and of the edges of the drawing area: a tick number at its one place, with a halo that
// breaks the lines through it; any other text at the first free place of the short ranked list
// its kind gives, or left out where its kind allows and none is free.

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
// Whether a curve turns at a point, given the directions away from it along the curve on either
// side: by more than 45 degrees from a straight run (a profile's corner, a polar's bend). A break
// around a text must not hide such a turn, nor an end.
inline bool TurnsAt(double ux, double uy, double vx, double vy) {
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    return lu > 0 && lv > 0 && (ux * vx + uy * vy) / (lu * lv) > -std::cos(M_PI / 4);
}

// Whether the placing painters break the lines through their texts (on unless set off); off for
// the label check's drawing of a plot without its texts, which must show every line whole.
void SetLineBreaks(bool on);

// The one way the plots place their labels: a painter in front of the device that holds back
// everything drawn through it until Finish() (at the latest at its end) and then draws it with
// each text where it was given when that place is free: inside the drawing area, kLineGap clear
// of every line, arc, box, handle and dot drawn through it, and clear of the texts written before
// it. A text whose place is taken moves only as its kind allows (PlotTextKind): a tick number
// never, but along its axis just clear of a crossing axis; a handle's letter to one of eight
// places around its handle, each 3 pixels nearer to its own handle than to any other; a label
// beside its arc, curve end or line sample to one of a few places within a letter's height; a
// caption stays. Captions are placed first, so a legend gives way before a caption. Where a line
// still passes through a text (a curve through a tick number, a text with no free place of its
// kind), the line is broken around the text, kHalo clear of it: a text without a free place takes
// the first of its places where that break hides no end or turn of a curve and no more of it than
// its own width. A label beside something may bring further places of the routine's own
// (PlotTextRole::places), and may be left out where none is free (PlotTextRole::omittable).
// Routines that draw more than one piece of a canvas (a plot and its handles) share one or nest
// theirs: a placing painter made on another passes everything on, so the outer one places every
// text knowing every line.
class LabelPlacingPainter : public PlotPainter {
  public:
    // The pixels a text keeps from any line or mark and from the edge of the drawing area.
    static constexpr int kLineGap = 2;
    // The pixels between a text and the ends of a line broken around it: a line end nearer reads
    // as a sign or a dash.
    static constexpr int kHalo = 4;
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
    // The window's title (canvas pixels) over a plot whose origin stands at (x, y) of the
    // canvas; nothing where there is no title. Returns its box relative to (x, y), empty where
    // none is kept.
    PlotRect KeepTitle(const PlotText& title, int x = 0, int y = 0);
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
    PlotRect Area() override;
    void Clip(const PlotRect& rect) override;
    // The routines clip to rectangles; the holes are the placer's own, cut where it draws.
    void ClipOut(const PlotRect& rect, const std::vector<PlotRect>&) override { Clip(rect); }
    void Unclip() override;

  private:
    struct Stroke {
        int x1, y1, x2, y2;
        bool clipped;
        PlotRect clip;
        bool breakable;  // a line of its own, which a text may break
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
    size_t AddStroke(int x1, int y1, int x2, int y2, bool breakable = false);
    void Hold(const Step& step);
    void Draw(const Step& step);
    // A stroke as pieces outside the halos of the texts it passes through.
    void DrawBroken(size_t stroke, int originX, int originY, const std::vector<PlotRect>& halos);
    template <class Visit>
    static bool StrokePixels(const Stroke& s, const Visit& visit);
    static bool StrokeIn(const Stroke& s, const PlotRect& r);
    void PlaceGroups(std::vector<Group>& groups);
    // Whether a stroke stays whole where a text crosses it: a box's edge, or a short line that
    // joins no other (a tick, a marker).
    bool Mark(size_t stroke);
    // Whether a mark, handle or dot lies in a box (a sloped stroke with the pixels beside it).
    bool MarkIn(const PlotRect& r);
    // The breakable strokes that pass within a text's gap of its box (a caption's: through it).
    std::vector<size_t> Crossing(const PlotRect& box, bool caption);
    // Whether breaking the lines through a text at `box` hides the end or a turn of a curve, or
    // more of it than the text is wide.
    bool HaloHides(const PlotRect& box);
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
