#include "common/core/NumberFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "common/core/NumberText.h"
#include "common/core/PlotPainter.h"
#include "common/core/PlotTextLayout.h"

namespace luvo {

namespace {

// Beyond this a double holds no digit after the point, and "%.3f" of 1e300 is 300 digits.
constexpr double kFixedLimit = 1e15;
// The most decimals an axis takes to keep its labels distinct; smaller scales take the exponent.
constexpr int kMostDecimals = 6;
const char* const kExponentForms[] = {"%.2e", "%.1e", "%.0e"};
// The axis's exponent forms with whole mantissas of two and three digits (AxisTexts).
const char* const kTwoDigits = "two digits";
const char* const kThreeDigits = "three digits";

// The decimals of a fixed-point format ("%2.3f" -> 3, "%f" -> 6), -1 for any other format.
int DecimalsOf(const char* fmt) {
    const size_t n = std::strlen(fmt);
    if (n < 2 || fmt[0] != '%' || fmt[n - 1] != 'f') return -1;
    const char* point = std::strchr(fmt, '.');
    if (point == nullptr) return 6;
    return std::atoi(point + 1);
}

// "1.50e+07" -> "1.50e7", "1e-05" -> "1e-5": the exponent without a plus sign and the zeros it
// does not need, which saves the two characters that a label at a narrow place lacks.
std::string ShortExponent(std::string s) {
    size_t i = s.find('e');
    if (i == std::string::npos) return s;
    ++i;
    if (i < s.size() && s[i] == '+') {
        s.erase(i, 1);
    } else if (i < s.size() && s[i] == '-') {
        ++i;
    }
    while (i + 1 < s.size() && s[i] == '0') s.erase(i, 1);
    return s;
}

// A label's text: "---" for a value that is not finite, the format's text of any other.
std::string Shown(const std::string& fmt, double value) {
    if (!std::isfinite(value)) return "---";
    const std::string text = FormatShown(fmt.c_str(), value);
    return fmt.back() == 'e' ? ShortExponent(text) : text;
}

std::string Fixed(int decimals) { return "%." + std::to_string(decimals) + "f"; }
std::string Exponent(int decimals) { return "%." + std::to_string(decimals) + "e"; }

// The formats of a value from `fmt` on, in the order of NumberForms.
std::vector<std::string> Formats(const char* fmt, bool fixed) {
    std::vector<std::string> formats;
    if (fixed) {
        formats.push_back(fmt);
        for (int d = DecimalsOf(fmt) - 1; d >= 0; --d) formats.push_back(Fixed(d));
    }
    for (const char* e : kExponentForms) formats.push_back(e);
    return formats;
}

bool AllFixable(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(),
                       [](double v) { return !std::isfinite(v) || std::fabs(v) < kFixedLimit; });
}

// The decimals of an exponent format ("%.2e" -> 2).
int ExponentDecimals(const std::string& fmt) {
    const size_t point = fmt.find('.');
    return point == std::string::npos ? 6 : std::atoi(fmt.c_str() + point + 1);
}

// The labels of one axis in one format. An exponent format writes every label with the exponent
// that the largest value takes in it, so that the axis reads in one unit ("1.40e6, 1.05e6,
// 0.70e6, 0.35e6, 0.00e6") rather than in two ("1.40e6 ... 3.50e5").
//
// kTwoDigits and kThreeDigits are the exponent form without decimals one or two exponents
// lower, so that the largest value's mantissa takes two or three digits: "97e-7, 72e-7, 48e-7,
// 24e-7" or "140e4, 105e4, 70e4, 35e4" in even steps where "1e-5" or "10e-6, 7e-6, 5e-6, 2e-6"
// would not read them, in less room than the decimals of "1.40e6" take.
std::vector<std::string> AxisTexts(const std::string& fmt, const std::vector<double>& values) {
    std::vector<std::string> texts;
    const int lower = fmt == kTwoDigits ? 1 : fmt == kThreeDigits ? 2 : 0;
    if (fmt.back() != 'e' && lower == 0) {
        for (double v : values) texts.push_back(Shown(fmt, v));
        return texts;
    }
    double largest = 0.0;
    for (double v : values) {
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    }
    int exponent = 0;
    if (largest > 0.0) {
        // The largest value's own exponent in this format, after its rounding: 9.996e5 reads
        // "1.00e6" with two decimals.
        const std::string own = lower > 0 ? Exponent(lower) : fmt;
        const std::string text = FormatShown(own.c_str(), largest);
        const size_t e = text.find('e');
        if (e != std::string::npos) exponent = std::atoi(text.c_str() + e + 1);
        exponent -= lower;
    }
    // Powers of ten up to 1e22 are exact doubles: the mantissas round as the values do.
    const double scale = std::pow(10.0, std::abs(exponent));
    const std::string mantissa = Fixed(lower > 0 ? 0 : ExponentDecimals(fmt));
    for (double v : values) {
        if (!std::isfinite(v)) {
            texts.push_back("---");
            continue;
        }
        const double m = exponent >= 0 ? v / scale : v * scale;
        texts.push_back(FormatShown(mantissa.c_str(), m) + "e" + std::to_string(exponent));
    }
    return texts;
}

// Whether every label reads its value to within `share` of the largest value.
bool Within(const std::vector<std::string>& texts, const std::vector<double>& values,
            double share) {
    double largest = 0.0;
    for (double v : values) {
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    }
    const double tolerance = share * largest * (1.0 + 1e-9);
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        if (!std::isfinite(v)) continue;
        if (!(std::fabs(ParseLeadingNumber(texts[i]) - v) <= tolerance)) return false;
    }
    return true;
}

// Whether the labels tell their values apart: each reads its value to within a tenth of the
// largest, no two different values read alike, and none but zero reads as zero.
bool Apart(const std::vector<std::string>& texts, const std::vector<double>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) continue;
        if (values[i] != 0.0 && ParseLeadingNumber(texts[i]) == 0.0) return false;
        for (size_t j = 0; j < i; ++j) {
            if (values[j] != values[i] && texts[j] == texts[i]) return false;
        }
    }
    return Within(texts, values, 0.1);
}

// The most that one shown step may exceed another, as a share: ticks evenly spaced must read as
// evenly spaced numbers, not "0, -0.01, -0.02, -0.04" for steps of 0.0124.
constexpr double kStepSpread = 0.15;

// Whether the labels read the steps between their values: taken in the order of the values, each
// step between two shown numbers is the same multiple of the step between the values they stand
// for, to within kStepSpread, and above zero, so that no two different values read alike and
// none reads out of order.
bool EvenSteps(const std::vector<std::string>& texts, const std::vector<double>& values) {
    std::vector<std::pair<double, double>> read;  // (value, shown number)
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::isfinite(values[i])) read.emplace_back(values[i], ParseLeadingNumber(texts[i]));
    }
    std::sort(read.begin(), read.end());
    double least = std::numeric_limits<double>::infinity();
    double most = 0.0;
    for (size_t i = 1; i < read.size(); ++i) {
        const double step = read[i].first - read[i - 1].first;
        if (!(step > 0.0)) continue;  // the same value twice reads the same
        const double ratio = (read[i].second - read[i - 1].second) / step;
        if (!(ratio > 0.0)) return false;
        least = std::min(least, ratio);
        most = std::max(most, ratio);
    }
    return most <= least * (1.0 + kStepSpread);
}

// Whether the labels tell their values apart and read their steps evenly.
bool Reads(const std::vector<std::string>& texts, const std::vector<double>& values) {
    return Apart(texts, values) && EvenSteps(texts, values);
}

// Whether the labels read as above, each its value to within a fortieth of the largest (two
// pixels of an axis 80 pixels long).
bool Close(const std::vector<std::string>& texts, const std::vector<double>& values) {
    return Within(texts, values, 0.025) && Reads(texts, values);
}

}  // namespace

TextWidth PlotTextWidth(PlotPixels& px) {
    return [&px](const std::string& text) { return px.TextSize(text).width; };
}

std::vector<std::string> NumberForms(const char* fmt, double value) {
    if (!std::isfinite(value)) return {"---"};
    std::vector<std::string> forms;
    for (const std::string& f : Formats(fmt, std::fabs(value) < kFixedLimit)) {
        forms.push_back(Shown(f, value));
    }
    return forms;
}

std::string FitForm(const std::vector<std::string>& forms, int room, const TextWidth& width) {
    const std::string* narrowest = nullptr;
    int narrowestWidth = 0;
    for (const std::string& form : forms) {
        const int w = width(form);
        if (w <= room) return form;
        if (narrowest == nullptr || w < narrowestWidth) {
            narrowest = &form;
            narrowestWidth = w;
        }
    }
    return narrowest != nullptr ? *narrowest : std::string();
}

std::vector<std::string> FitAxisNumbers(const char* fmt, const std::vector<double>& values,
                                        int room, const TextWidth& width) {
    return FitAxisNumbers(fmt, values, std::vector<int>(values.size(), room), width);
}

namespace {

// The most that a label of `labels` runs past its room.
int Overrun(const std::vector<std::string>& labels, const std::vector<int>& rooms,
            const TextWidth& width) {
    int most = std::numeric_limits<int>::min();
    for (size_t k = 0; k < labels.size(); ++k) {
        most = std::max(most, width(labels[k]) - (k < rooms.size() ? rooms[k] : 0));
    }
    return most;
}

// The forms of `fmt` to try for `test`, in order: `fmt`, or where it does not pass, the fewest
// further decimals that do, then the shorter forms, and last the exponent forms with more digits,
// for steps too fine for two decimals of the largest value's exponent.
using Test = bool (*)(const std::vector<std::string>&, const std::vector<double>&);
std::vector<std::string> Candidates(const char* fmt, const std::vector<double>& values, Test test) {
    const bool fixed = AllFixable(values);
    const int decimals = DecimalsOf(fmt);
    std::vector<std::string> formats = Formats(fmt, fixed);
    formats.push_back(kTwoDigits);
    formats.push_back(kThreeDigits);
    formats.push_back("%.3e");
    formats.push_back("%.4e");
    if (fixed && decimals >= 0 && !test(AxisTexts(fmt, values), values)) {
        for (int d = decimals + 1; d <= kMostDecimals; ++d) {
            if (test(AxisTexts(Fixed(d), values), values)) {
                formats.insert(formats.begin(), Fixed(d));
                break;
            }
        }
    }
    return formats;
}

// Those of them whose labels pass `test`.
std::vector<std::string> Passing(const char* fmt, const std::vector<double>& values, Test test) {
    std::vector<std::string> out;
    for (const std::string& f : Candidates(fmt, values, test)) {
        if (test(AxisTexts(f, values), values)) out.push_back(f);
    }
    return out;
}

// `fmt` and its shorter forms where they read the values and their steps; else, on a scale too
// small for it, labels that read their values closely where they fit, or that still read them
// apart in even steps. Empty where no such form fits.
std::vector<std::string> EvenFit(const char* fmt, const std::vector<double>& values,
                                 const std::vector<int>& rooms, const TextWidth& width) {
    const bool reads = !AllFixable(values) || Reads(AxisTexts(fmt, values), values);
    const std::vector<Test> tests =
        reads ? std::vector<Test>{Reads} : std::vector<Test>{Close, Reads};
    for (Test test : tests) {
        // The first passing form that fits; the later ones need not be written.
        for (const std::string& f : Candidates(fmt, values, test)) {
            std::vector<std::string> labels = AxisTexts(f, values);
            if (test(labels, values) && Overrun(labels, rooms, width) <= 0) return labels;
        }
    }
    return {};
}

}  // namespace

std::vector<std::string> FitAxisNumbers(const char* fmt, const std::vector<double>& values,
                                        const std::vector<int>& rooms, const TextWidth& width) {
    if (std::vector<std::string> labels = EvenFit(fmt, values, rooms, width); !labels.empty()) {
        return labels;
    }
    // Where the room holds no such form (FitScaledAxisNumbers then writes a power of ten in the
    // axis's caption), one that still tells the values apart and fits; failing that, the
    // narrowest.
    std::vector<std::string> formats = Passing(fmt, values, Apart);
    for (const std::string& f : formats) {
        std::vector<std::string> labels = AxisTexts(f, values);
        if (Overrun(labels, rooms, width) <= 0) return labels;
    }
    if (formats.empty()) formats = Formats(fmt, AllFixable(values));
    std::vector<std::string> narrowest;
    int narrowestOverrun = 0;
    for (const std::string& f : formats) {
        std::vector<std::string> labels = AxisTexts(f, values);
        const int o = Overrun(labels, rooms, width);
        if (narrowest.empty() || o < narrowestOverrun) {
            narrowest = std::move(labels);
            narrowestOverrun = o;
        }
    }
    return narrowest;
}

ScaledAxisNumbers FitScaledAxisNumbers(const char* fmt, const std::vector<double>& values,
                                       const std::vector<int>& rooms, const TextWidth& width) {
    if (values.empty()) return {};
    if (std::vector<std::string> labels = EvenFit(fmt, values, rooms, width); !labels.empty()) {
        return {std::move(labels), 0};
    }
    double largest = 0.0;
    for (double v : values) {
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    }
    if (largest > 0.0 && std::isfinite(largest)) {
        // The power of three decades that leaves the largest value one to three digits before
        // the point, then the next lower one.
        const int first = 3 * static_cast<int>(std::floor(std::log10(largest) / 3.0));
        for (const int exponent : {first, first - 3}) {
            if (exponent == 0) continue;
            std::vector<double> scaled;
            for (double v : values) scaled.push_back(v / std::pow(10.0, exponent));
            if (std::vector<std::string> labels = EvenFit("%1.0f", scaled, rooms, width);
                !labels.empty()) {
                return {std::move(labels), exponent};
            }
        }
    }
    return {FitAxisNumbers(fmt, values, rooms, width), 0};
}

std::string ScaledCaption(const std::string& name, const std::string& unit, int exponent) {
    if (exponent == 0) return name + " [" + unit + "]";
    const std::string power = "1e" + std::to_string(exponent);
    return name + " [" + (unit == "-" ? power : power + " " + unit) + "]";
}

namespace {

constexpr int kNumberGap = LabelPlacingPainter::kLineGap;

std::vector<double> ValuesOf(const std::vector<AxisNumber>& numbers) {
    std::vector<double> values;
    for (const AxisNumber& n : numbers) values.push_back(n.value);
    return values;
}

// Each number at the column that `column` gives for its width.
template <class Column>
void DrawNumbers(PlotPixels& px, const std::vector<AxisNumber>& numbers,
                 const std::vector<std::string>& texts, bool alongX, const Column& column) {
    for (size_t k = 0; k < numbers.size() && k < texts.size(); ++k) {
        const AxisNumber& n = numbers[k];
        px.TickText(texts[k], column(n.x, px.TextSize(texts[k]).width), n.y, n.tickX, n.tickY,
                    alongX);
    }
}

}  // namespace

void NumbersLeftOf(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                   int tickLeft) {
    const int left = px.Area().x + kNumberGap;
    const int end = tickLeft - kNumberGap;  // the first column a number may not reach
    const std::vector<std::string> texts =
        FitAxisNumbers(fmt, ValuesOf(numbers), end - left, PlotTextWidth(px));
    DrawNumbers(px, numbers, texts, false,
                [&](double, int width) { return std::fmax(left, end - width); });
}

int ScaledNumbersLeftOf(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                        int tickLeft) {
    const int left = px.Area().x + kNumberGap;
    const int end = tickLeft - kNumberGap;
    const ScaledAxisNumbers scaled = FitScaledAxisNumbers(
        fmt, ValuesOf(numbers), std::vector<int>(numbers.size(), end - left), PlotTextWidth(px));
    DrawNumbers(px, numbers, scaled.texts, false,
                [&](double, int width) { return std::fmax(left, end - width); });
    return scaled.exponent;
}

void NumbersRightOf(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                    int tickRight) {
    const PlotRect area = px.Area();
    const int start = tickRight + 1 + kNumberGap;
    const int right = area.Right() - kNumberGap;
    const std::vector<std::string> texts =
        FitAxisNumbers(fmt, ValuesOf(numbers), right - start, PlotTextWidth(px));
    DrawNumbers(px, numbers, texts, false, [&](double, int) { return start; });
}

void DrawSpanLabels(PlotPixels& px, double span, double axis, double quarterX, double halfX) {
    const std::vector<std::string> texts =
        FitAxisNumbers("%2.1f", {span * 0.25, span * 0.5}, 40, PlotTextWidth(px));
    // Under the axis, a gap beyond the ticks' ends (3 pixels); b/2 first, so that b/4 gives way
    // where the two would crowd each other. b/2 leans left of its tick: where an axis stands
    // there, it slides left of it, inside the plot.
    const double row = axis + 3 + 1 + kNumberGap;
    for (int k : {1, 0}) {
        const double tick = k == 0 ? quarterX : halfX;
        const PlotSize size = px.TextSize(texts[k]);
        px.TickText(texts[k], tick - (size.width - 1) / 2 - (k == 1 ? 1 : 0), row, tick, axis,
                    true);
    }
}

void DrawSpanAxisName(PlotPixels& px, double axis) {
    px.Text("y", 220, axis - (px.TextSize("y").height + 1) / 2);
}

void NumbersAlong(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                  int start, int end, int room) {
    const std::vector<std::string> texts =
        FitAxisNumbers(fmt, ValuesOf(numbers), room, PlotTextWidth(px));
    DrawNumbers(px, numbers, texts, true,
                [&](double x, int width) { return std::fmax(start, std::fmin(x, end - width)); });
}

void CentredAxisNumbers(PlotPixels& px, const char* fmt, double max) {
    constexpr int kEnd = 120, kTickReach = 5;  // the crossing axes' ends; their ticks' reach
    const std::vector<std::string> texts =
        FitAxisNumbers(fmt, {-max, 0.0, max}, kEnd - kNumberGap - 60, PlotTextWidth(px));
    const int ticks[3] = {-kEnd, 0, kEnd};
    for (size_t k = 0; k < texts.size() && k < 3; ++k) {
        const PlotSize size = px.TextSize(texts[k]);
        // The end numbers lean inwards, so that a crossing axis moves them inside the plot.
        const int x = ticks[k] - (size.width - 1) / 2 + (k == 0 ? 1 : k == 2 ? -1 : 0);
        px.TickText(texts[k], x, kTickReach + 1 + kNumberGap, ticks[k], 0, true);
    }
}

std::vector<std::vector<std::string>> WingResultForms(const double (&values)[6]) {
    std::vector<std::vector<std::string>> forms;
    for (double v : values) forms.push_back(NumberForms("%.3f", v));
    if (FormatResult("%.3f", values[3]) == FormatResult("%.3f", 0.0)) forms[5] = {"---"};
    return forms;
}

}  // namespace luvo
