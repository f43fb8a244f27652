// TFrmSatisIadesi: pricing from a price list, the bulk price entry per model and the
// earlier despatch prices of a line.
#include "sales/SatisIadesi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/TFG.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "sales/SatisSatirService.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace talvo {

void TFrmSatisIadesi::postPendingLine()
{
    dbgTVSatis->postRow();
}

bool TFrmSatisIadesi::fiyatListesiSec(double oranlar[4], int& listeNo, QString& listePb)
{
    return fiyatListesiSor(this, oranlar, listeNo, listePb);
}

bool TFrmSatisIadesi::eskiFiyatSec(const QList<EskiFiyat>& fiyatlar)
{
    return eskiFiyatSor(this, fiyatlar);
}

void TFrmSatisIadesi::BtnFiyatListesiClick()
{
    if (!ekleVeyaDegistir())
        return;
    if (!dbgTVSatis->postRow())
        return;
    // the lists hold TL, USD and EUR prices only
    const QString pb = paraBirimi().trimmed().toUpper();
    if (pb != QLatin1String("TL") && pb != QLatin1String("USD") && pb != QLatin1String("EUR")) {
        Dialogs::showMessage(QStringLiteral("Fiyat listelerinde %1 fiyatı yok; satırların fiyatları değiştirilmedi.")
                                 .arg(pb.isEmpty() ? QStringLiteral("bu para birimi için") : pb));
        return;
    }
    SatisSatirService sv(*Dm);
    double oranlar[4];
    const QList<double> cari = sv.cariIskontolari(cariNo());
    for (int i = 0; i < 4; ++i)
        oranlar[i] = cari.value(i);
    int listeNo = 0;
    QString listePb;
    if (!fiyatListesiSec(oranlar, listeNo, listePb))
        return;
    const QScopedValueRollback sessiz(AutoEdit, true);
    const QScopedValueRollback okuma(KayitTayim, true);
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const QString stok = mtSatis->value(r, QStringLiteral("StokKod")).toString().trimmed();
        const std::optional<QList<double>> l = sv.listeSatiri(listeNo, stok);
        const ListeSatiri ls = l ? ListeSatiri{l->at(0), l->at(1), l->at(2), l->at(3), l->at(4), l->at(5)} : ListeSatiri{};
        SatirFiyati s = satirFiyati(r);
        const IadeListeSonucu sonuc = iadeListedenFiyatla(s, ls, pb, oranlar, Dm->DefaultKdvOran);
        satirFiyatiYaz(r, s);
        if (sonuc.tamKdv)
            TamKdv = *sonuc.tamKdv;
        if (!sonuc.mesaj.isEmpty()) {
            // the run stops here: later lines keep their prices
            dbgTVSatis->setCurrentRow(r);
            Dialogs::showMessage(sonuc.mesaj);
            return;
        }
        // a line without a stock card ends the run with the line check's message
        if (!satirOnayla(r)) {
            dbgTVSatis->setCurrentRow(r);
            return;
        }
    }
}

void TFrmSatisIadesi::BtnTFGClick()
{
    TFGAc(*this, QStringLiteral("SatisIade"), this);
}

void TFrmSatisIadesi::EskiFiyatlar1Click()
{
    const int row = dbgTVSatis->currentRow();
    if (row < 0)
        return;
    const QList<EskiFiyat> f = SatisSatirService(*Dm).eskiFiyatlar(
        mtSatis->value(row, QStringLiteral("StokKod")).toString().trimmed(), cariNo(), paraBirimi());
    Dm->TFGBF = 0;
    Dm->AraOk = false;
    if (!eskiFiyatSec(f))
        return;
    // a stored return is priced only through Değiştir
    if (!ekleVeyaDegistir())
        return;
    mtSatis->setValue(row, QStringLiteral("BCode"), Dm->TFGBF);
}

} // namespace talvo
