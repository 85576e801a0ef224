/*
 * Passes the command line to programm and returns its result.
 */
#include "Programm.h"

int main(int argc, char *argv[]) { return programm(argc, argv); }
