#include "common/gui/WxNumber.h"

#include <gtk/gtk.h>
#include <wx/clntdata.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

#include <string>
#include <unordered_map>
#include <utility>

#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"

namespace luvo {

double ToNumber(const wxString& text) { return ParseFieldNumber(std::string(text.utf8_str())); }

std::string PointText(const wxString& fieldText) {
    return CommaAsPoint(std::string(fieldText.utf8_str()));
}

wxString FormatWx(const char* fmt, double value) {
    return wxString::FromUTF8(FormatShown(fmt, value));
}

wxString FormatLabel(const char* fmt, double value) {
    return wxString::FromUTF8(FormatResult(fmt, value));
}

namespace {

GtkWidget* WidgetOf(wxStaticText* label) { return GTK_WIDGET(label->GetHandle()); }

// The font in which a label's widget draws, by its description. The toolkit picks it from its
// styles; the label's GetFont() may name another (the library's default font as it was read at
// start-up), whose widths differ from what the student sees.
std::string FontKeyOf(wxStaticText* label) {
    const PangoFontDescription* font =
        pango_context_get_font_description(gtk_widget_get_pango_context(WidgetOf(label)));
    char* description = pango_font_description_to_string(font);
    std::string key(description);
    g_free(description);
    return key;
}

// The widths of result texts as labels show them: each step of a drag shows numbers that the
// steps before showed; the table starts anew once it holds many.
std::unordered_map<std::string, int>& LabelWidths() {
    static auto* const widths = new std::unordered_map<std::string, int>;
    return *widths;
}
constexpr size_t kLabelWidthsKept = 20000;

// A text's width as the label's widget lays it out.
int DrawnWidth(wxStaticText* label, const std::string& fontKey, const std::string& text) {
    std::string key = fontKey + '\n' + text;
    auto& widths = LabelWidths();
    const auto known = widths.find(key);
    if (known != widths.end()) return known->second;
    PangoLayout* layout = gtk_widget_create_pango_layout(WidgetOf(label), text.c_str());
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    if (widths.size() >= kLabelWidthsKept) widths.clear();
    widths.emplace(std::move(key), w);
    return w;
}

// How far the result rooms of a window have grown (HeldRight), kept by the labels' panel.
struct GrownRooms : wxClientData {
    int by = 0;
};

GrownRooms& GrowthOf(wxWindow* panel) {
    auto* grown = static_cast<GrownRooms*>(panel->GetClientObject());
    if (grown == nullptr) {
        grown = new GrownRooms;
        panel->SetClientObject(grown);
    }
    return *grown;
}

// A value's own text may take this much more than the room its window planned, in a font wider
// than the one the window was laid out for; a longer text is a value grown huge, and is shortened.
constexpr int kMostGrowth = 60;

// The right end of a result label's room: as the window gives it, grown where the first of
// `forms` (the value in its format) does not fit. Every frame of the panel that reaches from left
// of the label to the room's end or beyond widens, and the window with them, so that frames and
// room keep their distances.
int HeldRight(wxStaticText* label, const std::vector<std::string>& forms, int right) {
    wxWindow* panel = label->GetParent();
    GrownRooms& grown = GrowthOf(panel);
    const int x = label->GetPosition().x;
    const int held = right + grown.by;
    const int wanted = x + DrawnWidth(label, FontKeyOf(label), forms.front());
    if (wanted <= held || wanted > right + kMostGrowth) return held;
    const int by = wanted - held;
    for (wxWindow* child : panel->GetChildren()) {
        auto* box = dynamic_cast<wxStaticBox*>(child);
        if (box == nullptr) continue;
        const wxRect r = box->GetRect();
        if (r.GetLeft() < x && r.GetRight() + 1 >= held) box->SetSize(r.width + by, r.height);
    }
    wxWindow* top = wxGetTopLevelParent(panel);
    if (top != nullptr && top != panel) {
        top->SetSize(top->GetSize().x + by, top->GetSize().y);
        panel->SetSize(panel->GetSize().x + by, panel->GetSize().y);
    }
    grown.by += by;
    return wanted;
}

}  // namespace

void SetFittingLabel(wxStaticText* label, const std::vector<std::string>& forms, int right) {
    const std::string fontKey = FontKeyOf(label);
    const TextWidth width = [label, &fontKey](const std::string& text) {
        return DrawnWidth(label, fontKey, text);
    };
    const wxString text = wxString::FromUTF8(FitForm(forms, right - label->GetPosition().x, width));
    if (label->GetLabel() != text) label->SetLabel(text);
}

int FieldTextRoom(wxTextCtrl* field) {
    GtkWidget* entry = GTK_WIDGET(field->GetHandle());
    GtkStyleContext* style = gtk_widget_get_style_context(entry);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding{};
    GtkBorder border{};
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return field->GetSize().x - padding.left - padding.right - border.left - border.right;
}

wxString FittingFieldText(wxTextCtrl* field, const std::vector<std::string>& forms) {
    const TextWidth width = [field](const std::string& text) {
        return field->GetTextExtent(wxString::FromUTF8(text)).x;
    };
    return wxString::FromUTF8(FitForm(forms, FieldTextRoom(field), width));
}

void SetNumberLabel(wxStaticText* label, const char* fmt, double value, int right) {
    const std::vector<std::string> forms = NumberForms(fmt, value);
    SetFittingLabel(label, forms, HeldRight(label, forms, right));
}

void SetWingResultLabels(wxStaticText* const (&labels)[6], const double (&values)[6], int right) {
    const std::vector<std::vector<std::string>> forms = WingResultForms(values);
    for (int k = 0; k < 6; ++k) {
        const std::vector<std::string>& f = forms[static_cast<size_t>(k)];
        SetFittingLabel(labels[k], f, HeldRight(labels[k], f, right));
    }
}

}  // namespace luvo
