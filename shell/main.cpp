#include "finance/Kurlar.h"
#include "platform/report/forms/RaporDialog.h"
#include "shell/ProgramStart.h"
#include "shell/ShellScreens.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerShellScreens();
    talvo::registerFinanceScreens();
    return talvo::runTalvo(argc, argv);
}
