#include "sales/PerakendeDegisimKayit.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "pos/HizliSatisKayit.h"
#include "pos/HizliSatisTuru.h"
#include "shell/MenuServicePrefs.h"

#include <cmath>

namespace talvo {

namespace {

[[noreturn]] void reddet(const QString& mesaj)
{
    Dialogs::showMessage(mesaj);
    throw Abort();
}

bool satisHesabiYok(TDm& dm, const QString& stok)
{
    return TDm::BosHesapNo(dm.DbBaglanti
                               .scalar(QStringLiteral("select satishesapno from sss_kr_stokkart where stokkod = :s"),
                                       {{QStringLiteral("s"), stok}})
                               .toString());
}

} // namespace

void PerakendeDegisimKayitService::kontrol(HizliSatisFisi& fis)
{
    const QString kullanici = m_dm.glbKullaniciAdi;
    if (fis.DepoKod.trimmed().isEmpty())
        reddet(QStringLiteral("DepoKod Seçiniz!"));
    if (m_dm.KartYetkiVarMi(kullanici, QStringLiteral("DEPO"), fis.DepoKod) != 1)
        reddet(QStringLiteral("(") + fis.DepoKod + QStringLiteral(") Depo İle İşlem Yapma Yetkiniz Yoktur!"));
    QList<int> satirlar;
    for (int r = 0; r < fis.mtSatis.rowCount(); ++r)
        if (!fis.mtSatis.value(r, QStringLiteral("StokKod")).toString().trimmed().isEmpty())
            satirlar << r;
    if (satirlar.isEmpty())
        reddet(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"));
    if (fis.IslemKurUsd <= 0 || fis.IslemKurEur <= 0 || fis.IslemKurGbp <= 0)
        reddet(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    if (!fis.planSecili())
        reddet(QStringLiteral("Ödeme Türünü Seçemediniz!"));
    // the difference to settle, by the sale kind
    const bool pesin = fis.Pesin == 1;
    double verilen = 0, alinan = 0;
    for (int r : satirlar)
        verilen += fis.mtSatis.value(r, pesin ? QStringLiteral("Tutar") : QStringLiteral("Tutar2")).toDouble();
    for (const DegisimSatiri& d : fis.degisim)
        alinan += pesin ? d.tutar : d.tutar2;
    double odenen = fis.KasaTutar;
    for (const KartOdemesi& k : fis.kart)
        if (!k.islemNo.trimmed().isEmpty())
            odenen += k.tutar;
    if (verilen - alinan >= 1 && std::llround(odenen * 100) == 0)
        reddet(QStringLiteral("Ödeme bilgileri girilmeli"));
    if (std::llround(fis.KasaTutar * 100) != 0) {
        if (fis.KasaNo.trimmed().isEmpty())
            reddet(QStringLiteral("KasaNo Giriniz!"));
        if (fis.KasaPb.trimmed().isEmpty())
            reddet(QStringLiteral("Kasa ParaBirimi Giriniz!"));
        if (m_dm.KartYetkiVarMi(kullanici, QStringLiteral("KASA"), fis.KasaNo) != 1)
            reddet(QStringLiteral("(") + fis.KasaNo + QStringLiteral(") Kasa İle Yapılan İşlemi Görme Yetkiniz Yoktur!"));
    }
    for (int r : satirlar)
        if (satisHesabiYok(m_dm, fis.mtSatis.value(r, QStringLiteral("StokKod")).toString()))
            reddet(QStringLiteral("HesapNo Olmayan Kalemler Var!"));
    for (const DegisimSatiri& d : fis.degisim)
        if (satisHesabiYok(m_dm, d.stokKod))
            reddet(QStringLiteral("HesapNo Olmayan Kalemler Var!"));
    // the customer side: the retail card's account, else the user's default customer's
    if (fis.OnMhsHesapNo.trimmed().isEmpty() && !userPrefs().varsayilanmusteri.isEmpty())
        fis.OnMhsHesapNo = m_dm.GetCariOnMhsHesapNoList(userPrefs().varsayilanmusteri).trimmed();
    if (fis.OnMhsHesapNo.trimmed().isEmpty())
        reddet(QStringLiteral("Ön Muhasebe Hesabı boş olamaz"));
    for (const KartOdemesi& k : fis.kart)
        if (!k.islemNo.trimmed().isEmpty() && k.portfoyNo.trimmed().isEmpty())
            reddet(QStringLiteral("(") + k.posNo + QStringLiteral(") POS cihazının portföy hesabı tanımlı değil!"));
}

qint64 PerakendeDegisimKayitService::kaydet(HizliSatisFisi& fis, bool degistir)
{
    return HizliSatisKayitService(m_dm, perakendeDegisimTuru()).kaydet(fis, degistir);
}

void PerakendeDegisimKayitService::ayarlariYaz(const HizliSatisFisi& fis)
{
    HizliSatisKayitService(m_dm, perakendeDegisimTuru()).ayarlariYaz(fis);
}

} // namespace talvo
