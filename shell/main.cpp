#include "accounts/YeniCari.h"
#include "finance/Kurlar.h"
#include "products/ProductsScreens.h"
#include "shell/ProgramStart.h"
#include "shell/RaporDialog.h"
#include "shell/ShellScreens.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerProductsScreens();
    talvo::registerShellScreens();
    talvo::registerFinanceScreens();
    talvo::registerAccountsScreens();
    return talvo::runTalvo(argc, argv);
}
