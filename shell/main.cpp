#include "finance/Kurlar.h"
#include "products/ProductsScreens.h"
#include "shell/ProgramStart.h"
#include "shell/RaporDialog.h"
#include "stock/StockScreens.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerProductsScreens();
    talvo::registerFinanceScreens();
    talvo::registerStockScreens();
    return talvo::runTalvo(argc, argv);
}
