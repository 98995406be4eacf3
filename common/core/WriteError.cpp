/*
 * Turns an errno from a failed write into a German reason for the error box. Numbers that share a
 * cause, such as a full disk or a quota, share one text. Zero stands for a step that gave no
 * number. Any number not listed is shown as "Systemfehler Nr." followed by that number.
 */
#include "common/core/WriteError.h"

#include <cerrno>

namespace luvo {

std::string WriteErrorReason(int error) {
    switch (error) {
        // WriteStatus keeps 0 when the system gave no error number.
        case 0:
            return "Ursache unbekannt";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Kein Platz mehr auf dem Datenträger";
        case EACCES:
        case EPERM:
            return "Keine Berechtigung";
        case EROFS:
            return "Keine Berechtigung, der Datenträger ist schreibgeschützt";
        case ENOENT:
        case ENOTDIR:
            return "Ordner nicht vorhanden";
        case EISDIR:
            return "Der Name ist ein Ordner";
        case ENAMETOOLONG:
            return "Der Name ist zu lang";
        case ELOOP:
            return "Verknüpfungen im Kreis";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers";
        case ENOMEM:
            return "Nicht genug Arbeitsspeicher";
        case EMFILE:
        case ENFILE:
            return "Zu viele offene Dateien";
        case EBUSY:
        case ETXTBSY:
            return "Die Datei wird gerade benutzt";
        case ECANCELED:
            // A file of a set that stays as it was because another file of the set failed.
            return "Nicht ersetzt, da eine zugehörige Datei nicht geschrieben werden konnte";
        default:
            // Any other number, for example n, reads "Systemfehler Nr. n".
            return "Systemfehler Nr. " + std::to_string(error);
    }
}

}  // namespace luvo
