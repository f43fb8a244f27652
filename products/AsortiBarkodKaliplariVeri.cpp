/*
 * Edits the lines of a single assortment template, each with an order, a size and a number of
 * pieces. The opener sets KalipKod and then shows the form; FormShow loads that template's lines
 * into mt, and saving writes them back under the same code. The code is therefore fixed for the
 * life of the window: its column is read-only, new rows receive it by default and saving stamps it
 * on all rows.
 */
#include "products/AsortiBarkodKaliplariVeri.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/AsortiKalipService.h"
#include "products/BarkodNumaralama.h"
#include "products/NitelikOrtak.h"

#include <QVBoxLayout>

namespace talvo {

namespace {
// Differs from the list form's value, so the two grids do not share one section.
const QString kBolum = QStringLiteral("AsortiBarkodKaliplariVeri");
}

TFAsortiBarkodKaliplariVeri::TFAsortiBarkodKaliplariVeri(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FAsortiBarkodKaliplariVeri"));
    setWindowTitle(QStringLiteral("Asorti Barkod Kaliplari Veri"));
    resize(480, 480);
    AsortiKalipService::satirAlanlari(*mt);
    auto* l = new QVBoxLayout(cxGroupBox1);
    dbgTV = nitelik::girisIzgarasi(cxGroupBox1, QStringLiteral("dbgTV"), mt, true);
    dbgTV->addColumn(QStringLiteral("dbgTVKalipKod"), QStringLiteral("KalipKod"), QStringLiteral("KalipKod"), 100)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVSira"), QStringLiteral("Sira"), QStringLiteral("Sira"), 60);
    dbgTV->addColumn(QStringLiteral("dbgTVBeden"), QStringLiteral("Beden"), QStringLiteral("Beden"), 100);
    GridColumn* adet = dbgTV->addColumn(QStringLiteral("dbgTVAdet"), QStringLiteral("Adet"), QStringLiteral("Adet"), 80);
    adet->setDisplayFormat(QStringLiteral("###,##0"));
    // The footer gives the pieces in the whole assortment: sizes with 1, 2 and 1 pieces show 4.
    adet->setFooterSum(true);
    // The lambda reads KalipKod when a row is added. Copying the value here would give an empty
    // code, because the opener sets it after construction.
    dbgTV->setNewRowDefaults([this] { return QVariantMap{{QStringLiteral("KalipKod"), KalipKod}}; });
    l->addWidget(dbgTV, 1);
    BtnKaydet = nitelik::dugme(cxGroupBox1, "BtnKaydet", QStringLiteral("KAYDET"));
    BtnCikis = nitelik::dugme(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    l->addLayout(nitelik::dugmeSatiri({BtnKaydet, BtnCikis}));
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); },
                   QStringLiteral("Kayıt Tamamlanamadı!"));
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kBolum);
}

void TFAsortiBarkodKaliplariVeri::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    guarded([this] { AsortiKalipService(*Dm).satirlariOku(KalipKod, *mt); });
}

void TFAsortiBarkodKaliplariVeri::BtnKaydetClick()
{
    // every line belongs to the template the opener named, whatever a pasted row says
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("KalipKod"), KalipKod);
    bool yazildi = false;
    // On false the form stays open with the lines as typed, so they can be corrected and saved
    // again.
    if (!barkod::calistir([&] { yazildi = AsortiKalipService(*Dm).satirlariKaydet(KalipKod, *mt); }))
        return;
    // The message depends on whether something was written, but the form closes in both cases.
    if (yazildi)
        Dialogs::showMessage(QStringLiteral("Kayit Tamamlandi!"));
    close();
}

} // namespace talvo
