// The rules window "SpielRegeln": a fixed text telling how the program hides
// terms, in a read-only memo on a blue panel.
#pragma once

#include "Hilfsfenster.h"

class QPlainTextEdit;
class Tafel;

class TRegelnBox : public Hilfsfenster
{
public:
    explicit TRegelnBox(QWidget *eltern = nullptr);

    Tafel *Panel1;
    QPlainTextEdit *MemoRegeln;
};
