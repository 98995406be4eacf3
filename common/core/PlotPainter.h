#pragma once
// The drawing steps of every plot and preview, free of the window library: routines draw into a
// `PlotPainter`, the window library's device contexts are one painter (common/gui/WxPlotPainter.h),
// and the tests record the steps to check every coordinate.
//
// `PlotPixels` is the side that the plot routines use: coordinates computed in floating point,
// truncated toward zero, and any primitive with a coordinate that is not finite or lies beyond a
// limit, or an ellipse without extent, left out, so no input can make a plot fail.

#include <string>
#include <vector>

namespace luvo {

struct PlotColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    friend bool operator==(const PlotColour& a, const PlotColour& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend bool operator!=(const PlotColour& a, const PlotColour& b) { return !(a == b); }

    // The window library's stock colours.
    static constexpr PlotColour Black() { return {0, 0, 0}; }
    static constexpr PlotColour White() { return {255, 255, 255}; }
    static constexpr PlotColour Red() { return {255, 0, 0}; }
    static constexpr PlotColour Green() { return {0, 255, 0}; }
    static constexpr PlotColour Blue() { return {0, 0, 255}; }
    static constexpr PlotColour Cyan() { return {0, 255, 255}; }
    static constexpr PlotColour LightGrey() { return {192, 192, 192}; }
    // What the colour names "grey" and "green" give, as the plots that name their colours use
    // them ("green" is darker than the stock green).
    static constexpr PlotColour Grey() { return {128, 128, 128}; }
    static constexpr PlotColour GreenByName() { return {0, 128, 0}; }
};

// Sizes and rectangles in pixels; a rectangle covers x .. x + width - 1 and y .. y + height - 1.
struct PlotSize {
    int width = 0;
    int height = 0;
};

struct PlotPoint {
    int x = 0;
    int y = 0;
};

struct PlotRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }  // first column after it
    int Bottom() const { return y + height; }
    bool Intersects(const PlotRect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    bool Contains(const PlotRect& o) const {
        return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
};

enum class PlotPenStyle { Solid, Dot, ShortDash, LongDash };

struct PlotPen {
    PlotColour colour;
    int width = 1;  // 0: the thinnest line the device draws
    PlotPenStyle style = PlotPenStyle::Solid;

    friend bool operator==(const PlotPen& a, const PlotPen& b) {
        return a.colour == b.colour && a.width == b.width && a.style == b.style;
    }
    friend bool operator!=(const PlotPen& a, const PlotPen& b) { return !(a == b); }

    // The library's stock pens: solid, one pixel wide.
    static constexpr PlotPen Stock(PlotColour c) { return {c, 1, PlotPenStyle::Solid}; }
    static constexpr PlotPen StockBlack() { return Stock(PlotColour::Black()); }
    static constexpr PlotPen StockRed() { return Stock(PlotColour::Red()); }
    static constexpr PlotPen StockGreen() { return Stock(PlotColour::Green()); }
    static constexpr PlotPen StockCyan() { return Stock(PlotColour::Cyan()); }
    static constexpr PlotPen LightGrey() { return Stock(PlotColour::LightGrey()); }
    // Solid pens of width 0, as the plots build them from a colour name.
    static constexpr PlotPen Thin(PlotColour c) { return {c, 0, PlotPenStyle::Solid}; }
    static constexpr PlotPen Axis() { return Thin(PlotColour::Black()); }
    static constexpr PlotPen Red() { return Thin(PlotColour::Red()); }
    static constexpr PlotPen Grey() { return Thin(PlotColour::Grey()); }
    static constexpr PlotPen Blue() { return Thin(PlotColour::Blue()); }
    static constexpr PlotPen Green() { return Thin(PlotColour::GreenByName()); }
};

struct PlotBrush {
    bool transparent = false;
    PlotColour colour = PlotColour::White();

    friend bool operator==(const PlotBrush& a, const PlotBrush& b) {
        return a.transparent == b.transparent && (a.transparent || a.colour == b.colour);
    }
    friend bool operator!=(const PlotBrush& a, const PlotBrush& b) { return !(a == b); }

    static constexpr PlotBrush Transparent() { return {true, PlotColour::White()}; }
    static constexpr PlotBrush Solid(PlotColour c) { return {false, c}; }
};

// What a text labels. Where its own place is taken, a text moves only within what its kind
// allows, so that it still reads as belonging to what it labels, or is left out where its kind
// allows that; nothing drawn is ever broken for a text.
enum class PlotTextKind {
    Caption,  // an axis caption or title: stands where it is given
    Tick,     // a number (or span label) centred on its tick: its axis's row moves off as one
    Handle,   // a letter at its handle: on the rings of places around the handle, or left out
    Beside,   // a label of an angle's arc, a curve's end or a mark: close beside it, or left out
    Legend,   // a legend beside its line sample: along its list of places, never left out
};

struct PlotTextRole {
    PlotTextKind kind = PlotTextKind::Caption;
    // What the text labels, in the coordinates the text is given in: the tick's point on its axis
    // (a box of 1 x 1), the handle's box, the arc's, curve end's or line sample's box.
    PlotRect anchor;
    // Tick: the axis runs along x, the number stands above or below it; else along y, the number
    // left or right of it.
    bool axisAlongX = true;
    // Beside: the routine's further places for the text's top-left corner, in the coordinates
    // the text is given in, tried after its own place in this order, each with the moves of its
    // kind. Legend: the same for the legend as a whole, place after place the top-left corner of
    // each of its texts in the order written (a place may arrange them otherwise than the first).
    std::vector<PlotPoint> places;
};

// A legend's entry: a line sample in its curve's pen with the curve's name after it.
struct LegendLine {
    PlotPen pen;
    const char* name;
};
// Where a legend stands: its samples from column `left` (21 pixels long, the names 8 pixels after
// them), the first sample on row `top`, each next `step` rows lower; in columns `columnStep`
// pixels apart where that is not 0, `perColumn` entries each (0: two columns, the first holding
// the larger half; 1: the entries side by side in one row).
struct LegendPlace {
    int left, top, step;
    int columnStep = 0;
    int perColumn = 0;
};

class PlotPainter {
  public:
    virtual ~PlotPainter() = default;
    virtual void SetOrigin(int x, int y) = 0;
    virtual void SetPen(const PlotPen& pen) = 0;
    virtual void SetBrush(const PlotBrush& brush) = 0;
    virtual void SetTextColour(PlotColour colour) = 0;
    // The small 8-point sans-serif font and a white text background.
    virtual void UseSmallFont() = 0;
    // The toolkit's own stock 8-point Swiss font, whatever face that is here, and a white text
    // background: for plots laid out with it rather than with the small font's face.
    virtual void UseStockSmallFont() = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Drawn with the current pen and whatever brush the context holds.
    virtual void Rectangle(int x, int y, int width, int height) = 0;
    // The ellipse inside the box (x, y, width, height), filled with the current brush.
    virtual void Ellipse(int x, int y, int width, int height) = 0;
    // Circular arc about (xc, yc) from (x1, y1) counter-clockwise (on screen) to (x2, y2).
    virtual void Arc(int x1, int y1, int x2, int y2, int xc, int yc) = 0;
    // Part of the ellipse inside the box, from start to end angle in degrees (0 = east,
    // counter-clockwise on screen).
    virtual void EllipticArc(int x, int y, int width, int height, double start, double end) = 0;
    // Top-left corner at (x, y); UTF-8 text.
    virtual void Text(const std::string& text, int x, int y) = 0;
    // What the next Text() labels; a text without one is a caption.
    virtual void SetTextRole(const PlotTextRole& role) { (void)role; }
    // A text written over the last one by design (its subscripts in the last one's gaps): where
    // labels are placed, it moves with that one.
    virtual void TextOver(const std::string& text, int x, int y) { Text(text, x, y); }
    // A line that is part of the last text (the bar over a letter), drawn with the current pen:
    // where labels are placed, it moves with that text and keeps no text off it.
    virtual void TextLine(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2); }
    // The extent of a text in the current font.
    virtual PlotSize TextSize(const std::string& text) = 0;
    // The whole drawing area, in the coordinates of the current origin.
    virtual PlotRect Area() = 0;
    // Until Unclip(), nothing is drawn outside this rectangle (coordinates of the current origin).
    virtual void Clip(const PlotRect& rect) = 0;
    virtual void Unclip() = 0;
};

// Floating-point coordinates onto a painter: truncated toward zero, and every primitive that has
// a coordinate that is not finite or beyond `limit` in magnitude is left out.
class PlotPixels {
  public:
    PlotPixels(PlotPainter& painter, double limit) : p_(painter), limit_(limit) {}

    bool Drawable(double v) const;

    void Origin(int x, int y) { p_.SetOrigin(x, y); }
    void Pen(const PlotPen& pen) { p_.SetPen(pen); }
    void Brush(const PlotBrush& brush) { p_.SetBrush(brush); }
    void TextColour(PlotColour c) { p_.SetTextColour(c); }
    void SmallFont() { p_.UseSmallFont(); }

    void Line(double x1, double y1, double x2, double y2);
    void Rectangle(double x, double y, int width, int height);
    // A 4 x 4 handle with its top-left corner at (x, y).
    void Handle(double x, double y) { Rectangle(x, y, 4, 4); }
    // A filled dot of the given size centred at (x, y) (centre truncated first).
    void Dot(double x, double y, int size);
    void Arc(double x1, double y1, double x2, double y2, double xc, double yc);
    // Nothing when the box, truncated, is not at least a pixel wide and high.
    void EllipticArc(double x, double y, double width, double height, double start, double end);
    // The half of the ellipse on the axis y = 0 from x = left, `width` wide, whose peak lies
    // `peak` pixels above the axis; a negative peak gives its mirror image below the axis.
    // Nothing where the curve would be less than a pixel high.
    void HalfEllipseOverAxis(double left, double width, double peak);
    void Text(const std::string& text, double x, double y);
    void TextOver(const std::string& text, double x, double y);
    // Texts that say what they label (see PlotTextKind); anchors in the same coordinates.
    // A tick number at the tick (tickX, tickY) of an axis along x (alongX) or along y.
    void TickText(const std::string& text, double x, double y, double tickX, double tickY,
                  bool alongX);
    // A handle's letter; the handle's box.
    void HandleText(const std::string& text, double x, double y, const PlotRect& handle);
    // A label beside what it labels (an arc's, a curve end's or a mark's box), with the
    // routine's further places for the text (the top-left corners, in the pixels of the current
    // origin); left out where none of them is free.
    void BesideText(const std::string& text, double x, double y, const PlotRect& anchor,
                    const std::vector<PlotPoint>& places = {});
    // A legend text beside its line sample.
    void LegendText(const std::string& text, double x, double y, const PlotRect& sample);
    // A legend of one entry a row, each a line sample in its curve's pen with the curve's name
    // after it, as one text: at the first free of its places, else at the first (`places[0]`).
    void Legend(const std::vector<LegendLine>& lines, const std::vector<LegendPlace>& places);
    // A number label; a value that is not finite reads "---".
    void Number(const char* fmt, double value, double x, double y);
    PlotSize TextSize(const std::string& text) { return p_.TextSize(text); }
    PlotRect Area() { return p_.Area(); }

    // Curves drawn from here on stay inside the rectangle from (x1, y1) to (x2, y2), both
    // included, until Unclip(); a rectangle that cannot be drawn leaves everything unclipped.
    void ClipTo(double x1, double y1, double x2, double y2);
    void Unclip() { p_.Unclip(); }

    // Runs of 2-pixel dashes that start every 4 pixels, from the first to the last pixel they
    // cover, along y = y0 (x from x1 to x2) or along x = x0 (y from y1 to y2), either direction.
    void HorizontalDashes(double x1, double x2, double y0);
    void VerticalDashes(double x0, double y1, double y2);

  private:
    PlotPainter& p_;
    double limit_;
};

}  // namespace luvo
