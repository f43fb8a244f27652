#include "administration/AdministrationScreens.h"
#include "finance/Kurlar.h"
#include "products/ModelScreens.h"
#include "products/NitelikScreens.h"
#include "products/ProductsScreens.h"
#include "shell/ProgramStart.h"
#include "shell/RaporDialog.h"
#include "shell/ShellScreens.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerProductsScreens();
    talvo::registerAttributeScreens();
    talvo::registerModelScreens();
    talvo::registerShellScreens();
    talvo::registerFinanceScreens();
    talvo::registerAdministrationScreens();
    return talvo::runTalvo(argc, argv);
}
