#include "finance/Kurlar.h"
#include "platform/report/forms/RaporDialog.h"
#include "products/NitelikScreens.h"
#include "shell/ProgramStart.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerAttributeScreens();
    talvo::registerFinanceScreens();
    return talvo::runTalvo(argc, argv);
}
