/*
 * Registers the program's screens, then hands control to runTalvo.
 */
#include "program/ProgramScreens.h"
#include "shell/ProgramStart.h"

int main(int argc, char** argv)
{
    talvo::registerProgramScreens();
    return talvo::runTalvo(argc, argv);
}
