/*
 * Fills the results window of one wing-file run from the record it keeps. The constructor gives
 * the base its layout and explanatory text and adds a sideslip label. WriteValues fills the six
 * value labels and that label, and PaintPlot draws the circulation and lift plot. Both do nothing
 * while no record is set.
 */
#include "etl/gui/EtlResultsFrame.h"

#include "common/core/NumberText.h"
#include "common/gui/WxNumber.h"
#include "etl/gui/EtlPlots.h"

EtlResultsFrame::EtlResultsFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                                 long style)
    : WingRecordResultsFrame(title, pos, size, style,
                             {570, wxString(), wxString(),
                              wxS("Durch die Eingabe der Datei wurden die Flügelgeometrie \nund "
                                  "Anstellwinkelverteilung eingegeben.\n\nAls Ausgabe entstehen "
                                  "somit die Verteilungen der Zirkulation\nund des lokalen "
                                  "Auftriebsbeiwertes. Ferner werden geometrische \nDaten und "
                                  "aerodynamische Beiwerte, sowie der k-Faktor ausge-\ngeben. All "
                                  "diese werden auch in die Datei geschrieben.\n\n")}) {
    // Below the plot: results of one wing differ with the sideslip, which the file does not hold.
    sideslipLabel = new wxStaticText(panel, wxID_ANY, wxString(), wxPoint(10, 268));
}

void EtlResultsFrame::WriteValues() {
    if (!record_) return;
    // The array's order decides which of the six labels shows which value.
    const double values[6] = {record_->area,
                              record_->meanChord,
                              record_->aspectRatio,
                              record_->liftCoefficient,
                              record_->inducedDragCoefficient,
                              record_->kFactor};
    luvo::SetWingResultLabels(valueLabels, values, kValuesRight);
    // The run takes the typed angle times -1: shown as typed, with the same note as the field's.
    const double typed = -record_->sideslip * 180.0 / EtlPi;
    // The record holds radians with the run's sign: a stored sideslip of -0.0873 shows as 5
    // degrees, in %g form.
    sideslipLabel->SetLabel(wxS("Schiebewinkel beta [°] = ") +
                            wxString::FromUTF8(luvo::FormatShown("%g", typed)) +
                            wxS(" (Vorzeichen umgekehrt zur Nachrechenaufgabe)"));
}

void EtlResultsFrame::PaintPlot(wxDC& dc) const {
    if (!record_) return;
    StartResultsPlot(dc);
    // Draws from this window's own record, so a later run does not change its plot.
    EtlDrawResultsCirculationLiftPlot(dc, *record_, kPlotTitle);
}
