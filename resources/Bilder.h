// The program's pictures, built into the program: the icon that every window
// carries and the author's portrait.
#pragma once

#include <QIcon>
#include <QPixmap>

// 32 × 32 pixels in the 16 colours of the classic Windows palette.
QIcon programmSymbol();
// 150 × 156 pixels, 24 bits per pixel.
QPixmap autorBild();
