// The cause of a failed file operation as an errno code, which the German
// sentences of the error messages are chosen by (Fehler.h). On Linux that is
// errno itself. On Windows Qt's files do not set errno: there the system's
// last error is turned into the errno code of the same cause.
#pragma once

// Forgets the cause of an earlier failure, before an operation whose
// failure is to be told.
void dateifehlerVergessen();
// The cause of the last failure since dateifehlerVergessen(); 0 when none is known.
int dateifehler();
