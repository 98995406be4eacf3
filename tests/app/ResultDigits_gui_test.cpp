// Result labels keep every decimal of their format over the inputs a student types, ordinary and
// at the ends of their ranges: their rooms hold what the windows show. Run under the German locale
// of the test main and, by CTest, once more on a display of their own without any locale.

#include <wx/font.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "camber/gui/CamberFields.h"
#include "camber/gui/CamberLineFrame.h"
#include "camber/gui/CamberMethodFrame.h"
#include "camber/gui/CamberNacaFrame.h"
#include "camber/gui/CamberPressureFrame.h"
#include "camber/gui/CamberRadios.h"
#include "camber/gui/CamberTaskWindow.h"
#include "tests/support/GuiHarness.h"
#include "tests/vlm/gui/VlmWindowFixture.h"
#include "vlm/core/VlmValues.h"
#include "vlm/gui/VlmResultsFrame.h"

namespace {

using namespace luvo::test;

class ResultDigits : public GuiTest {};

std::string Text(const wxStaticText* t) { return t->GetLabel().utf8_string(); }

// "---" (no value), or the value with exactly `decimals` decimals and no exponent.
bool HasItsDigits(const std::string& text, int decimals) {
    if (text == "---") return true;
    return std::regex_match(text, std::regex("-?[0-9]+\\.[0-9]{" + std::to_string(decimals) + "}"));
}

void ExpectDigits(const CamberResultTexts& texts, const std::string& what) {
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(HasItsDigits(Text(texts[i]), 3))
            << what << ", label " << i << ": " << Text(texts[i]);
    }
}

// A font set on a label that the toolkit's styles override: the label names it (GetFont(), in
// which "-13.975" would take 49 pixels where the layout gives 46) while its widget draws in the
// style's font, as on a machine whose toolkit picks its own. A text is measured as it is drawn.
wxFont WideFont() { return wxFont(wxFontInfo(10).FaceName(wxS("DejaVu Sans"))); }

// The NACA window at the ends of its angle range and of its profile digits: "-13.975" (the
// zero-lift angle of NACA 5900) and "-15.000" show whole, as "15.000" does, whatever font the
// labels name; each ends inside its frames.
TEST_F(ResultDigits, NacaWindowKeepsThreeDecimals) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "a wider font named" : "the toolkit's font");
        auto* f = dynamic_cast<CamberNacaFrame*>(OpenCamberTask(0));
        ASSERT_NE(f, nullptr);
        if (wide) {
            for (wxStaticText* t : f->ResultTexts()) t->SetFont(WideFont());
        }
        const struct {
            const wchar_t* alpha;
            const wchar_t* camber;
            const wchar_t* position;
            int label;             // a label whose text is known, or -1
            const char* expected;  // its text
        } cases[] = {
            {L"15", L"5", L"9", kResultZeroLift, "-13.975"},
            {L"-15", L"5", L"9", kResultAlpha, "-15.000"},
            {L"15", L"5", L"9", kResultAlpha, "15.000"},
            {L"-15", L"0", L"0", kResultAlpha, "-15.000"},
            {L"-15", L"5", L"1", -1, ""},
            {L"15", L"5", L"1", -1, ""},
            {L"0", L"5", L"5", -1, ""},
            {L"-7.5", L"3", L"2", -1, ""},
            {L"12.5", L"1", L"8", -1, ""},
        };
        for (const auto& c : cases) {
            const std::string what = wxString(c.alpha).utf8_string() + " degrees, NACA " +
                                     wxString(c.camber).utf8_string() +
                                     wxString(c.position).utf8_string() + "00";
            SetText(f->PositionField(), c.position);
            SetText(f->CamberDigitField(), c.camber);
            SetText(f->AngleField(), c.alpha);
            ExpectDigits(f->ResultTexts(), what);
            if (c.label >= 0) {
                EXPECT_EQ(Text(f->ResultTexts()[c.label]), c.expected) << what;
            }
        }
        // The lift coefficient given, at the ends of its range.
        SendMouse(f->LiftRadio(), wxEVT_LEFT_DOWN, wxPoint(3, 3), true);
        for (const wchar_t* lift : {L"-2", L"2", L"1.25", L"-0.5"}) {
            SetText(f->LiftField(), lift);
            ExpectDigits(f->ResultTexts(), "ca " + wxString(lift).utf8_string());
        }
        // Every label ends inside the frames around it and the window.
        for (wxStaticText* t : f->ResultTexts()) {
            const wxRect at = t->GetRect();
            EXPECT_LE(at.GetRight(), f->GetPanel()->GetClientSize().x) << Text(t);
            for (wxWindow* child : f->GetPanel()->GetChildren()) {
                auto* box = dynamic_cast<wxStaticBox*>(child);
                if (box == nullptr || !box->GetRect().Contains(at.GetTopLeft())) continue;
                EXPECT_LT(at.GetRight(), box->GetRect().GetRight()) << Text(t);
            }
        }
        f->Destroy();
    }
}

// The interactive camber-line and pressure tasks over their angle range, whatever font the labels
// name.
TEST_F(ResultDigits, InteractiveThinAirfoilWindowsKeepThreeDecimals) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "a wider font named" : "the toolkit's font");
        auto* line = dynamic_cast<CamberLineFrame*>(OpenCamberTask(1));
        auto* pressure = dynamic_cast<CamberPressureFrame*>(OpenCamberTask(2));
        ASSERT_NE(line, nullptr);
        ASSERT_NE(pressure, nullptr);
        if (wide) {
            for (wxStaticText* t : line->ResultTexts()) t->SetFont(WideFont());
            for (wxStaticText* t : pressure->ResultTexts()) t->SetFont(WideFont());
        }
        for (const wchar_t* alpha : {L"-15", L"-9.5", L"0", L"7.25", L"15"}) {
            SetText(line->AngleField(), alpha);
            ExpectDigits(line->ResultTexts(), "camber line, " + wxString(alpha).utf8_string());
            SetText(pressure->AngleField(), alpha);
            ExpectDigits(pressure->ResultTexts(), "pressure, " + wxString(alpha).utf8_string());
        }
        line->Destroy();
        pressure->Destroy();
    }
}

// The vortex lattice's eight values, from a small wing to a large one with a strong rolling and
// yawing moment, whatever font the labels name.
class ResultDigitsVlm : public vlm_test::VlmWindowTest {};

TEST_F(ResultDigitsVlm, ResultsKeepThreeDecimals) {
    const struct {
        const char* name;
        double ca, cwi, cmx, cmy, cmz, area, chord, k;
    } cases[] = {
        {"ordinary", 0.3512, 0.0061, 0.0, -0.1, 0.0004, 4.5, 0.7778, 1.0},
        {"negative", -1.2345, 0.1234, -0.5678, -2.3456, -0.1234, 12.5, 1.25, 1.1234},
        {"large wing", 1.9876, 0.9876, -1.8765, -9.8765, -1.2345, 999.875, 19.875, 9.8765},
    };
    for (const auto& c : cases) {
        for (bool wide : {false, true}) {
            auto r = std::make_shared<VlmResults>();
            r->chordwiseCount = 2;
            r->spanwiseCount = 4;
            r->span = 4.0;
            r->ca = c.ca;
            r->cwi = c.cwi;
            r->cmx = c.cmx;
            r->cmy = c.cmy;
            r->cmz = c.cmz;
            r->refArea = c.area;
            r->refChord = c.chord;
            r->kFactor = c.k;
            r->spanY = {1.5, 0.5, -0.5, -1.5};
            r->spanCa = {0.2, 0.4, 0.4, 0.2};
            r->spanCirculation = {0.1, 0.2, 0.2, 0.1};
            r->cpTipX = r->cpRootX = {0.75, 0.25, 0.25, 0.75};
            r->cpTip = {-0.5, -1.0, 0.5, 0.2};
            r->cpRoot = {-0.3, -0.2, 0.3, 0.1};
            r->cpTipTrailingX = r->cpRootTrailingX = 1.0;
            // As the run opens it, with the labels' font set before the values come.
            auto* f = new VlmResultsFrame(wxS("Ergebnisse"), wxDefaultPosition, wxSize(640, 510));
            f->Show(true);
            if (wide) {
                for (wxStaticText* t : f->valueLabels) t->SetFont(WideFont());
            }
            f->ShowResults(r);
            const double values[8] = {c.ca, c.cwi, c.cmx, c.cmy, c.cmz, c.area, c.chord, c.k};
            for (int i = 0; i < 8; ++i) {
                char expected[32];
                std::snprintf(expected, sizeof expected, "%1.3f", values[i]);
                EXPECT_EQ(Text(f->valueLabels[i]), expected)
                    << c.name << (wide ? ", a wider font named" : "") << ", value " << i;
            }
            f->Destroy();
        }
    }
}

}  // namespace
