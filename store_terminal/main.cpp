// kaspo_v4, the store terminal.
#include "store_terminal/ProgramStart.h"

int main(int argc, char** argv)
{
    return kaspo::runKaspo(argc, argv);
}
