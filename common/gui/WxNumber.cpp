#include "common/gui/WxNumber.h"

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

void SetNumberLabel(wxStaticText* label, const char* fmt, double value, int right) {
    SetFittingLabel(label, NumberForms(fmt, value), right);
}

void SetWingResultLabels(wxStaticText* const (&labels)[6], const double (&values)[6], int right) {
    const std::vector<std::vector<std::string>> forms = WingResultForms(values);
    for (int k = 0; k < 6; ++k) SetFittingLabel(labels[k], forms[static_cast<size_t>(k)], right);
}

}  // namespace luvo
