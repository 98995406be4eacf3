#include "common/core/NumberFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Six pixels a character, as the tests' recording painter estimates them.
int SixEach(const std::string& text) { return 6 * static_cast<int>(text.size()); }

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The forms of a value, most precise first: the given format, fewer decimals, then the exponent
// form with two, one and no decimals, the exponent without plus sign or leading zeros.
TEST(NumberFit, FormsFromTheGivenFormatToTheShortestExponent) {
    EXPECT_EQ(luvo::NumberForms("%.3f", 39181.1854),
              (Texts{"39181.185", "39181.19", "39181.2", "39181", "3.92e4", "3.9e4", "4e4"}));
    // A format's field width stays with the first form only; a value that reads as zero has no
    // minus sign in the fixed forms, but keeps it where the exponent shows its digits.
    EXPECT_EQ(luvo::NumberForms("%2.2f", -0.0004),
              (Texts{"0.00", "0.0", "0", "-4.00e-4", "-4.0e-4", "-4e-4"}));
    EXPECT_EQ(luvo::NumberForms("%2.1f", 5.0), (Texts{"5.0", "5", "5.00e0", "5.0e0", "5e0"}));
    // From 1e15 on the fixed form holds no digit worth reading.
    EXPECT_EQ(luvo::NumberForms("%.3f", 2.6e17), (Texts{"2.60e17", "2.6e17", "3e17"}));
    EXPECT_EQ(luvo::NumberForms("%.3f", kNan), Texts{"---"});
    EXPECT_EQ(luvo::NumberForms("%.3f", -kInf), Texts{"---"});
}

// One value in rooms from wide to too narrow for every form: the first form that fits, else the
// narrowest.
TEST(NumberFit, OneValueTakesTheFirstFormThatFits) {
    const struct {
        const char* fmt;
        double value;
        int room;
        const char* text;
    } cases[] = {
        {"%.3f", 39181.1854, 60, "39181.185"},
        {"%.3f", 39181.1854, 50, "39181.19"},
        {"%.3f", 39181.1854, 42, "39181.2"},
        {"%.3f", 39181.1854, 30, "39181"},
        {"%.3f", 39181.1854, 29, "4e4"},
        {"%.3f", 39181.1854, 0, "4e4"},
        {"%2.2f", -12.3456, 36, "-12.35"},
        {"%2.2f", -12.3456, 35, "-12.3"},
        {"%2.2f", -12.3456, 5, "-12"},
        {"%1.3f", 0.0, 30, "0.000"},
        {"%1.3f", 0.0, 3, "0"},
        {"%1.3f", -1.234e-7, 30, "0.000"},  // a result label keeps its format while it fits
        {"%1.3f", 2.6e17, 100, "2.60e17"},
        {"%1.3f", -2.6e17, 30, "-3e17"},
        {"%1.3f", kNan, 100, "---"},
        {"%1.3f", kInf, 0, "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fmt) + " " + std::to_string(c.value) + " in " +
                     std::to_string(c.room));
        EXPECT_EQ(luvo::FitForm(luvo::NumberForms(c.fmt, c.value), c.room, SixEach), c.text);
    }
}

// The labels of an axis share one form, the first in which all fit, and only forms that tell the
// values apart count (each within a tenth of the largest, no two alike, none but zero reading 0,
// even steps; on a scale too small for the given format, those within a fortieth first): tiny
// scales take more decimals or the exponent form instead of reading "0.000" on every tick.
TEST(NumberFit, AxisLabelsShareOneFormThatTellsThemApart) {
    const struct {
        const char* name;
        const char* fmt;
        std::vector<double> values;
        int room;
        Texts texts;
    } cases[] = {
        {"usual", "%2.1f", {2.0, 1.5, 1.0, 0.5}, 100, {"2.0", "1.5", "1.0", "0.5"}},
        {"usual, narrow", "%2.2f", {2.0, 1.5, 1.0, 0.5}, 18, {"2.0", "1.5", "1.0", "0.5"}},
        {"both signs", "%2.2f", {-0.4, -0.2, 0.2, 0.4}, 100, {"-0.40", "-0.20", "0.20", "0.40"}},
        {"both signs, narrow", "%2.2f", {-0.4, -0.2, 0.2, 0.4}, 24, {"-0.4", "-0.2", "0.2", "0.4"}},
        {"whole numbers, narrow", "%2.1f", {40, 30, 20, 10}, 12, {"40", "30", "20", "10"}},
        // "0" for all would fit, but reads none of them.
        {"no form reading zero", "%2.2f", {0.4, 0.3, 0.2, 0.1}, 6, {"0.4", "0.3", "0.2", "0.1"}},
        {"tiny",
         "%2.3f",
         {4e-5, 3e-5, 2e-5, 1e-5},
         100,
         {"0.00004", "0.00003", "0.00002", "0.00001"}},
        {"tiny, narrow", "%2.3f", {4e-5, 3e-5, 2e-5, 1e-5}, 30, {"4e-5", "3e-5", "2e-5", "1e-5"}},
        {"tinier than six decimals",
         "%2.2f",
         {-2e-8, -1e-8, 1e-8},
         100,
         {"-2.00e-8", "-1.00e-8", "1.00e-8"}},
        // Six decimals would read 2.42e-6 as 2e-6: the exponent reads it closely where it fits,
        // and apart from its neighbours where only one digit has room.
        {"tiny, close",
         "%2.3f",
         {9.67e-6, 7.25e-6, 4.84e-6, 2.42e-6},
         100,
         {"9.67e-6", "7.25e-6", "4.84e-6", "2.42e-6"}},
        {"tiny, close, narrower",
         "%2.3f",
         {9.67e-6, 7.25e-6, 4.84e-6, 2.42e-6},
         36,
         {"9.7e-6", "7.2e-6", "4.8e-6", "2.4e-6"}},
        // One exponent for all, two digits before it for the largest, in even steps: not
        // "1e-5" beside "7e-6", nor "10e-6, 7e-6, 5e-6, 2e-6".
        {"tiny, apart",
         "%2.3f",
         {9.67e-6, 7.25e-6, 4.84e-6, 2.42e-6},
         30,
         {"97e-7", "72e-7", "48e-7", "24e-7"}},
        {"floor of the circulation, both signs",
         "%1.2f",
         {1e-5, 0.5e-5, -1e-5, -0.5e-5},
         36,
         {"10e-6", "5e-6", "-10e-6", "-5e-6"}},
        {"too narrow for all",
         "%2.3f",
         {4e-5, 3e-5, 2e-5, 1e-5},
         6,
         {"4e-5", "3e-5", "2e-5", "1e-5"}},
        {"huge", "%2.1f", {2e15, 1e15}, 100, {"2.00e15", "1.00e15"}},
        {"huge, narrow", "%2.1f", {2e15, 1e15}, 24, {"2e15", "1e15"}},
        {"megawatts", "%1.0f", {15441408.0, 11581056.0}, 34, {"1.5e7", "1.2e7"}},
        // One exponent on the axis, its zero too: not "1.40e6 ... 3.50e5, 0.00e0".
        {"megawatts down to zero",
         "%1.0f",
         {1.4e6, 1.05e6, 0.7e6, 0.35e6, 0.0},
         36,
         {"1.40e6", "1.05e6", "0.70e6", "0.35e6", "0.00e6"}},
        // Too narrow for the two decimals: three whole digits rather than "1.4e6, 1.1e6, 0.7e6,
        // 0.3e6" out of step.
        {"megawatts down to zero, narrow",
         "%1.0f",
         {1.4e6, 1.05e6, 0.7e6, 0.35e6, 0.0},
         30,
         {"140e4", "105e4", "70e4", "35e4", "0e4"}},
        {"zero", "%2.1f", {0.0, 0.0}, 100, {"0.0", "0.0"}},
        {"not finite", "%2.1f", {kNan, 1.0, kInf}, 100, {"---", "1.0", "---"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(luvo::FitAxisNumbers(c.fmt, c.values, c.room, SixEach), c.texts);
    }
    // Each label in its own room: the negative labels start further left.
    EXPECT_EQ(luvo::FitAxisNumbers("%1.3f", {0.8, -0.8}, {30, 36}, SixEach),
              (Texts{"0.800", "-0.800"}));
    EXPECT_EQ(luvo::FitAxisNumbers("%1.3f", {0.8, -0.8}, {30, 30}, SixEach),
              (Texts{"0.80", "-0.80"}));
}

// What a student reads off an axis: the step between two neighbouring shown numbers against the
// step between the ticks' values. Ticks in even steps must read as numbers in even steps (each
// shown step within 15 % of every other) and no two alike, at any scale and on both sides of
// zero, whatever room the labels have. The steps are measured on the texts as written, read
// back by the C library; the texts of an exponent form carry their exponent.
struct StepReading {
    bool distinct = true;
    double leastStep = 0.0;  // the smallest and largest shown step per unit of the values' step
    double mostStep = 0.0;
};

StepReading ReadSteps(const Texts& texts, std::vector<double> values) {
    std::vector<std::pair<double, double>> read;
    for (size_t i = 0; i < texts.size(); ++i) {
        read.emplace_back(values[i], std::strtod(texts[i].c_str(), nullptr));
    }
    std::sort(read.begin(), read.end());
    StepReading r;
    r.leastStep = std::numeric_limits<double>::infinity();
    for (size_t i = 1; i < read.size(); ++i) {
        const double shown =
            (read[i].second - read[i - 1].second) / (read[i].first - read[i - 1].first);
        if (!(shown > 0.0)) r.distinct = false;
        r.leastStep = std::min(r.leastStep, shown);
        r.mostStep = std::max(r.mostStep, shown);
    }
    return r;
}

// n ticks from `first` in steps of `step`.
std::vector<double> Ticks(double first, double step, int n) {
    std::vector<double> v;
    for (int k = 0; k < n; ++k) v.push_back(first + k * step);
    return v;
}

TEST(NumberFit, AxisLabelsReadTheirTicksInEvenSteps) {
    const struct {
        const char* name;
        const char* fmt;
        std::vector<double> values;
        int room;
    } cases[] = {
        // The simple lifting line's circulation at a root angle of -5 degrees: "-0.01, -0.02,
        // -0.04, -0.05" for steps of 0.0124.
        {"negative circulation", "%1.2f", Ticks(-0.0124, -0.0124, 4), 36},
        {"negative circulation, wide", "%1.2f", Ticks(-0.0124, -0.0124, 4), 100},
        // At 0.001 degrees: "10e-6, 7e-6, 5e-6, 2e-6".
        {"tiny", "%2.3f", Ticks(9.67e-6, -2.4175e-6, 4), 30},
        {"tiny, wide", "%2.3f", Ticks(9.67e-6, -2.4175e-6, 4), 100},
        {"tinier, both signs", "%1.2f", Ticks(-4.5e-9, 3e-9, 4), 30},
        // The power polar at 20000 N/m^2: "1.4e6, 1.0e6, 0.7e6, 0.3e6".
        {"huge down to zero", "%1.0f", Ticks(1.4e6, -0.35e6, 5), 30},
        {"huge down to zero, wide", "%1.0f", Ticks(1.4e6, -0.35e6, 5), 60},
        {"huge beyond the fixed form", "%1.0f", Ticks(1.25e17, 1.25e17, 4), 30},
        {"huge, fine steps", "%1.0f", Ticks(3.0001e16, 0.0005e16, 4), 40},
        {"both signs", "%1.1f", {-0.75, -0.25, 0.25, 0.75}, 30},
        {"both signs, zero among them", "%1.1f", Ticks(-0.375, 0.125, 7), 30},
        {"far from zero", "%1.0f", Ticks(1000.4, 0.4, 4), 60},
        {"ordinary", "%2.1f", Ticks(2.0, -0.5, 4), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Texts texts = luvo::FitAxisNumbers(c.fmt, c.values, c.room, SixEach);
        ASSERT_EQ(texts.size(), c.values.size());
        std::string all;
        for (const std::string& t : texts) all += t + " ";
        SCOPED_TRACE(all);
        const StepReading r = ReadSteps(texts, c.values);
        EXPECT_TRUE(r.distinct);
        EXPECT_LE(r.mostStep, 1.15 * r.leastStep);
        // Each number reads its own tick too, not only the steps between them.
        double largest = 0.0;
        for (double v : c.values) largest = std::max(largest, std::fabs(v));
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_NEAR(std::strtod(texts[i].c_str(), nullptr), c.values[i], 0.1 * largest)
                << texts[i];
        }
    }
}

// Where no form of the values reads their even steps in the room, the numbers are written in a
// power of ten that the caption names: the circulation at -5 degrees in 30 px, which read
// "0, -0.01, -0.03, -0.04, -0.05", and the power of a light wing. Where a form fits, none.
TEST(NumberFit, NumbersTooWideForTheirRoomTakeAPowerOfTen) {
    const struct {
        const char* name;
        const char* fmt;
        std::vector<double> values;
        int room;
        int exponent;
        const char* caption;
    } cases[] = {
        {"circulation", "%1.2f", Ticks(-0.0125, -0.0125, 4), 30, -3, "gamma [1e-3]"},
        {"circulation of both signs", "%1.2f", Ticks(0.0025, -0.0025, 5), 30, -3, "gamma [1e-3]"},
        {"circulation, room enough", "%1.2f", Ticks(-0.0125, -0.0125, 4), 60, 0, "gamma [-]"},
        {"power", "%1.0f", Ticks(1.54e-3, -0.385e-3, 5), 30, -3, "gamma [1e-3]"},
        {"huge", "%1.0f", Ticks(1.25e17, 1.25e17, 4), 20, 15, "gamma [1e15]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const luvo::ScaledAxisNumbers n = luvo::FitScaledAxisNumbers(
            c.fmt, c.values, std::vector<int>(c.values.size(), c.room), SixEach);
        ASSERT_EQ(n.texts.size(), c.values.size());
        EXPECT_EQ(n.exponent, c.exponent);
        EXPECT_EQ(luvo::ScaledCaption("gamma", "-", n.exponent), c.caption);
        const StepReading r = ReadSteps(n.texts, c.values);
        EXPECT_TRUE(r.distinct);
        EXPECT_LE(r.mostStep, 1.15 * r.leastStep);
        double largest = 0.0;
        for (double v : c.values) largest = std::max(largest, std::fabs(v));
        for (size_t i = 0; i < n.texts.size(); ++i) {
            EXPECT_LE(SixEach(n.texts[i]), c.room) << n.texts[i];
            EXPECT_NEAR(std::strtod(n.texts[i].c_str(), nullptr) * std::pow(10.0, c.exponent),
                        c.values[i], 0.1 * largest)
                << n.texts[i];
        }
    }
    EXPECT_EQ(luvo::ScaledCaption("P", "W", -3), "P [1e-3 W]");
    EXPECT_EQ(luvo::ScaledCaption("P", "W", 0), "P [W]");
}

// The k-factor of a wing whose lift shows as 0 (of either sign) is "---"; of any other lift it
// is a number, however large.
TEST(NumberFit, KFactorOfALiftShownAsZeroReadsDashes) {
    const struct {
        double lift;
        bool shown;
    } cases[] = {{0.0, false},      {0.0004, false}, {-0.0004999, false},
                 {0.0005001, true}, {-0.002, true},  {0.3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lift);
        const double values[6] = {20.0, 2.0, 5.0, c.lift, 1e-4, 39181.185};
        const std::vector<Texts> forms = luvo::WingResultForms(values);
        ASSERT_EQ(forms.size(), 6u);
        EXPECT_EQ(forms[0].front(), "20.000");
        EXPECT_EQ(forms[5].front() != "---", c.shown);
        if (c.shown) {
            EXPECT_EQ(forms[5].front(), "39181.185");
        }
    }
}

}  // namespace
