// One workstation of the mixed-load bench and test: opens the company like the program and
// saves its kinds of document in turn (see KarmaYuk.h).
#include "bench/KarmaYuk.h"
#include "bench/SaveLoad.h"

int main(int argc, char** argv)
{
    return talvo::saveload::workerProgram(argc, argv, TALVO_BUILD_FIREBIRD_ROOT, talvo::karmayuk::isciMain);
}
