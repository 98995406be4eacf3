#include "common/core/TwistPlotLabels.h"

#include <cmath>

#include "common/core/NumberText.h"

namespace luvo {

void AddTwistAngleLabels(TwistPlotFrame& frame, double alphaA, double negativeX, double step) {
    for (int k = 0; k < 6; ++k) {
        const double relative = (3 - k) * step;
        const std::string left = FormatResult("%2.1f", relative);
        // About five pixels a character: a wider label ends as far from the axis.
        const double x = left.size() <= 3 ? -21.0 : negativeX - 5.0 * (left.size() - 4);
        frame.fixed.push_back({left, x, -67.0 + 20 * k});
        frame.fixed.push_back({FormatResult("%2.1f", alphaA + relative), 208, -67.0 + 20 * k});
    }
}

void AddTwistTitle(TwistPlotFrame& frame, const PlotText& title) {
    if (!title.text.empty()) frame.window.push_back({title.text, title.x - 45, title.y - 90});
}

void AddTwistHandle(TwistPlotFrame& frame, double x, double y) {
    constexpr double kFar = 1.0e6;
    if (std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kFar && std::fabs(y) < kFar) {
        frame.handles.push_back({static_cast<int>(x), static_cast<int>(y), 4, 4});
    }
}

std::vector<std::string> TwistPlotSpanLabels(double span) {
    return {FormatResult("%2.1f", span * 0.25), FormatResult("%2.1f", span * 0.5)};
}

PlotTextLayout TwistPlotLayout(PlotPixels& px, const TwistPlotFrame& frame,
                               std::vector<PlotRect>& spanLabels, LabelPlacingPainter* handles) {
    PlotTextLayout layout(px.Area());
    auto keepLine = [&](int x1, int y1, int x2, int y2) {
        layout.KeepLine(x1, y1, x2, y2);
        if (handles != nullptr) handles->KeepLine(x1, y1, x2, y2);
    };
    auto keep = [&](const PlotRect& r) {
        layout.Keep(r);
        if (handles != nullptr) handles->Keep(r);
    };
    // Axes with their arrow heads, ticks.
    keepLine(0, -70, 0, frame.leftAxisBottom);
    keepLine(200, -70, 200, 45);
    keep({-5, -70, 11, 6});
    keep({195, -70, 11, 6});
    keepLine(-3, 0, 200, 0);
    for (int y = -60; y <= 40; y += 20) {
        if (y <= 20) keepLine(-3, y, 3, y);
        keepLine(197, y, 203, y);
    }
    for (int x = 50; x <= 200; x += 50) keepLine(x, -3, x, 3);
    for (const std::vector<PlotText>* texts : {&frame.fixed, &frame.window}) {
        for (const PlotText& t : *texts) {
            if (!px.Drawable(t.x) || !px.Drawable(t.y)) continue;
            const PlotSize size = px.TextSize(t.text);
            keep(PlotTextLayout::Spaced(
                {static_cast<int>(t.x), static_cast<int>(t.y), size.width, size.height}));
        }
    }
    for (const PlotRect& h : frame.handles) keep(h);
    // The twist line through the handles, which the plot draws under them: the span labels keep
    // clear of it in both routines alike.
    if (frame.handles.size() >= 3) {
        double x = 0, y = 0;
        for (size_t k = frame.handles.size() - 3; k < frame.handles.size(); ++k) {
            const PlotRect& h = frame.handles[k];
            const double hx = h.x + 2, hy = h.y + 2;
            if (handles != nullptr) {
                handles->KeepLine(static_cast<int>(x), static_cast<int>(y), static_cast<int>(hx),
                                  static_cast<int>(hy));
            }
            layout.KeepSegment(x, y, hx, hy);
            x = hx;
            y = hy;
        }
    }
    spanLabels.clear();
    const std::vector<std::string> texts = TwistPlotSpanLabels(frame.span);
    const int preferredX[2] = {93, 180};
    for (int k = 0; k < 2; ++k) {
        spanLabels.push_back(layout.Place(px.TextSize(texts[k]), preferredX[k], 4));
        if (handles != nullptr) handles->Keep(spanLabels.back());
    }
    return layout;
}

}  // namespace luvo
