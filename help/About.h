// The author window "Der Autor": a picture of the author, opened from the
// maker line of the about window.
#pragma once

#include "Hilfsfenster.h"

class QLabel;

class TAutor : public Hilfsfenster
{
public:
    explicit TAutor(QWidget *eltern = nullptr);

    QLabel *AutorBild;
};
