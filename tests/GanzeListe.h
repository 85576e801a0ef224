// By keys, as a teacher hides a whole list in the main window: the size from
// "&Rätsel" > "&Größe", the list by "&Datei" > "Begriffe &laden", every term
// marked with Ctrl+A, then "&Verstecken" answered "A&lle Ja".
#pragma once

#include "Bedienung.h"
#include "Dialogcode.h"
#include "SkriptDialoge.h"
#include "TWortfang.h"

#include <QTest>

// Returns the summary the command showed last.
inline QString ganzeListeVerstecken(TWortfang *w, SkriptDialoge &dialoge, const QString &liste, Qt::Key groesse)
{
    menueTasten(w, {Qt::Key_R, Qt::Key_G, groesse});
    dialoge.dateien << liste;
    menueTasten(w, {Qt::Key_D, Qt::Key_L});
    w->DatListe->setFocus();
    QTest::keyClick(w->DatListe, Qt::Key_A, Qt::ControlModifier);
    dialoge.antworten = {DialogAlleJa};
    dialoge.meldungen.clear();
    QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
    return dialoge.letzterText();
}
