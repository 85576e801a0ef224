#include "Feld.h"

#include "Zufall.h"

void FeldAuffuellen(Gitter &feld, Zufall &zufall)
{
    for (char &zelle : feld.zellen)
        if (zelle == LeereZelle)
            zelle = char('A' + zufall.Random(26));
}

bool istHervorgehoben(char zelle)
{
    const auto b = static_cast<unsigned char>(zelle);
    return (b >= 'a' && b <= 'z') || b == 0xE4 /* ä */ || b == 0xF6 /* ö */ || b == 0xFC /* ü */
        || b == 0xDF /* ß */;
}

ZellFarben zellFarben(char zelle)
{
    if (istHervorgehoben(zelle))
        return {0xFFFF00, 0x0000FF};
    return {0x000000, 0xFFFFFF};
}
