/*
 * Adapts the shared stock document form to the unpriced despatch. The constructor trims the
 * currency list and wires the order lookup to its column. The two button overrides run the base
 * step first and adjust its outcome, while the others answer what the base form asks. The store
 * found before a save travels in the document's extra header fields, where SevkKancasi checks it.
 */
#include "sales/Sevk.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/MenuServicePrefs.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

TFrmsevk::TFrmsevk(QWidget* parent) : TFrmStokBelgesi(sevkTuru(), parent)
{
    const int gbp = chb_ParaBirimi->findText(QStringLiteral("GBP"));
    if (gbp >= 0)
        chb_ParaBirimi->removeItem(gbp);
    if (GridColumn* c = dbgTV->columnByField(QStringLiteral("SiparisNo")))
        c->setLookup([this](const QString& t) { dbgTVSiparisNoPropertiesButtonClick(t); });
    if (GridColumn* c = dbgTV->columnByField(QStringLiteral("PartiNo")))
        c->setReadOnly(true);
}

void TFrmsevk::BtnEkleClick()
{
    TFrmStokBelgesi::BtnEkleClick();
    // a default currency outside the list starts as TL
    const int pb = userPrefs().varsayilanpb;
    // Removing GBP shortens the list, so a stored index can lie past its end: with three entries
    // left, 3 becomes 0.
    if (pb < 0 || pb >= chb_ParaBirimi->count())
        chb_ParaBirimi->setCurrentIndex(0);
}

void TFrmsevk::BtnDegistirClick()
{
    // The base step may leave the mode unchanged, so the mode is tested afterwards and the time
    // stays as it was unless editing began.
    TFrmStokBelgesi::BtnDegistirClick();
    // a changed despatch carries the time of its change
    if (glbDurum == Degistir)
        DSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
}

bool TFrmsevk::kayitHazirla(StokBelgesi& b)
{
    // asked here, never inside the transaction; leaving the lookup stops the save
    const QString magaza = Dm->Magaza(Dm->glbKullaniciAdi).trimmed();
    if (magaza.isEmpty())
        return false;
    b.ekBaslik.insert(QStringLiteral("magaza_kod"), magaza);
    return true;
}

QString TFrmsevk::cariAramaKosulu() const
{
    return Dm->FLGFTRSADECEMUSTERIYEVERILSIN == 1 ? QStringLiteral(" and kartno like 'M%'") : QString();
}

int TFrmsevk::urunEkleSecimi() const
{
    return userPrefs().SVUrunEkle;
}

void TFrmsevk::yazdirmaHatasi(const Error& e)
{
    Dialogs::showError(QStringLiteral("Sevk föyü yazdırılamadı."), e);
}

void TFrmsevk::dbgTVSiparisNoPropertiesButtonClick(const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The currency is part of the query, so order lines in another currency are not offered.
    siparisSatiriSec(SevkKancasi::siparisSatirlariSql(EdtCariNo->text().trimmed(), TDm::GetSqlDate(),
                                                         chb_ParaBirimi->currentText()),
                     SevkKancasi::kSonucAlanlari, SevkKancasi::kGenislikler, filtre);
}

} // namespace talvo
