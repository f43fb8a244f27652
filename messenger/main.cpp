// talvo.mesaj, the messenger beside the main program.
#include "messenger/ProgramStart.h"

int main(int argc, char** argv)
{
    return mesaj::runMesaj(argc, argv);
}
