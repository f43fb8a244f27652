#include "finance/Kurlar.h"
#include "shell/RaporDialog.h"
#include "shell/ProgramStart.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerFinanceScreens();
    return talvo::runTalvo(argc, argv);
}
