#include "finance/Kurlar.h"
#include "shell/ProgramStart.h"

int main(int argc, char** argv)
{
    talvo::registerFinanceScreens();
    return talvo::runTalvo(argc, argv);
}
