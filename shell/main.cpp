#include "administration/UserScreens.h"
#include "finance/Kurlar.h"
#include "products/ProductsScreens.h"
#include "shell/ProgramStart.h"
#include "shell/RaporDialog.h"

int main(int argc, char** argv)
{
    // screens of the static libraries register only when called
    talvo::registerReportForms();
    talvo::registerProductsScreens();
    talvo::registerFinanceScreens();
    talvo::registerUserScreens();
    return talvo::runTalvo(argc, argv);
}
