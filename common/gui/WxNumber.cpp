#include "common/gui/WxNumber.h"

#include <gtk/gtk.h>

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

void SetFittingLabel(wxStaticText* label, const std::vector<std::string>& forms, int right) {
    const TextWidth width = [label](const std::string& text) {
        return label->GetTextExtent(wxString::FromUTF8(text)).x;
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
