#pragma once
// The subscript of a letter in a window's label ("a" of "Fourier-Koeffizient a   [-]:"), placed
// where the toolkit's font ends the letter, so that it stands clear of it in any font.

#include <wx/stattext.h>
#include <wx/window.h>

namespace luvo {

// A subscript to the letter that `lead` ends with, where `lead` begins a label written at
// `labelAt` on `panel`: one pixel after the letter as the panel's font writes it, 4 pixels lower.
// The label leaves blanks after the letter for it.
inline wxStaticText* AddSubscript(wxWindow* panel, const wxString& lead, const wxString& subscript,
                                  wxPoint labelAt) {
    const int x = labelAt.x + panel->GetTextExtent(lead).x + 1;
    return new wxStaticText(panel, wxID_ANY, subscript, wxPoint(x, labelAt.y + 4));
}

}  // namespace luvo
