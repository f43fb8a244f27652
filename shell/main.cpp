#include "shell/ProgramStart.h"

int main(int argc, char** argv)
{
    return talvo::runTalvo(argc, argv);
}
