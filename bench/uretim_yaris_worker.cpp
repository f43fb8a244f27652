// One workstation of the production race bench and test: opens the company like the program
// and, round by round, takes the 20 open pieces of one order line (see UretimYaris.h).
#include "bench/SaveLoad.h"
#include "bench/UretimYaris.h"

int main(int argc, char** argv)
{
    return talvo::saveload::workerProgram(argc, argv, TALVO_BUILD_FIREBIRD_ROOT, talvo::uretimyaris::isciMain);
}
