#include "common/gui/WxNumber.h"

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

void SetFittingLabel(wxStaticText* label, const std::vector<std::string>& texts, int right) {
    const int room = right - label->GetPosition().x;
    wxString text;
    for (const std::string& candidate : texts) {
        text = wxString::FromUTF8(candidate);
        if (label->GetTextExtent(text).x <= room) break;
    }
    if (label->GetLabel() != text) label->SetLabel(text);
}

void SetWingResultLabels(wxStaticText* const (&labels)[6], const double (&values)[6], int right) {
    const std::vector<std::vector<std::string>> texts = WingResultTexts(values);
    for (int k = 0; k < 6; ++k) SetFittingLabel(labels[k], texts[static_cast<size_t>(k)], right);
}

}  // namespace luvo
