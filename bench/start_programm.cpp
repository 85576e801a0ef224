// The program's own start-up, exactly as it runs, ended once the main
// window is visible.
#include "Programm.h"
#include "Startmessung.h"
#include "TWortfang.h"

int main(int argc, char *argv[])
{
    return programm(argc, argv, [](TWortfang &fenster) { new Startmessung(fenster.windowHandle()); });
}
