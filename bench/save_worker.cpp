// One workstation of the concurrent-save bench and test: opens the company like the program
// and saves invoices with their vouchers (see SaveLoad.h).
#include "bench/SaveLoad.h"

int main(int argc, char** argv)
{
    return talvo::saveload::workerProgram(argc, argv, TALVO_BUILD_FIREBIRD_ROOT, talvo::saveload::workerMain);
}
