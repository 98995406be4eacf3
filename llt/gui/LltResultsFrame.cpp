/*
 * The results window of the wing-file path. It builds its base with a layout and help text, takes
 * over the base's six value labels, and writes values and paints the circulation and lift plot
 * only once a record exists.
 */
#include "llt/gui/LltResultsFrame.h"

#include "llt/gui/LltPlots.h"

LltResultsFrame::LltResultsFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                                 long style)
    : WingRecordResultsFrame(title, pos, size, style,
                             {555, wxS("3"), wxS("16.0"),
                              wxS("Durch die Eingabe der Datei wurden die Flügelgeometrie \nund "
                                  "Anstellwinkelverteilung eingegeben.\nAusgegeben werden die "
                                  "Verteilungen der Zirkulation und des örtlichen\n"
                                  "Auftriebsbeiwertes sowie geometrische Daten, die Beiwerte und "
                                  "der k-Faktor.\nAlle Ergebnisse werden auch in die "
                                  "Ergebnisdatei geschrieben.")}) {
    // The labels come from valueLabels, so the base's labels become the ones that
    // ShowSolvedResults later fills.
    UseResultLabels(valueLabels);
}

void LltResultsFrame::WriteValues() {
    // Without a record the labels keep the text they have.
    if (record_) ShowSolvedResults(*record_, kValuesRight);
}

void LltResultsFrame::PaintPlot(wxDC& dc) const {
    // Without a record the canvas is not cleared or titled.
    if (!record_) return;
    StartResultsPlot(dc);
    DrawResultsCirculationLiftPlot(dc, *record_, kPlotTitle);
}
