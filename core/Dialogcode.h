// The answer codes of a message box. The window side returns them from its
// question boxes; the placement loop keeps the last one and compares with it.
#pragma once

enum Dialogcode : int {
    DialogOk = 1,
    DialogAbbruch = 2, // closed by its close box
    DialogJa = 6,
    DialogNein = 7,
    DialogAlleJa = 10,
};
