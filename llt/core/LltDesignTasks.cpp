#include "llt/core/LltDesignTasks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"

namespace {

bool A1Given(double circulationMode) { return circulationMode == 1.0; }

// The three handles' circulations (stations 51, 41 and 30) with the held one at v.
std::array<double, 3> HandleValues(const LltSolver& s, LltCirculationHandle held, double v) {
    std::array<double, 3> g = {s.seriesGamma[51], s.seriesGamma[41], s.seriesGamma[30]};
    if (held != LltCirculationHandle::None) g[static_cast<size_t>(held) - 1] = v;
    return g;
}

// The circulation at every station of the series fitted through the handles at g.
LltSolver::StationArray FittedCurve(const LltSolver& s, double mode,
                                    const std::array<double, 3>& g) {
    LltSolver fit = s;
    fit.FitFourierCoefficients(g[0], g[1], g[2], mode);
    fit.SetSeriesCirculation(fit.fitCoefficients[1], fit.a3, fit.a5);
    return fit.seriesGamma;
}

// The row at which the held handle stops for the pointer's row y: within the handle rows, and no
// further than the last row at which the curve that the fit through it gives stays inside the
// plot's drawn rows at every station it draws (1 to 51). The fit is linear in the held value, so
// each station's row is linear in the handle's row, and those rows form one interval. A station
// that stays outside whatever the handle does (typed values) does not stop it.
int StopRow(const LltSolver& s, double scale, double mode, LltCirculationHandle held, int y) {
    const int rows = kLltCirculationRows.Hold(y);
    if (held == LltCirculationHandle::None || !std::isfinite(scale) || scale == 0.0) return rows;
    const LltSolver::StationArray at0 = FittedCurve(s, mode, HandleValues(s, held, 0.0));
    const LltSolver::StationArray at1 = FittedCurve(s, mode, HandleValues(s, held, 1.0));
    double low = kLltCirculationRows.top;
    double high = kLltCirculationRows.bottom;
    for (int i = 1; i <= LltSolver::kRoot; ++i) {
        // The station's row: r0 + slope y, the handle's value being -y scale / 60.
        const double r0 = -60.0 * at0[i] / scale;
        const double slope = at1[i] - at0[i];
        if (!std::isfinite(r0) || !std::isfinite(slope) || slope == 0.0) continue;
        double a = (kLltCirculationCurveRows.top - r0) / slope;
        double b = (kLltCirculationCurveRows.bottom - r0) / slope;
        if (slope < 0.0) std::swap(a, b);
        low = std::max(low, a);
        high = std::min(high, b);
    }
    const double first = std::ceil(low);
    const double last = std::floor(high);
    if (!(first <= last)) return rows;
    return static_cast<int>(std::clamp(static_cast<double>(y), first, last));
}

// The fit as the circulation drags run it: the held handle takes -y S / 60 (the plot shows
// gamma / S at 60 pixels per unit upwards, S its scale), the pointer's row held where the drag
// stops (StopRow); the others keep the series' values.
void FitThroughHandles(LltSolver& s, double plotScale, double mode, LltCirculationHandle held,
                       int y) {
    const double moved = static_cast<double>(StopRow(s, plotScale, mode, held, y)) * plotScale *
                         -0.016666666666666666;
    const std::array<double, 3> g = HandleValues(s, held, moved);
    s.FitFourierCoefficients(g[0], g[1], g[2], mode);
}

// A coefficient of a circulation fit as its field takes it: with as many decimals (at most six,
// at least two) as the field's length allows, trailing zeros beyond two dropped. Two decimals
// alone would move the handles by several pixels (a coefficient of 0.03 rounded by 0.005); a
// value too large for two decimals keeps them, and the field's check reports it. The forms with
// fewer decimals, down to two, follow for a field that cannot show all of them.
LltWrite FitWrite(LltInput input, double value) {
    const size_t room = static_cast<size_t>(LltRuleFor(input).maxLength);
    std::vector<std::string> forms;
    for (const char* format : {"%.6f", "%.5f", "%.4f", "%.3f", "%.2f"}) {
        std::string text = luvo::FormatShown(format, value);
        const size_t point = text.find('.');
        while (point != std::string::npos && text.size() > point + 3 && text.back() == '0') {
            text.pop_back();
        }
        const bool last = format[2] == '2';
        if ((text.size() <= room || last) && (forms.empty() || forms.back() != text)) {
            forms.push_back(text);
        }
    }
    return {input, forms.front(), forms};
}

// The first coefficient of the inputs' series: a1 (a1 mode) or the one of the lift coefficient
// and the record's aspect ratio.
template <class Inputs>
double FirstCoefficientOf(const LltSolver& s, const Inputs& in) {
    return A1Given(in.circulationMode) ? in.a1 : 2.0 * in.liftCoefficient / (LltPi * s.aspectRatio);
}

// One circulation drag step on the working record of either design window: the series of the
// inputs refitted through the handles after the step, the held handle placed by the plot's
// scale. Returns the texts of the fit, in this order: the lift coefficient (when `withLift`),
// a1, a3, a5.
// The working record with the series of the inputs; returns the plot's scale, `plotScale` or,
// where that is not finite, the series' first coefficient.
template <class Inputs>
double SetUpSeries(LltSolver& s, const Inputs& in, double plotScale) {
    const double first = FirstCoefficientOf(s, in);
    if (A1Given(in.circulationMode)) {
        s.a1 = in.a1;
    } else {
        s.cl = in.liftCoefficient;
        s.a1FromCl = first;
    }
    s.a3 = in.a3;
    s.a5 = in.a5;
    s.SetSeriesCirculation(first, in.a3, in.a5);
    return std::isfinite(plotScale) ? plotScale : first;
}

template <class Inputs>
std::vector<LltWrite> RefitSeries(LltSolver& s, const Inputs& in, LltCirculationHandle held, int y,
                                  double plotScale, bool withLift) {
    const double scale = SetUpSeries(s, in, plotScale);
    FitThroughHandles(s, scale, in.circulationMode, held, y);
    std::vector<LltWrite> writes;
    if (withLift) writes.push_back(FitWrite(LltInput::TotalLift, s.cl));
    writes.push_back(FitWrite(LltInput::A1, s.fitCoefficients[1]));
    writes.push_back(FitWrite(LltInput::A3, s.a3));
    writes.push_back(FitWrite(LltInput::A5, s.a5));
    return writes;
}

// A chord below zero at a station of the right half, beyond the rounding of a chord that is 0
// (1e-12 of the largest magnitude).
bool HasNegativeChord(const LltSolver& s) {
    double largest = 0.0;
    for (int i = 0; i <= LltSolver::kRoot; ++i) {
        if (std::isfinite(s.chord[i])) largest = std::max(largest, std::fabs(s.chord[i]));
    }
    for (int i = 0; i <= LltSolver::kRoot; ++i) {
        if (s.chord[i] < -1e-12 * largest) return true;
    }
    return false;
}

// A chord above zero at a station of the right half.
bool HasPositiveChord(const LltSolver& s) {
    for (int i = 0; i <= LltSolver::kRoot; ++i) {
        if (s.chord[i] > 0.0) return true;
    }
    return false;
}

}  // namespace

const char* const kLltAreaMissedStatus =
    "Mit dieser Schränkung ist die Bezugsflügelfläche nicht erreichbar!";

const char* const kLltNegativeChordStatus =
    "Mit dieser Schränkung ist kein Flügel mit positiver Tiefe erreichbar!";

const char* const kLltNoWingStatus = "Ohne Auftrieb ist kein Flügel erreichbar!";

std::shared_ptr<LltSolver> LltRunTwistDesign(const LltTwistDesignInputs& in) {
    auto s = std::make_shared<LltSolver>();
    const double b = in.span;
    s->SetStations(b);
    if (A1Given(in.circulationMode)) {
        s->a1 = in.a1;
        s->a3 = in.a3;
        s->a5 = in.a5;
        s->SetSeriesCirculation(in.a1, in.a3, in.a5);
        s->SetTrapezoidChord(b, in.s1, in.s2, in.s3, in.chordA, in.chordB, in.chordC, in.chordD);
        s->ComputeArea();
        s->cl = in.a1 * s->aspectRatio * LltPi * 0.5;
        s->TwistFromFourier(b, in.a1, in.a3, in.a5, in.liftSlope);
        s->ComputeSeriesCoefficients(in.a1);
    } else {
        s->SetTrapezoidChord(b, in.s1, in.s2, in.s3, in.chordA, in.chordB, in.chordC, in.chordD);
        s->ComputeArea();
        s->cl = in.liftCoefficient;
        s->a1FromCl = 2.0 * in.liftCoefficient / (LltPi * s->aspectRatio);
        s->a3 = in.a3;
        s->a5 = in.a5;
        s->SetSeriesCirculation(s->a1FromCl, in.a3, in.a5);
        s->TwistFromFourierCl(b, in.a3, in.a5, in.liftSlope);
        s->ComputeSeriesCoefficients(s->a1FromCl);
    }
    s->ComputeMeanChord();
    return s;
}

LltTwistDesignTexts LltTwistDesignResultTexts(const LltSolver& s) {
    using luvo::NumberForms;
    return {NumberForms("%.2f", s.area),        NumberForms("%.2f", s.meanChord),
            NumberForms("%.2f", s.aspectRatio), NumberForms("%.2f", s.cl),
            NumberForms("%.3f", s.cdiSeries),   NumberForms("%.3f", s.kFactor)};
}

LltChordDesignResult LltRunChordDesign(const LltChordDesignInputs& in) {
    using luvo::FormatResult;
    LltChordDesignResult r;
    r.record = std::make_shared<LltSolver>();
    LltSolver& s = *r.record;
    const double b = in.span;
    s.SetStations(b);
    r.liftMode = !A1Given(in.circulationMode);
    if (!r.liftMode) {
        s.a1 = in.a1;
        s.a3 = in.a3;
        s.a5 = in.a5;
        s.SetSeriesCirculation(in.a1, in.a3, in.a5);
        s.SetTrapezoidTwist(b, in.rootAngle, in.angleB, in.angleC, in.angleD, in.s1, in.s2, in.s3);
        s.ChordFromFourier(b, in.a1, in.a3, in.a5, in.liftSlope);
        s.ComputeArea();
        s.cl = in.a1 * s.aspectRatio * LltPi * 0.5;
        s.ComputeSeriesCoefficients(in.a1);
        s.ComputeMeanChord();
        r.rootAngle = in.rootAngle;
        r.lift = luvo::NumberForms("%.3f", s.cl);
        r.area = luvo::NumberForms("%.3f", s.area);
        r.meanChord = luvo::NumberForms("%.3f", s.meanChord);
        r.aspectRatio = luvo::NumberForms("%.3f", s.aspectRatio);
    } else {
        // The prescribed aspect ratio stays in the record: the series coefficients use it.
        s.cl = in.liftCoefficient;
        s.aspectRatio = in.aspectRatio;
        s.a1FromCl = 2.0 * in.liftCoefficient / (LltPi * in.aspectRatio);
        s.a3 = in.a3;
        s.a5 = in.a5;
        s.SetSeriesCirculation(s.a1FromCl, in.a3, in.a5);
        // Leaves the twist and the chord of the angle found in the record.
        r.search = s.SearchRootAngle(b, in.angleB, in.angleC, in.angleD, in.s1, in.s2, in.s3, in.a3,
                                     in.a5, in.liftSlope);
        r.rootAngle = r.search.rootAngle;
        s.area = r.search.area;
        s.ComputeMeanChord();
        s.ComputeSeriesCoefficients(s.a1FromCl);
        r.lift = luvo::NumberForms("%.3f", s.cl);
        // The label shows the target area the wing meets, or the wing's own area when it misses
        // it; the file's summary holds the computed one.
        r.area = luvo::NumberForms(
            "%.3f", r.search.reached ? std::pow(b, 2) / in.aspectRatio : r.search.area);
        r.meanChord = luvo::NumberForms("%.3f", s.meanChord);
        r.aspectRatio = luvo::NumberForms("%.3f", in.aspectRatio);
        r.rootAngleText = FormatResult("%.2f", r.rootAngle);
    }
    r.inducedDrag = luvo::NumberForms("%.3f", s.cdiSeries);
    r.kFactor = luvo::NumberForms("%.3f", s.kFactor);
    r.negativeChord = HasNegativeChord(s);
    r.noWing = !HasPositiveChord(s);
    if (!r.WingFound()) {
        // The values would be those of a wing that does not exist: none is shown. In the lift
        // mode the angle the search ended at belongs to no wing either.
        const double none = std::numeric_limits<double>::quiet_NaN();
        for (LltLabelForms* forms :
             {&r.area, &r.meanChord, &r.aspectRatio, &r.lift, &r.inducedDrag, &r.kFactor}) {
            *forms = luvo::NumberForms("%.3f", none);
        }
        if (r.liftMode) {
            r.rootAngle = none;
            r.rootAngleText = FormatResult("%.2f", none);
        }
    }
    return r;
}

const char* LltChordDesignResult::Complaint() const {
    if (negativeChord) return kLltNegativeChordStatus;
    if (noWing) return kLltNoWingStatus;
    if (AreaMissed()) return kLltAreaMissedStatus;
    return nullptr;
}

int LltHeldCirculationRow(int y) { return kLltCirculationRows.Hold(y); }

LltCirculationHandle LltPickCirculationHandle(int x, int y) {
    // The band, and the outer half of the 4 x 4 mark of a handle that stands at its edge.
    if (y < kLltCirculationRows.top - 2 || y > kLltCirculationRows.bottom + 2) {
        return LltCirculationHandle::None;
    }
    if (x >= -10 && x <= 10) return LltCirculationHandle::Root;
    if (x >= 50 && x <= 70) return LltCirculationHandle::Station41;
    if (x >= 110 && x <= 130) return LltCirculationHandle::Station30;
    return LltCirculationHandle::None;
}

namespace {

// The working record of a twist design drag knows the wing, so the lift coefficient of the fit
// uses its aspect ratio in both modes.
void SetUpDragRecord(LltSolver& s, const LltTwistDesignInputs& in) {
    s.SetStations(in.span);
    s.SetTrapezoidChord(in.span, in.s1, in.s2, in.s3, in.chordA, in.chordB, in.chordC, in.chordD);
    s.ComputeArea();
}

// The working record of a chord design drag knows no wing: the lift mode gives it the prescribed
// aspect ratio.
void SetUpDragRecord(LltSolver& s, const LltChordDesignInputs& in) {
    s.SetStations(in.span);
    if (!A1Given(in.circulationMode)) s.aspectRatio = in.aspectRatio;
}

}  // namespace

std::vector<LltWrite> LltTwistDesignCirculationDrag(const LltTwistDesignInputs& in,
                                                    LltCirculationHandle held, int y,
                                                    double plotScale) {
    LltSolver s;
    SetUpDragRecord(s, in);
    return RefitSeries(s, in, held, y, plotScale, true);
}

std::vector<LltWrite> LltChordDesignCirculationDrag(const LltChordDesignInputs& in,
                                                    LltCirculationHandle held, int y,
                                                    double plotScale) {
    LltSolver s;
    SetUpDragRecord(s, in);
    return RefitSeries(s, in, held, y, plotScale, !A1Given(in.circulationMode));
}

namespace {

template <class Inputs>
int HeldRowOf(const Inputs& in, LltCirculationHandle held, int y, double plotScale) {
    LltSolver s;
    SetUpDragRecord(s, in);
    const double scale = SetUpSeries(s, in, plotScale);
    return StopRow(s, scale, in.circulationMode, held, y);
}

}  // namespace

int LltHeldCirculationRow(const LltTwistDesignInputs& in, LltCirculationHandle held, int y,
                          double plotScale) {
    return HeldRowOf(in, held, y, plotScale);
}

int LltHeldCirculationRow(const LltChordDesignInputs& in, LltCirculationHandle held, int y,
                          double plotScale) {
    return HeldRowOf(in, held, y, plotScale);
}

LltSeries LltTwistDesignSeries(const LltTwistDesignInputs& in) {
    LltSolver s;
    SetUpDragRecord(s, in);
    return {FirstCoefficientOf(s, in), in.a3, in.a5};
}

LltSeries LltChordDesignSeries(const LltChordDesignInputs& in) {
    LltSolver s;
    SetUpDragRecord(s, in);
    return {FirstCoefficientOf(s, in), in.a3, in.a5};
}

LltSeries LltSeriesOf(const LltSolver& s, double circulationMode) {
    return {A1Given(circulationMode) ? s.a1 : s.a1FromCl, s.a3, s.a5};
}

namespace {

// The same series, but for the last bits of a coefficient that two ways of computing it may give.
bool SameSeries(const LltSeries& a, const LltSeries& b) {
    const auto same = [](double u, double v) {
        return std::fabs(u - v) <= 1e-12 * std::fmax(std::fabs(u), std::fabs(v));
    };
    return same(a.first, b.first) && same(a.a3, b.a3) && same(a.a5, b.a5);
}

}  // namespace

void LltCirculationPlotScale::Press(const LltSeries& atPress) {
    const double shown = For(atPress);
    scale_ = std::isfinite(shown) ? shown : atPress.first;
    dragging_ = true;
    left_.reset();
}

void LltCirculationPlotScale::Release(const LltSeries& left) {
    if (!dragging_) return;
    dragging_ = false;
    left_ = left;
}

double LltCirculationPlotScale::For(const LltSeries& series) const {
    if (dragging_ || (left_ && SameSeries(*left_, series))) return scale_;
    return std::numeric_limits<double>::quiet_NaN();
}

std::array<double, 3> LltSectionColumns(double s1, double s2, double s3) {
    const double p1 = s1 * 0.01;
    const double p2 = p1 + s2 * 0.01;
    const double p3 = p2 + s3 * 0.01;
    return {200.0 * p1, 200.0 * p2, 200.0 * p3};
}

luvo::DragHandles LltPickSectionHandles(double s1, double s2, double s3, LltHandleRows rows, int x,
                                        int y) {
    if (!rows.Contain(y)) return 0;
    const std::array<double, 3> columns = LltSectionColumns(s1, s2, s3);
    luvo::DragHandles picked = 0;
    for (int k = 0; k < 3; ++k) {
        if (columns[k] - 2.0 <= x && x <= columns[k] + 2.0) picked |= luvo::DragHandle(k);
    }
    return picked;
}

namespace {

// How far from a handle's mark centre a press still picks it: the mark's half size and two pixels.
constexpr double kMarkPickReach = 4.0;

double WithinRows(double row, LltHandleRows rows) {
    if (std::isnan(row)) return row;
    return std::min(std::max(row, static_cast<double>(rows.top)), static_cast<double>(rows.bottom));
}

}  // namespace

double LltChordMarkRow(double span, double chord, double factor) {
    return WithinRows(150.0 * factor * chord / (span / 2.0), kLltChordRows);
}

double LltChordPlotFactor(double span, double cA, double cB, double cC, double cD) {
    double factor = 1.0;
    for (double c : {cA, cB, cC, cD}) {
        const double row = 150.0 * c / (span / 2.0);
        if (std::isfinite(row) && row > kLltChordRows.bottom) {
            factor = std::fmin(factor, kLltChordRows.bottom / row);
        }
    }
    return factor > 0.0 ? factor : 1.0;
}

double LltTwistStep(double deltaB, double deltaC, double deltaD) {
    return luvo::TwistPlotStep(deltaB, deltaC, deltaD);
}

double LltTwistPlotStep(double held, double deltaB, double deltaC, double deltaD) {
    return luvo::HeldScaleOr(held, luvo::TwistPlotStep(deltaB, deltaC, deltaD));
}

double LltTwistMarkRow(double relativeAngle, double step) {
    return luvo::TwistHandleRow(relativeAngle, step);
}

double LltTwistAngleAtRow(int y, double step) { return luvo::TwistAngleAtRow(y, step); }

luvo::DragHandles LltPickSectionHandles(double s1, double s2, double s3, LltHandleRows rows, int x,
                                        int y, const std::array<double, 3>& markRows) {
    luvo::DragHandles picked = LltPickSectionHandles(s1, s2, s3, rows, x, y);
    const std::array<double, 3> columns = LltSectionColumns(s1, s2, s3);
    for (int k = 0; k < 3; ++k) {
        if (columns[k] - 2.0 <= x && x <= columns[k] + 2.0 &&
            std::fabs(y - markRows[k]) <= kMarkPickReach) {
            picked |= luvo::DragHandle(k);
        }
    }
    return picked;
}

std::vector<LltHandleMove> LltChordDrag(double span, double s1, double s2, double s3,
                                        luvo::DragHandles held, int y, double factor) {
    const std::array<double, 3> columns = LltSectionColumns(s1, s2, s3);
    const LltInput inputs[] = {LltInput::ChordB, LltInput::ChordC, LltInput::ChordD};
    std::vector<LltHandleMove> moves;
    y = kLltChordRows.Hold(y);
    for (int k = 0; k < 3; ++k) {
        if ((held & luvo::DragHandle(k)) == 0) continue;
        const double chord = span * 0.5 * y * 0.006666666666666667 / factor;
        moves.push_back({{inputs[k], luvo::FormatShown("%2.2f", chord)},
                         static_cast<int>(columns[k] - 2.0),
                         static_cast<int>(static_cast<double>(y) - 2.0)});
    }
    return moves;
}

std::vector<LltHandleMove> LltChordDesignTwistDrag(double s1, double s2, double s3,
                                                   luvo::DragHandles held, int y, double step) {
    const LltInput inputs[] = {LltInput::AngleB, LltInput::AngleC, LltInput::AngleD};
    luvo::TwistHandles handles;
    handles.s1 = s1, handles.s2 = s2, handles.s3 = s3;
    std::vector<LltHandleMove> moves;
    for (const luvo::TwistMove& m : luvo::TwistDragMoves(handles, held, y, step)) {
        moves.push_back({{inputs[m.handle], m.text}, m.markX, m.markY});
    }
    return moves;
}
