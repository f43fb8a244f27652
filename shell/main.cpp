#include "administration/AdministrationScreens.h"
#include "finance/Kurlar.h"
#include "products/NitelikScreens.h"
#include "products/ProductsScreens.h"
#include "shell/ProgramStart.h"
#include "shell/RaporDialog.h"
#include "shell/ShellScreens.h"
#include "stock/StockScreens.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerProductsScreens();
    talvo::registerAttributeScreens();
    talvo::registerShellScreens();
    talvo::registerFinanceScreens();
    talvo::registerAdministrationScreens();
    talvo::registerStockScreens();
    return talvo::runTalvo(argc, argv);
}
