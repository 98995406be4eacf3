#pragma once
// wxString front of the shared number conversion: numbers are written with a decimal point, and
// a field's text is read with a decimal comma as well.

#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace luvo {

// Leading number of a field's text, a decimal comma read as a point, 0 when it begins with none.
double ToNumber(const wxString& text);

// A field's text as a file keeps it (UTF-8): a decimal comma written as a point.
std::string PointText(const wxString& fieldText);

// printf-style formatting of one double ("%.3f", "%2.2f") for a window's text: a zero shows
// without a minus sign.
wxString FormatWx(const char* fmt, double value);

// As FormatWx, "---" for a value that is not finite (result labels).
wxString FormatLabel(const char* fmt, double value);

// Sets the label to the first of `forms` (most precise first, luvo::FitForm) that ends before
// the panel's x `right`, where the label's box ends, or to the narrowest; an unchanged text is
// left alone. Widths are those of the texts as the label's widget draws them.
void SetFittingLabel(wxStaticText* label, const std::vector<std::string>& forms, int right);

// The width in pixels in which a text field shows its text: its own width less its frame and
// inner padding.
int FieldTextRoom(wxTextCtrl* field);

// The first of `forms` (most precise first) that `field` shows whole, else the narrowest: the
// text that a window writes into a field of fixed width.
wxString FittingFieldText(wxTextCtrl* field, const std::vector<std::string>& forms);

// A result value in its label: "fmt" where it ends before `right`. Where the label's font makes
// it wider, the room grows (the frames around it and the window widen) by up to a few digits;
// only a value grown beyond that is shortened (luvo::NumberForms).
void SetNumberLabel(wxStaticText* label, const char* fmt, double value, int right);

// The six values of a solved wing (luvo::WingResultForms) in their labels, each ending before
// `right`, the room grown as SetNumberLabel's.
void SetWingResultLabels(wxStaticText* const (&labels)[6], const double (&values)[6], int right);

}  // namespace luvo
