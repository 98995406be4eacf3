#include "common/gui/WxNumber.h"

#include <gtk/gtk.h>
#include <wx/clntdata.h>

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
// on every request, which costs more than the whole fit of a result.
const wxFont& LabelFont(wxStaticText* label) {
    struct Held : wxClientData {
        explicit Held(const wxFont& f) : font(f) {}
        wxFont font;
    };
    auto* held = static_cast<Held*>(label->GetClientObject());
    if (held == nullptr) {
        held = new Held(label->GetFont());
        label->SetClientObject(held);
    }
    return held->font;
}

}  // namespace

void SetFittingLabel(wxStaticText* label, const std::vector<std::string>& forms, int right) {
    const wxFont& font = LabelFont(label);
    const TextWidth width = [label, &font](const std::string& text) {
        int w = 0, h = 0;
        label->GetTextExtent(wxString::FromUTF8(text), &w, &h, nullptr, nullptr, &font);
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
