#include "stock/movements/SevkIadesi.h"

#include "core/Dm.h"
#include "shell/MenuServicePrefs.h"

#include <QComboBox>

namespace talvo {

QString SevkIadesiKancasi::satirsizMesaj() const
{
    return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz");
}

void SevkIadesiKancasi::kontrol(TDm&, const StokBelgesi& b)
{
    // the store is chosen before the save; a return without one is never written
    if (b.ekBaslik.value(QStringLiteral("magaza_kod")).toString().trimmed().isEmpty())
        throw StokRed(QStringLiteral("Mağaza Seçiniz!"));
}

const StokBelgeTuru& sevkIadesiTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFrmSevkIadesi"));
}

TFrmSevkIadesi::TFrmSevkIadesi(QWidget* parent) : TFrmStokBelgesi(sevkIadesiTuru(), parent)
{
    const int gbp = chb_ParaBirimi->findText(QStringLiteral("GBP"));
    if (gbp >= 0)
        chb_ParaBirimi->removeItem(gbp);
}

void TFrmSevkIadesi::BtnEkleClick()
{
    TFrmStokBelgesi::BtnEkleClick();
    // a default currency outside the list starts as TL
    const int pb = userPrefs().varsayilanpb;
    if (pb < 0 || pb >= chb_ParaBirimi->count())
        chb_ParaBirimi->setCurrentIndex(0);
}

bool TFrmSevkIadesi::kayitHazirla(StokBelgesi& b)
{
    // asked here, never inside the transaction; leaving the lookup stops the save
    const QString magaza = Dm->Magaza(Dm->glbKullaniciAdi).trimmed();
    if (magaza.isEmpty())
        return false;
    b.ekBaslik.insert(QStringLiteral("magaza_kod"), magaza);
    return true;
}

QString TFrmSevkIadesi::cariAramaKosulu() const
{
    return Dm->FLGFTRSADECEMUSTERIYEVERILSIN == 1 ? QStringLiteral(" and kartno like 'M%'") : QString();
}

} // namespace talvo
