/*
 * Gathers the registration calls of the program's folders into one function, after which their
 * screens can be looked up and created by class name through Screens. It has to run before the
 * first such lookup. The demo fixture calls it once the database is open and the login service is
 * set, and then calls registerStartScreens() separately because that is not part of this list.
 */
#include "program/ProgramScreens.h"

#include "accounts/CariEkstreEkranlari.h"
#include "accounts/HesapAraclari.h"
#include "accounts/YeniCari.h"
#include "administration/AdministrationScreens.h"
#include "administration/UserScreens.h"
#include "cheques/ChequeScreens.h"
#include "finance/FinanceScreens.h"
#include "invoicing/InvoicingScreens.h"
#include "marketplace/MarketplaceScreens.h"
#include "pos/PosScreens.h"
#include "production/ProductionScreens.h"
#include "promissory_notes/PromissoryNoteScreens.h"
#include "products/ModelScreens.h"
#include "products/NitelikScreens.h"
#include "products/ProductsScreens.h"
#include "purchasing/PurchasingScreens.h"
#include "reports/ReportsScreens.h"
#include "reports/orders/SiparisTakip.h"
#include "reports/sales/SalesAnalysisScreens.h"
#include "reports/stock/StokRaporEkranlari.h"
#include "sales/SalesScreens.h"
#include "shell/RaporDialog.h"
#include "shell/ShellScreens.h"
#include "stock/StockScreens.h"
#include "stock/movements/StokHareketScreens.h"

namespace talvo {

// A new folder needs its header included above and its call added here. Nothing is checked or
// returned, so a forgotten call shows only when a lookup by name fails.
void registerProgramScreens()
{
    registerReportForms();
    registerProductsScreens();
    registerAttributeScreens();
    registerModelScreens();
    registerShellScreens();
    registerFinanceScreens();
    registerAdministrationScreens();
    registerStockScreens();
    registerStokHareketScreens();
    registerUserScreens();
    registerAccountsScreens();
    registerAccountToolsScreens();
    registerCariEkstreScreens();
    registerInvoicingScreens();
    registerMarketplaceScreens();
    registerChequeScreens();
    registerPosScreens();
    registerSalesScreens();
    registerProductionScreens();
    registerPurchasingScreens();
    registerPromissoryNoteScreens();
    registerReportsScreens();
    registerStockReportScreens();
    registerSalesAnalysisScreens();
    registerOrderTrackingScreens();
}

} // namespace talvo
