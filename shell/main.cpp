#include "finance/Kurlar.h"
#include "invoicing/InvoicingScreens.h"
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
    talvo::registerInvoicingScreens();
    return talvo::runTalvo(argc, argv);
}
