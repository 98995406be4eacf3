// The result columns of the parts window show every number in its own format, as the window's
// saved file has it, in whatever font the toolkit draws the labels. Run under the German locale
// of the test main and, by CTest, once more on a display of their own without any locale.

#include <wx/font.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "common/gui/WxNumber.h"
#include "tests/supersonic/gui/SupersonicGuiFixture.h"

namespace {

using namespace luvo::test;
using namespace supersonic_test;

class ResultDigitsSupersonic : public SupersonicGuiTest {};

// The four shock-expansion texts of a saved file's header, "# cWw:   0.0177 " and so on.
std::vector<std::string> SavedShockTexts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> texts;
    const std::regex line(R"(^# (cWw|cA|cM|xA/t):\s+(\S+) $)");
    std::string l;
    std::smatch m;
    while (std::getline(in, l)) {
        if (std::regex_match(l, m, line)) texts.push_back(m[2]);
    }
    return texts;
}

std::string Text(const wxStaticText* t) { return t->GetLabel().utf8_string(); }

double Number(const wxStaticText* t) {
    double v = std::nan("");
    EXPECT_TRUE(t->GetLabel().ToCDouble(&v)) << Text(t);
    return v;
}

// A coefficient with all its decimals: "0" below a ten-thousandth, else `decimals` of them.
void ExpectDecimals(const wxStaticText* t, int decimals, const char* what) {
    const std::string text = Text(t);
    if (text == "0") return;
    const std::regex form("-?[0-9]+\\.[0-9]{" + std::to_string(decimals) + "}");
    EXPECT_TRUE(std::regex_match(text, form)) << what << ": " << text;
}

struct PartsState {
    const char* name;
    const char* file;  // a sample read by the window, or none
    const wchar_t* mach;
    const wchar_t* alpha;
    const wchar_t* camberCount;
    const wchar_t* thicknessCount;
    // Texts the window must show (either column), from the textbook numbers of the state.
    std::vector<std::string> shown;
};

// Defaults (Mach 3, 3 degrees, one camber and one thickness point), at Mach 1.5, the sample
// double wedge, and the flat plate at Mach 2.6 and 5 degrees.
const PartsState kStates[] = {
    {"defaults",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     {"0.0139", "0.0604", "-0.0559", "-0.0448"}},
    {"Mach 1.5", nullptr, L"1.5", nullptr, nullptr, nullptr, {"0.1634"}},
    {"sample", "doppelkeil.cfg", nullptr, nullptr, nullptr, nullptr, {"-0.0370"}},
    {"flat plate", nullptr, L"2.6", L"5", L"0", L"0", {"0.1461", "0.0128", "-0.0734"}},
};

// The result texts of the two columns and the shape rows.
std::vector<wxStaticText*> ResultLabels(SupersonicPartsFrame* f) {
    return {f->camberText,
            f->thicknessText,
            f->waveDragLinearText,
            f->waveDragAntimetricText,
            f->waveDragSymmetricText,
            f->liftLinearText,
            f->momentLinearText,
            f->pressurePointLinearText,
            f->waveDragShockText,
            f->liftShockText,
            f->momentShockText,
            f->pressurePointShockText,
            f->neutralPointShockText};
}

// Also with a wider font set on the labels, which the toolkit's styles override: the labels name
// it (GetFont(), in which "-0.0448" would take 49 pixels where the window planned 36 for its
// column) while their widgets draw in the style's font; the columns follow what is drawn.
TEST_F(ResultDigitsSupersonic, PartsColumnsShowTheirFormatsAsTheSavedFile) {
    for (const PartsState& s : kStates) {
        for (bool wide : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (wide ? ", a wider font named" : ""));
            wxString file;
            if (s.file != nullptr) {
                const std::string path = dir().file(s.file);
                std::ifstream in(std::string(LUVO_SAMPLES_DIR) + "/" + s.file, std::ios::binary);
                std::ofstream(path, std::ios::binary) << in.rdbuf();
                file = wxString::FromUTF8(path);
            }
            SupersonicPartsFrame* f = OpenSupersonicPartsFrame(file);
            ASSERT_NE(f, nullptr);
            if (wide) {
                for (wxStaticText* t : ResultLabels(f)) {
                    t->SetFont(wxFont(wxFontInfo(10).FaceName(wxS("DejaVu Sans"))));
                }
                f->Recalculate(SupersonicRedraw::Both);
            }
            if (s.camberCount != nullptr) SetText(f->antimetricCountField, s.camberCount);
            if (s.thicknessCount != nullptr) SetText(f->symmetricCountField, s.thicknessCount);
            if (s.mach != nullptr) SetText(f->machField, s.mach);
            if (s.alpha != nullptr) SetText(f->alphaField, s.alpha);
            ASSERT_FALSE(f->Profile().subsonic);

            const std::string saved =
                dir().file(std::string("ergebnis-") + s.name + (wide ? "-breit" : "") + ".dat");
            wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))),
                          ExpectFile(wxString::FromUTF8(saved)));
            const std::vector<std::string> fromFile = SavedShockTexts(saved);
            ASSERT_EQ(fromFile.size(), 4u);
            const wxStaticText* shock[4] = {f->waveDragShockText, f->liftShockText,
                                            f->momentShockText, f->pressurePointShockText};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(shock[i]), fromFile[i]) << "row " << i;

            const struct {
                const wxStaticText* text;
                int decimals;
                const char* what;
            } rows[] = {
                {f->waveDragLinearText, 4, "cwW lin"},   {f->waveDragAntimetricText, 4, "antim."},
                {f->waveDragSymmetricText, 4, "sym."},   {f->liftLinearText, 4, "ca lin"},
                {f->momentLinearText, 4, "cm lin"},      {f->pressurePointLinearText, 3, "xa lin"},
                {f->waveDragShockText, 4, "cwW S/E"},    {f->liftShockText, 4, "ca S/E"},
                {f->momentShockText, 4, "cm S/E"},       {f->pressurePointShockText, 3, "xa S/E"},
                {f->neutralPointShockText, 3, "xn S/E"},
            };
            std::vector<std::string> texts;
            for (const auto& r : rows) {
                ExpectDecimals(r.text, r.decimals, r.what);
                texts.push_back(Text(r.text));
            }
            for (const std::string& expected : s.shown) {
                EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
                    << expected << " not among the results";
            }
            // Each column's pressure point is its own moment over its own lift, to the rounding of
            // the three texts.
            EXPECT_NEAR(Number(f->pressurePointLinearText),
                        -Number(f->momentLinearText) / Number(f->liftLinearText), 2e-3);
            EXPECT_NEAR(Number(f->pressurePointShockText),
                        -Number(f->momentShockText) / Number(f->liftShockText), 2e-3);
            // Inside the box.
            wxStaticBox* box = FindBox(f->panel, wxS("Ausgabe"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(CrowdingInBox(box), std::vector<std::string>());
        }
    }
}

// The shock-expansion column's neutral point is what its own lift and moment texts give between
// the angles one degree below and above.
TEST_F(ResultDigitsSupersonic, NeutralPointFollowsFromTheColumnsLiftAndMoment) {
    SupersonicPartsFrame* f = OpenSupersonicPartsFrame(wxEmptyString);
    ASSERT_NE(f, nullptr);
    const struct {
        const wchar_t* mach;
        const wchar_t* alpha;
    } cases[] = {{L"3.0", L"3"}, {L"1.5", L"3"}, {L"2.2", L"6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.mach) + wxS(" ") + wxString(c.alpha));
        SetText(f->machField, c.mach);
        const double alpha = luvo::ToNumber(c.alpha);
        SetText(f->alphaField, wxString::Format(wxS("%d"), static_cast<int>(alpha) - 1));
        const double liftBelow = Number(f->liftShockText);
        const double momentBelow = Number(f->momentShockText);
        SetText(f->alphaField, wxString::Format(wxS("%d"), static_cast<int>(alpha) + 1));
        const double liftAbove = Number(f->liftShockText);
        const double momentAbove = Number(f->momentShockText);
        SetText(f->alphaField, c.alpha);
        EXPECT_NEAR(Number(f->neutralPointShockText),
                    -(momentAbove - momentBelow) / (liftAbove - liftBelow), 4e-3);
    }
}

// Over the flow range a student types, every number of both columns keeps its decimals (or reads
// " -" where a surface is subsonic), and the columns stay inside their box.
TEST_F(ResultDigitsSupersonic, ColumnsKeepTheirDigitsOverTheFlowRange) {
    SupersonicPartsFrame* f = OpenSupersonicPartsFrame(wxEmptyString);
    ASSERT_NE(f, nullptr);
    wxStaticBox* box = FindBox(f->panel, wxS("Ausgabe"));
    ASSERT_NE(box, nullptr);
    for (const wchar_t* mach : {L"1.3", L"1.5", L"2.0", L"3.0", L"5"}) {
        SetText(f->machField, mach);
        for (const wchar_t* alpha : {L"-15", L"-8", L"-3", L"0", L"1.5", L"8", L"15"}) {
            SetText(f->alphaField, alpha);
            const std::string what =
                wxString(mach).utf8_string() + ", " + wxString(alpha).utf8_string() + " degrees";
            const struct {
                const wxStaticText* text;
                int decimals;
            } rows[] = {
                {f->waveDragLinearText, 4},     {f->liftLinearText, 4},
                {f->momentLinearText, 4},       {f->waveDragShockText, 4},
                {f->liftShockText, 4},          {f->momentShockText, 4},
                {f->pressurePointShockText, 3}, {f->neutralPointShockText, 3},
            };
            for (const auto& r : rows) {
                if (Text(r.text) == " -") continue;
                ExpectDecimals(r.text, r.decimals, what.c_str());
            }
            const std::string xa = Text(f->pressurePointLinearText);
            if (xa != " - ") ExpectDecimals(f->pressurePointLinearText, 3, what.c_str());
            EXPECT_EQ(CrowdingInBox(box), std::vector<std::string>()) << what;
        }
    }
}

}  // namespace
