#pragma once
// The field-check texts of the trapezoid wing that both lifting-line methods ask for (span, the
// three pieces' lengths, the sections' chords and angles) and the box of the pieces' sum: one
// copy for the simple and the extended lifting line. The angles' ranges differ between the
// methods, and with them their range messages, which each method keeps.

#include "common/core/InputChecks.h"

namespace luvo {

// One input's caption (the same over both boxes) and its two messages.
struct WingFieldTexts {
    const char* caption;
    const char* rangeMessage;
    const char* lengthMessage;
};

inline constexpr WingFieldTexts kSpanTexts = {
    "Eingabe der Spannweite",
    "Ungültige Eingabe!\n\nFür die Spannweite gilt:\n0 < Spannweite <= 100\n\n"
    "Bitte wiederholen Sie die Eingabe der Spannweite.\n\n",
    "Ungültige Eingabe!\n\nEs sind maximal 4 Stellen inklusive Punkt zulässig.\n\n"
    "Bitte wiederholen Sie die Eingabe der Spannweite.\n\n"};

// The lengths of the pieces A-B, B-C and C-D.
inline constexpr const char* kPieceLengthCaption = "Eingabe der Länge des Abschnittes";
inline constexpr const char* kPieceLengthMessage =
    "Ungültige Eingabe!\n\nEs sind maximal 5 Stellen inklusive Punkt zulässig.\n\n"
    "Bitte wiederholen Sie die Eingabe der Länge des Abschnittes.\n\n";
inline constexpr WingFieldTexts kPieceTexts[3] = {
    {kPieceLengthCaption,
     "Ungültige Eingabe!\n\nFür die Länge des 1. Trapezes gilt:\n"
     "0 < Länge des Trapezes [% von b/2] <= 100 \n\n"
     "Bitte wiederholen Sie die Eingabe der Länge des Abschnittes.\n\n",
     kPieceLengthMessage},
    {kPieceLengthCaption,
     "Ungültige Eingabe!\n\nFür die Länge des 2. Trapezes gilt:\n"
     "0 <= Länge des Trapezes [% von b/2] <= 100\n\n"
     "Bitte wiederholen Sie die Eingabe der Länge des Abschnittes.\n\n",
     kPieceLengthMessage},
    {kPieceLengthCaption,
     "Ungültige Eingabe!\n\nFür die Länge des 3. Trapezes gilt:\n"
     "0 <= Länge des Trapezes [% von b/2] < 100\n\n"
     "Bitte wiederholen Sie die Eingabe der Länge des Abschnittes.\n\n",
     kPieceLengthMessage},
};

// The chords of the sections A (root), B, C and D (tip).
inline constexpr WingFieldTexts kChordTexts[4] = {
    {"Eingabe der Tiefe an der Wurzel",
     "Ungültige Eingabe!\n\nFür die Tiefe an der Flügelwurzel gilt:\n"
     "0 < Tiefe an der Wurzel [m] <= 50\n\n"
     "Bitte wiederholen Sie die Eingabe der Tiefe an der Wurzel.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 4 Stellen inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe der Tiefe an der Wurzel.\n\n"},
    {"Eingabe des Flügelschnitts in B",
     "Ungültige Eingabe!\n\nFür die Tiefe des Flügelschnitts in B gilt:\n"
     "0 < Tiefe des Flügelschnitts in B [m] <= 50\n\n"
     "Bitte wiederholen Sie die Eingabe des Flügelschnitts in B.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 4 Stellen inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe des Flügelschnitts in B.\n\n"},
    {"Eingabe des Flügelschnitts in C",
     "Ungültige Eingabe!\n\nFür die Tiefe des Flügelschnitts in C gilt:\n"
     "0 < Tiefe des Flügelschnitts in C [m] <= 50\n\n"
     "Bitte wiederholen Sie die Eingabe des Flügelschnitts in C.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 4 Stellen inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe des Flügelschnitts in C.\n\n"},
    {"Eingabe der Tiefe an der Flügelspitze",
     "Ungültige Eingabe!\n\nFür die Tiefe an der Flügelspitze gilt:\n"
     "0 < Tiefe an der Flügelspitze [m] <= 50\n\n"
     "Bitte wiederholen Sie die Eingabe der Tiefe an der Flügelspitze.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 4 Stellen inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe der Tiefe an der Flügelspitze.\n\n"},
};

// The angles: the root's, B's and C's relative to it, the tip's (whose length message breaks
// its line).
inline constexpr const char* kRootAngleCaption = "Eingabe des geometrischen Anstellwinkels";
inline constexpr const char* kRootAngleLengthMessage =
    "Ungültige Eingabe!\n\nEs sind maximal 5 Stellen inklusive Punkt zulässig.\n\n"
    "Bitte wiederholen Sie die Eingabe des geometrischen Anstellwinkels.\n\n";
inline constexpr const char* kRelativeAngleCaption =
    "Eingabe des relativen geometrischen Anstellwinkels";
inline constexpr const char* kRelativeAngleLengthMessage =
    "Ungültige Eingabe!\n\nEs sind maximal 5 Stellen inklusive Punkt zulässig.\n\n"
    "Bitte wiederholen Sie die Eingabe des relativen geometrischen Anstellwinkels.\n\n";
inline constexpr const char* kTipAngleLengthMessage =
    "Ungültige Eingabe!\n\nEs sind maximal 5 Stellen inklusive Punkt zulässig.\n\n"
    "Bitte wiederholen Sie die Eingabe des relativen \n geometrischen Anstellwinkels.\n\n";

// A rule whose boxes show `texts`.
constexpr InputRule RuleWithTexts(double lower, bool lowerIncluded, double upper,
                                  bool upperIncluded, int maxLength, const char* rangeReset,
                                  const char* lengthReset, const WingFieldTexts& texts) {
    return {lower,
            lowerIncluded,
            upper,
            upperIncluded,
            maxLength,
            rangeReset,
            lengthReset,
            texts.caption,
            texts.caption,
            texts.rangeMessage,
            texts.lengthMessage};
}

// The box when the pieces' lengths do not add up to 100.
inline constexpr const char* kPieceSumCaption = "Die Eingaben sind nicht korrekt!";
inline constexpr const char* kPieceSumMessage =
    "Der Wert der Gesamtlänge aller Trapeze liegt in einem unzulässigen Bereich:\n\n"
    "Die Länge der Trapeze muss in der Summe 100 sein. \n";

}  // namespace luvo
