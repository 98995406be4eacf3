#include "common/gui/WxNumber.h"

#include <gtk/gtk.h>
#include <wx/clntdata.h>

#include <string>
#include <unordered_map>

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

// A label's font, asked for once: the toolkit looks a control's default font up in its styles
// on every request, which costs more than the whole fit of a result. With it the font's
// description, by which the widths of texts are kept for every label in that font.
struct LabelFont : wxClientData {
    explicit LabelFont(const wxFont& f) : font(f), key(f.GetNativeFontInfoDesc().utf8_str()) {}
    wxFont font;
    std::string key;
};

const LabelFont& FontOf(wxStaticText* label) {
    auto* held = static_cast<LabelFont*>(label->GetClientObject());
    if (held == nullptr) {
        held = new LabelFont(label->GetFont());
        label->SetClientObject(held);
    }
    return *held;
}

// The widths of result texts as labels show them: each step of a drag shows numbers that the
// steps before showed; the table starts anew once it holds many.
std::unordered_map<std::string, int>& LabelWidths() {
    static auto* const widths = new std::unordered_map<std::string, int>;
    return *widths;
}
constexpr size_t kLabelWidthsKept = 20000;

}  // namespace

void SetFittingLabel(wxStaticText* label, const std::vector<std::string>& forms, int right) {
    const LabelFont& font = FontOf(label);
    const TextWidth width = [label, &font](const std::string& text) {
        std::string key = font.key + '\n' + text;
        auto& widths = LabelWidths();
        const auto known = widths.find(key);
        if (known != widths.end()) return known->second;
        int w = 0, h = 0;
        label->GetTextExtent(wxString::FromUTF8(text), &w, &h, nullptr, nullptr, &font.font);
        if (widths.size() >= kLabelWidthsKept) widths.clear();
        widths.emplace(std::move(key), w);
        return w;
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
    SetFittingLabel(label, NumberForms(fmt, value), right);
}

void SetWingResultLabels(wxStaticText* const (&labels)[6], const double (&values)[6], int right) {
    const std::vector<std::vector<std::string>> forms = WingResultForms(values);
    for (int k = 0; k < 6; ++k) SetFittingLabel(labels[k], forms[static_cast<size_t>(k)], right);
}

}  // namespace luvo
