#include "accounts/CariEkstreEkranlari.h"
#include "accounts/HesapAraclari.h"
#include "accounts/YeniCari.h"
#include "administration/AdministrationScreens.h"
#include "administration/UserScreens.h"
#include "cheques/ChequeScreens.h"
#include "finance/Kurlar.h"
#include "invoicing/InvoicingScreens.h"
#include "marketplace/MarketplaceScreens.h"
#include "pos/PosScreens.h"
#include "production/ProductionScreens.h"
#include "promissory_notes/PromissoryNoteScreens.h"
#include "products/ModelScreens.h"
#include "products/NitelikScreens.h"
#include "products/ProductsScreens.h"
#include "purchasing/PurchasingScreens.h"
#include "sales/SalesScreens.h"
#include "shell/ProgramStart.h"
#include "shell/RaporDialog.h"
#include "shell/ShellScreens.h"
#include "stock/StockScreens.h"
#include "stock/movements/StokHareketScreens.h"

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
    talvo::registerStockScreens();
    talvo::registerStokHareketScreens();
    talvo::registerUserScreens();
    talvo::registerAccountsScreens();
    talvo::registerAccountToolsScreens();
    talvo::registerCariEkstreScreens();
    talvo::registerInvoicingScreens();
    talvo::registerMarketplaceScreens();
    talvo::registerChequeScreens();
    talvo::registerPosScreens();
    talvo::registerSalesScreens();
    talvo::registerProductionScreens();
    talvo::registerPurchasingScreens();
    talvo::registerPromissoryNoteScreens();
    return talvo::runTalvo(argc, argv);
}
