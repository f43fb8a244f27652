// The sales order's pricing: the price list with the account's rates, the account's old
// prices and the discount dialog.
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/FiyatListesiSecim.h"
#include "products/IskontoYap.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "sales/SatisSiparis.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace talvo {

void TFSatisSiparis::fiyatListesiGoster(TFrmFiyatListesiSecim& secim)
{
    // The call blocks until the picker closes; the caller then reads the chosen list number and
    // the four rate boxes from the same object.
    secim.exec();
}

bool TFSatisSiparis::eskiFiyatSec(const QList<EskiFiyat>& fiyatlar)
{
    return eskiFiyatSor(this, fiyatlar);
}

bool TFSatisSiparis::iskontoSorgusu()
{
    return iskontoSor(this);
}

// Writes one price and recalculates its line. AutoEdit is held true for the write alone and gets
// its former value back when the inner block ends, so satirHesapla already runs under the former
// value.
void TFSatisSiparis::fiyatYaz(int row, double fiyat)
{
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        mtSatis->setValue(row, QStringLiteral("BirimFiyat"), fiyat);
    }
    satirHesapla(row);
}

void TFSatisSiparis::BtnFiyatListesiClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    Dm->FillUrunList();
    // A cell still being edited is posted first, since the loop below reads the table; a refused
    // post stops the pricing.
    if (!dbgTV->postRow())
        return;
    const QList<double> cari = SatisSatirService(*Dm).cariIskontolari(EdtcariNo->text().trimmed());
    TFrmFiyatListesiSecim secim(Dm->DbBaglanti, this);
    secim.fiyatlisteno = Dm->FiyatListesiYetkim;
    secim.slcFiyatListe = QStringLiteral(
        "Select d.tl1, d.tl2, d.usd, d.eur From sss_pr_detfiyatliste d Join sss_pr_basfiyatliste b On "
        "b.listeno=d.listeno Where b.listeno=:ListeNo and d.kod=:StokKod");
    QDoubleSpinBox* const kutular[] = {secim.ed_IskontoOran, secim.ed_IskontoOran2, secim.ed_IskontoOran3,
                                       secim.ed_IskontoOran4};
    // value(i) gives 0 for a rate missing from the list, so each box gets a number however short
    // the list is.
    for (int i = 0; i < 4; ++i)
        kutular[i]->setValue(cari.value(i));
    fiyatListesiGoster(secim);
    if (secim.ListeNo == 0)
        return;
    // the rates as the picker closed (the user may have changed them)
    const std::array<double, 4> oranlar{kutular[0]->value(), kutular[1]->value(), kutular[2]->value(),
                                        kutular[3]->value()};
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const QVariantMap l = secim.fiyatSatiri(mtSatis->value(r, QStringLiteral("StokKod")).toString().trimmed());
        const QString pb = mtSatis->value(r, QStringLiteral("PB")).toString().trimmed();
        double fiyat = 0;
        // An article that is not in the list, or a currency other than TL, USD and EUR, leaves the
        // price at 0. TL adds two columns: tl1 100 and tl2 20 give 120 before the discounts.
        if (!l.isEmpty()) {
            if (pb == QLatin1String("TL"))
                fiyat = l.value(QStringLiteral("tl1")).toDouble() + l.value(QStringLiteral("tl2")).toDouble();
            else if (pb == QLatin1String("USD"))
                fiyat = l.value(QStringLiteral("usd")).toDouble();
            else if (pb == QLatin1String("EUR"))
                fiyat = l.value(QStringLiteral("eur")).toDouble();
        }
        // A price of 0 is written too, so a line the list cannot price loses its former price.
        fiyatYaz(r, fiyat > 0 ? kademeliIskonto(fiyat, oranlar, true) : 0.0);
    }
}

void TFSatisSiparis::EskiFiyatlar1Click()
{
    const int row = dbgTV->currentRow();
    if (row < 0)
        return;
    const QList<EskiFiyat> f = SatisSatirService(*Dm).eskiFiyatlar(
        mtSatis->value(row, QStringLiteral("StokKod")).toString().trimmed(), EdtcariNo->text().trimmed(),
        mtSatis->value(row, QStringLiteral("PB")).toString().trimmed());
    // The picker hands its price back through TFGBF; both fields are cleared first so that no
    // earlier search shows through as its answer.
    Dm->TFGBF = 0;
    Dm->AraOk = false;
    if (!eskiFiyatSec(f))
        return;
    // the line's amounts follow its new price
    mtSatis->setValue(row, QStringLiteral("BirimFiyat"), Dm->TFGBF);
}

// Both discount actions end here. The current line has to carry a price above 0 even when every
// line is to be discounted.
void TFSatisSiparis::iskontoUygula(bool tumu)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const int row = dbgTV->currentRow();
    if (mtSatis->rowCount() == 0 || row < 0 || !(mtSatis->value(row, QStringLiteral("BirimFiyat")).toDouble() > 0))
        return;
    if (!iskontoSorgusu())
        return;
    const std::array<double, 4> oranlar{Dm->Iskonto1, Dm->Iskonto2, Dm->Iskonto3, Dm->Iskonto4};
    const auto uygula = [&](int r) {
        // The discount starts from the price now on the line, so a second run works on an already
        // discounted price. Lines priced 0 are passed over.
        const double fiyat = mtSatis->value(r, QStringLiteral("BirimFiyat")).toDouble();
        if (fiyat != 0)
            fiyatYaz(r, kademeliIskonto(fiyat, oranlar, false));
    };
    if (!tumu) {
        uygula(row);
        return;
    }
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        uygula(r);
}

void TFSatisSiparis::SeiliModel1Click()
{
    iskontoUygula(false);
}

void TFSatisSiparis::mrnler1Click()
{
    iskontoUygula(true);
}

} // namespace talvo
