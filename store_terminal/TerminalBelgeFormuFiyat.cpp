// The terminal document form's line prices for the priced purchase and its return: the
// proposed price of a line, the recalculation after each change and the list and bulk prices.
#include "store_terminal/TerminalBelgeFormu.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/DocumentLines.h"
#include "products/FiyatListesiSecim.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatirGirisi.h"
#include "store_terminal/SatisFiyatListesi.h"
#include "store_terminal/SatisTFG.h"
#include "store_terminal/TerminalBelgesi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <utility>

namespace kaspo {

double TFTerminalBelgesi::fiyatOner(const QString& stokKod)
{
    try {
        return m_belge->stokKodFiyat(stokKod, CbParaBirimi->currentText());
    } catch (const talvo::Error& e) {
        // a technical failure is told once; the line is proposed 0
        if (!std::exchange(m_fiyatHatasi, true))
            talvo::Dialogs::showMessage(e.message());
        return 0;
    }
}

void TFTerminalBelgesi::alisSatiriDoldu(int row, int dolum)
{
    const auto d = SatirGirisi::Dolum(dolum);
    const QScopedValueRollback sessiz(AutoEdit, true);
    SatirTutari s = satirOku(*mtSatis, row);
    s.ListeFiyat = s.IskTutar = s.Iskonto = s.BirimFiyat = 0;
    // an assortment or serial reading carries no VAT rate; a card assortment code in the grid no price
    s.KdvOran = d == SatirGirisi::Dolum::Asorti ? 0 : Dm->DefaultKdvOran;
    s.BCode = d == SatirGirisi::Dolum::KartAsorti ? 0 : fiyatOner(mtSatis->value(row, QStringLiteral("StokKod")).toString());
    satirHesaplaListeli(s, false);
    satirYaz(*mtSatis, row, s);
    mtSatis->setValue(row, QStringLiteral("ParaBirimi"), CbParaBirimi->currentText());
}

void TFTerminalBelgesi::alisSatiriDegisti(int row, int field)
{
    const QString alan = mtSatis->fieldNames().value(field);
    const bool fiyat = alan == QLatin1String("BCode");
    if (!fiyat && alan != QLatin1String("ListeFiyat") && alan != QLatin1String("Miktar") &&
        alan != QLatin1String("BirimFiyat") && alan != QLatin1String("KdvOran"))
        return;
    const QScopedValueRollback sessiz(AutoEdit, true);
    SatirTutari s = satirOku(*mtSatis, row);
    // the amounts always follow quantity and price
    if (fiyat) {
        satirHesaplaListeli(s, TamKdv);
    } else {
        if (alan == QLatin1String("ListeFiyat"))
            listeFiyatiDegisti(s);
        satirHesapla(s, false, false);
    }
    satirYaz(*mtSatis, row, s);
    if (alan != QLatin1String("Miktar"))
        QMetaObject::invokeMethod(this, [this] { MiktarlariGuncelle(); }, Qt::QueuedConnection);
}

void TFTerminalBelgesi::cxButton1Click()
{
    if (!cxButton1 || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    if (const int row = bekleyenSatir(); row >= 0 && !satirKaydet())
        return;
    if (mtSatis->rowCount() == 0)
        return;
    // the user's own lists; a supplier's card has no sales discounts to propose
    const FiyatListesiSecimi secim = fiyatListesiSor(*Dm, QString(), this);
    if (alisFiyatListesi(*Dm, *mtSatis, secim, CbParaBirimi->currentText(), AutoEdit, TamKdv))
        MiktarlariGuncelle();
}

void TFTerminalBelgesi::TopluFiyatGirisiClick()
{
    if (!TopluFiyatGirisi || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    tfgAc(*Dm, *m_satirlar, m_tur.alisIadesi() ? QStringLiteral("SatinAlmaIade") : QStringLiteral("SatinAlma"), this);
    MiktarlariGuncelle();
}

void TFTerminalBelgesi::BtnEskiFiyatClick()
{
    const int row = dbgTVSatis->currentRow();
    if (!BtnEskiFiyat || row < 0 || row >= mtSatis->rowCount())
        return;
    // earlier purchases of the supplier, for the return as well
    const auto f = eskiFiyatSec(stokEskiFiyatlari(*Dm, mtSatis->value(row, QStringLiteral("StokKod")).toString().trimmed(),
                                                  EdtCariNo->text().trimmed(), CbParaBirimi->currentText(), true),
                                this);
    if (f)
        mtSatis->setValue(row, QStringLiteral("BCode"), *f);
}

void TFTerminalBelgesi::CbParaBirimiPropertiesCloseUp()
{
    if (!m_tur.fiyatliAlis() || (glbDurum != Ekle && glbDurum != Degistir) || mtSatis->rowCount() == 0 ||
        CbParaBirimi->currentIndex() < 0)
        return;
    // the prices are relabelled, not converted
    TamKdv = false;
    const QScopedValueRollback sessiz(AutoEdit, true);
    for (int r = 0; r < mtSatis->rowCount(); ++r)
        mtSatis->setValue(r, QStringLiteral("ParaBirimi"), CbParaBirimi->currentText());
    mtSatis->sort(QStringLiteral("SiraNo"));
}

} // namespace kaspo
