// The circulation and local-lift plot of both lifting-line methods, in the analysis window and
// in the results window: one typed suite over both records. Each curve is scaled to its maximum,
// which lies 80 pixels above the span axis; a wing without circulation leaves the legend only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/core/PlotTextLayout.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlSolver.h"
#include "llt/core/LltAnalysisRun.h"
#include "llt/core/LltPlotPaint.h"
#include "llt/core/LltSolver.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/support/RecordingPainter.h"

namespace {

using luvo::test::DrawStep;
using luvo::test::RecordingPainter;

struct Label {
    const char* text;
    int x, y;
};

// Each method's plot: where its origin lies in each window and where the maxima's labels stand
// for the record of HandRecord (gammaMax 0.02, caMax 0.4).
struct LltPlot {
    using Record = LltSolver;
    static void Paint(luvo::PlotPainter& p, const Record& s, bool results) {
        results ? PaintResultsCirculationLiftPlot(p, s) : PaintCirculationLiftPlot(p, s);
    }
    static constexpr std::tuple<int, int> kOrigin{40, 113};
    // Ends 5 pixels before the ticks; centred on its tick's row (-80), 6 rows above it.
    static constexpr Label kGamma{"0.020", -38, -86};
    // The analysis window's wing, every angle `alpha` [deg].
    static std::shared_ptr<Record> Solve(double alpha) {
        LltAnalysisInputs in = llt_test::AnalysisWindowInputs();
        in.angleA = alpha;
        in.angleB = in.angleC = in.angleD = 0.0;
        return LltSolveAnalysis(in);
    }
};

struct EtlPlot {
    using Record = EtlSolver;
    static void Paint(luvo::PlotPainter& p, const Record& s, bool results) {
        results ? EtlPaintResultsCirculationLiftPlot(p, s) : EtlPaintCirculationLiftPlot(p, s);
    }
    static constexpr std::tuple<int, int> kOrigin{40, 120};
    // The label of the middle tick, half the maximum.
    static constexpr Label kGamma{"0.0100", -44, -46};
    static std::shared_ptr<Record> Solve(double alpha) {
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        in.angleA = alpha;
        in.angleB = in.angleC = in.angleD = 0.0;
        return EtlSolveAnalysis(in);
    }
};

template <class T>
class WingCirculationLiftPlot : public ::testing::Test {
  protected:
    using Record = typename T::Record;
    // An elliptic loading with known maxima.
    static std::unique_ptr<Record> HandRecord() {
        auto s = std::make_unique<Record>();
        s->SetStations(8);
        for (int i = 1; i <= 101; ++i) {
            s->gamma[i] = 0.02 * std::sin(s->theta[i]);
            s->ca[i] = 0.4 * std::sin(s->theta[i]);
        }
        s->gammaMax = 0.02;
        s->caMax = 0.4;
        return s;
    }
    static void ExpectText(const RecordingPainter& p, const std::string& text, int x, int y) {
        const DrawStep* s = p.FindText(text);
        ASSERT_NE(s, nullptr) << "no text \"" << text << "\"";
        EXPECT_EQ(std::make_tuple(s->x1, s->y1), std::make_tuple(x, y)) << text;
    }
};

struct PlotNames {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, LltPlot> ? "Llt" : "Etl";
    }
};

// A painter on the canvas of the results window or the analysis window, measuring a text as
// `perCharacter` pixels a character and 13 high.
RecordingPainter WindowCanvas(bool results, int perCharacter) {
    RecordingPainter p;
    p.canvas = results ? luvo::PlotRect{0, 0, 326, 201} : luvo::PlotRect{0, 0, 276, 161};
    p.measure = [perCharacter](const std::string& t) {
        return luvo::PlotSize{perCharacter * static_cast<int>(t.size()), 13};
    };
    return p;
}

using Plots = ::testing::Types<LltPlot, EtlPlot>;
TYPED_TEST_SUITE(WingCirculationLiftPlot, Plots, PlotNames);

TYPED_TEST(WingCirculationLiftPlot, CurvesReachEightyPixelsAtTheRoot) {
    const auto s = this->HandRecord();
    for (bool results : {false, true}) {
        SCOPED_TRACE(results ? "results window" : "analysis window");
        RecordingPainter p;
        TypeParam::Paint(p, *s, results);
        const DrawStep& origin = p.steps.front();
        ASSERT_EQ(origin.kind, DrawStep::Origin);
        // The results window has its own place for the plot.
        EXPECT_EQ(std::make_tuple(origin.x1, origin.y1),
                  results ? std::make_tuple(60, 143) : TypeParam::kOrigin);
        for (const luvo::PlotPen& pen : {luvo::PlotPen::Red(), luvo::PlotPen::Green()}) {
            const std::vector<DrawStep> lines = p.LinesIn(pen);
            ASSERT_EQ(lines.size(), 51u);  // 50 pieces from the tip to the root, the legend
            int top = 0;
            for (size_t k = 0; k + 1 < lines.size(); ++k) {
                top = std::min({top, lines[k].y1, lines[k].y2});
            }
            EXPECT_EQ(top, -80);
            EXPECT_EQ(lines[0].x1, 199);  // from the station next to the tip
            EXPECT_EQ(std::make_tuple(lines[49].x2, lines[49].y2), std::make_tuple(0, -80));
        }
        const Label gamma = TypeParam::kGamma;
        // Both windows' gamma labels end a gap before the ticks and the arrow head.
        const DrawStep* g = p.FindText(gamma.text);
        ASSERT_NE(g, nullptr) << gamma.text;
        EXPECT_EQ(g->x1, gamma.x);
        EXPECT_EQ(g->y1, gamma.y);
        this->ExpectText(p, "0.40", 210, -86);
    }
}

// A load that changes sign along the span (washout or wash-in strong enough to turn the tips'
// or the root's lift around): both parts lie inside the band between the axes' ends, each on its
// side of the span axis, and every tick label reads the value at its row, as the curve's own
// points give it.
TYPED_TEST(WingCirculationLiftPlot, LoadsOfBothSignsStayInsideTheAxes) {
    struct Case {
        const char* name;
        double outer;  // the load's factor at the tip, relative to ...
        double root;   // ... the one at the root
    };
    const Case cases[] = {
        {"negative root, positive outer third", 0.05, -0.03},
        {"positive root, negative tips", -0.02, 0.04},
        {"nearly balanced", 0.03, -0.028},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_unique<typename TestFixture::Record>();
        s->SetStations(8);
        // gamma = (root + (outer - root) y / (b/2)) sin(theta), the local lift ten times that.
        for (int i = 1; i <= 101; ++i) {
            const double f = std::fabs(s->y[i]) / 4.0;
            s->gamma[i] = (c.root + (c.outer - c.root) * f) * std::sin(s->theta[i]);
            s->ca[i] = 10.0 * s->gamma[i];
        }
        for (bool results : {false, true}) {
            SCOPED_TRACE(results ? "results window" : "analysis window");
            // The curves' geometry whole: drawn without the breaks around the texts they pass
            // (the label check judges those).
            RecordingPainter p;
            TypeParam::Paint(p, *s, results);
            // The span axis: the long horizontal axis line.
            int axis = 1;
            for (const DrawStep& l : p.LinesIn(luvo::PlotPen::Axis())) {
                if (l.x1 == -3 && l.x2 == 215 && l.y1 == l.y2) axis = l.y1;
            }
            ASSERT_LE(axis, 0);
            ASSERT_GE(axis, -80);
            for (const luvo::PlotPen& pen : {luvo::PlotPen::Red(), luvo::PlotPen::Green()}) {
                const std::vector<DrawStep> lines = p.LinesIn(pen);
                ASSERT_EQ(lines.size(), 51u);
                const auto& v = pen == luvo::PlotPen::Red() ? s->gamma : s->ca;
                int highest = 0;
                int lowest = -80;
                // Segment k joins the stations k + 1 and k + 2.
                for (int k = 0; k < 50; ++k) {
                    for (const auto& [row, value] : {std::make_pair(lines[k].y1, v[k + 1]),
                                                     std::make_pair(lines[k].y2, v[k + 2])}) {
                        EXPECT_GE(row, -80) << k;
                        EXPECT_LE(row, 0) << k;
                        if (value > 0) {
                            EXPECT_LE(row, axis) << k;
                        } else if (value < 0) {
                            EXPECT_GE(row, axis) << k;
                        }
                        highest = std::min(highest, row);
                        lowest = std::max(lowest, row);
                    }
                }
                // Both parts are drawn at a size one can see.
                EXPECT_LE(highest, axis - 10);
                EXPECT_GE(lowest, axis + 10);
            }
            // The labels: the root's value stands at the root's row; a tick's label reads the
            // value at its row in that proportion (a pixel of truncation either way).
            const std::vector<DrawStep> red = p.LinesIn(luvo::PlotPen::Red());
            const double perPixel = s->gamma[51] / (axis - red[49].y2);
            int labels = 0;
            for (int row = -80; row <= 0; row += 20) {
                if (row == axis) continue;
                const double expected = (axis - row) * perPixel;
                for (const DrawStep& t : p.Of(DrawStep::Text)) {
                    if (t.y1 != row - 6 || t.x1 > -6) continue;
                    ++labels;
                    EXPECT_NEAR(std::stod(t.text), expected, std::fabs(perPixel) * 1.5) << row;
                }
            }
            EXPECT_EQ(labels, 4);
        }
    }
}

// At an angle of attack of 0.001 degrees the loads are tiny: the tick labels of both axes still
// read the values at their rows, which the curves' root points give, to within three pixels (the
// fortieth of the axis that a label may round off, and a pixel of truncation), so no two read
// alike, and each stays inside its canvas (5 pixels a character, about the small font's).
TYPED_TEST(WingCirculationLiftPlot, TinyLoadsKeepTheirTickLabelsApart) {
    const auto s = TypeParam::Solve(0.001);
    ASSERT_GT(s->gamma[51], 0.0);
    ASSERT_LT(s->gamma[51], 1e-3);
    for (bool results : {false, true}) {
        SCOPED_TRACE(results ? "results window" : "analysis window");
        RecordingPainter p = WindowCanvas(results, 5);
        TypeParam::Paint(p, *s, results);
        const DrawStep& origin = p.steps.front();
        for (const bool gamma : {true, false}) {
            SCOPED_TRACE(gamma ? "gamma" : "ca");
            const std::vector<DrawStep> curve =
                p.LinesIn(gamma ? luvo::PlotPen::Red() : luvo::PlotPen::Green());
            ASSERT_EQ(curve.size(), 51u);
            // The load is positive: the span axis at the band's bottom.
            const double perPixel = (gamma ? s->gamma[51] : s->ca[51]) / -curve[49].y2;
            std::vector<std::string> texts;
            for (int row = -80; row < 0; row += 20) {
                for (const DrawStep& t : p.Of(DrawStep::Text)) {
                    if (t.y1 != row - 6 || (gamma ? t.x1 > -6 : t.x1 < 200)) continue;
                    texts.push_back(t.text);
                    EXPECT_NEAR(std::stod(t.text), -row * perPixel, perPixel * 3) << t.text;
                    const int width = p.measure(t.text).width;
                    EXPECT_GE(origin.x1 + t.x1, 0) << t.text;
                    EXPECT_LE(origin.x1 + t.x1 + width, p.canvas.width) << t.text;
                }
            }
            EXPECT_EQ(texts.size(), 4u);
        }
    }
}

// Each legend names its curve as the caption of the curve's axis does: with the power of ten that
// the caption carries where the axis's numbers take one (a circulation whose steps no form of its
// own reads in the room), and without one where they need none.
TYPED_TEST(WingCirculationLiftPlot, LegendsCarryTheirAxesCaptionsPowerOfTen) {
    const struct {
        const char* name;
        double gamma;  // the elliptic circulation's peak
    } cases[] = {{"usual load", 0.02}, {"negative load", -0.0125}, {"small load", 0.00154}};
    // The captions met, with a power of ten and without: the table holds both.
    std::set<bool> scaled;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = this->HandRecord();
        for (int i = 1; i <= 101; ++i) s->gamma[i] *= c.gamma / 0.02;
        s->gammaMax = std::fabs(c.gamma);
        for (bool results : {false, true}) {
            SCOPED_TRACE(results ? "results window" : "analysis window");
            // A font as wide as the plots' own: 7 pixels a character.
            RecordingPainter p = WindowCanvas(results, 7);
            TypeParam::Paint(p, *s, results);
            std::vector<std::string> captions, legends;
            for (const DrawStep& t : p.Of(DrawStep::Text)) {
                const bool named = t.text.rfind("gamma [", 0) == 0 || t.text.rfind("ca [", 0) == 0;
                if (!named) continue;
                (t.role.kind == luvo::PlotTextKind::Legend ? legends : captions).push_back(t.text);
            }
            ASSERT_EQ(captions.size(), 2u);
            EXPECT_EQ(legends, captions);
            scaled.insert(captions[0].find("[1e") != std::string::npos);
        }
    }
    EXPECT_EQ(scaled.size(), 2u);
}

TYPED_TEST(WingCirculationLiftPlot, WithoutCirculationOnlyTheLegendIsDrawnInColour) {
    typename TypeParam::Record s;
    s.SetStations(8);  // no circulation and no lift: both maxima are 0
    for (bool results : {false, true}) {
        RecordingPainter p;
        TypeParam::Paint(p, s, results);
        EXPECT_EQ(p.LinesIn(luvo::PlotPen::Red()).size(), 1u);
        EXPECT_EQ(p.LinesIn(luvo::PlotPen::Green()).size(), 1u);
        EXPECT_GT(p.LinesIn(luvo::PlotPen::Axis()).size(), 10u);
        for (const DrawStep& step : p.steps) {
            if (step.kind == DrawStep::Clip) continue;  // the recorder's area is far larger
            for (int v : {step.x1, step.y1, step.x2, step.y2}) EXPECT_LT(std::abs(v), 1000);
        }
    }
}

}  // namespace
