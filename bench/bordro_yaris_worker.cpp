// One workstation of the bordro race bench and test: opens the company like the program and,
// round by round, changes the same bordro as the other workstation (see BordroYaris.h).
#include "bench/BordroYaris.h"
#include "bench/SaveLoad.h"

int main(int argc, char** argv)
{
    return talvo::saveload::workerProgram(argc, argv, TALVO_BUILD_FIREBIRD_ROOT, talvo::bordroyaris::isciMain);
}
