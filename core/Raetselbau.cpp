#include "Raetselbau.h"

#include "Dialogcode.h"
#include "Platzierung.h"

GebautesRaetsel RaetselBauen(int seite, Richtungen richtungen, const QList<QByteArray> &woerter,
                             Zufall &zufall, Uhr &uhr)
{
    Raetsel raetsel;
    raetsel.richtungen = richtungen;
    raetsel.Feld.seiteSetzen(seite);
    raetsel.Feld.leeren();
    raetsel.Antwort = DialogAlleJa;

    GebautesRaetsel gebaut;
    Versteckumgebung umgebung{
        zufall,
        uhr,
        [](const QByteArray &) { return int(DialogAlleJa); },
        [] {},
        [&gebaut](const QByteArray &wort) { gebaut.versteckt.append(wort); },
    };
    for (const QByteArray &wort : woerter)
        if (!wort.isEmpty())
            WortVerstecken(raetsel, wort, umgebung);
    FeldAuffuellen(raetsel.Feld, zufall, gebaut.versteckt);
    gebaut.feld = raetsel.Feld;
    return gebaut;
}
