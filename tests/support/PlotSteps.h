#pragma once
// Checks on the steps a recording painter took that the plot tests of several methods share.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/core/PlotPainter.h"
#include "tests/support/RecordingPainter.h"

namespace luvo::test {

// The text was written with its top-left corner at (x, y).
inline void ExpectText(const RecordingPainter& p, const std::string& text, int x, int y) {
    const DrawStep* s = p.FindText(text);
    ASSERT_NE(s, nullptr) << "no text \"" << text << "\"";
    EXPECT_EQ(s->x1, x) << text;
    EXPECT_EQ(s->y1, y) << text;
}

// Each handle's letter (in the estimated small font) beside its handle: at least 2 pixels and at
// most a letter's height from it, on no handle, and, where `below`, under its handle; at least
// one letter is written.
inline void ExpectLettersAtTheirHandles(const RecordingPainter& p, bool below) {
    std::vector<PlotRect> handles;
    for (const DrawStep& r : p.Of(DrawStep::Rect)) handles.push_back({r.x1, r.y1, r.x2, r.y2});
    int letters = 0;
    for (const DrawStep& t : p.Of(DrawStep::Text)) {
        if (t.role.kind != PlotTextKind::Handle) continue;
        ++letters;
        const PlotSize size = RecordingPainter::EstimatedTextSize(t.text);
        const PlotRect box{t.x1, t.y1, size.width, size.height};
        const PlotRect& h = t.role.anchor;
        const int apart = std::max(
            {h.x - box.Right(), box.x - h.Right(), h.y - box.Bottom(), box.y - h.Bottom()});
        EXPECT_GE(apart, 2) << t.text;
        EXPECT_LE(apart, size.height) << t.text;
        if (below) {
            EXPECT_GE(box.y, h.Bottom() + 2) << t.text;
        }
        for (const PlotRect& r : handles) EXPECT_FALSE(r.Intersects(box)) << t.text;
    }
    EXPECT_GT(letters, 0);
}

}  // namespace luvo::test
