/*
 * Checks a retail exchange and writes it through the till's save engine, set to the exchange kind.
 * kontrol refuses a bad receipt and fills in a missing customer account, so it belongs before
 * kaydet, which does not call it. kaydet gives the engine a hook that updates the customer's card
 * inside the same write transaction. That update has a savepoint of its own, so most of its
 * failures leave the exchange standing and come back to kaydet, which shows them after the save.
 */
#include "sales/PerakendeDegisimKayit.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "pos/HizliSatisKayit.h"
#include "pos/HizliSatisTuru.h"
#include "shell/MenuServicePrefs.h"

#include <cmath>

namespace talvo {

namespace {

// Never returns: the throw ends kontrol at the first refusal, so later checks can rely on the
// earlier ones having passed.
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
    // Holds the row numbers of the lines with a stock code. The sums and the account check below
    // go through this list, so blank rows count in neither. Taken-back goods do not help here: an
    // exchange with nothing given is refused.
    QList<int> satirlar;
    for (int r = 0; r < fis.mtSatis.rowCount(); ++r)
        if (!fis.mtSatis.value(r, QStringLiteral("StokKod")).toString().trimmed().isEmpty())
            satirlar << r;
    if (satirlar.isEmpty())
        reddet(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"));
    // All three rates must be above zero, whatever the currency of the receipt.
    if (fis.IslemKurUsd <= 0 || fis.IslemKurEur <= 0 || fis.IslemKurGbp <= 0)
        reddet(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    if (!fis.planSecili())
        reddet(QStringLiteral("Ödeme Türünü Seçemediniz!"));
    // the difference to settle, by the sale kind
    const bool pesin = fis.Pesin == 1;
    // Both sides are summed from the same price column: Tutar for a cash sale, Tutar2 otherwise.
    // Goods given for 500 against 380 taken back leave 120, so some payment must be entered. A
    // difference below 1, or one in the customer's favour, passes without any. The test asks
    // whether something was paid and does not compare it with the difference.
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
    // Amounts are compared in whole hundredths, so 0.004 counts as no cash. The desk, its currency
    // and the user's right to it matter only when cash was taken; a card payment alone needs none
    // of them.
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
    // Returned goods need a sales account as well. fisDoldur has already left out the rows without
    // a stock code, so no test for blanks is needed.
    for (const DegisimSatiri& d : fis.degisim)
        if (satisHesabiYok(m_dm, d.stokKod))
            reddet(QStringLiteral("HesapNo Olmayan Kalemler Var!"));
    // the customer side: the retail card's account, else the user's default customer's
    if (fis.OnMhsHesapNo.trimmed().isEmpty() && !userPrefs().varsayilanmusteri.isEmpty())
        fis.OnMhsHesapNo = m_dm.GetCariOnMhsHesapNoList(userPrefs().varsayilanmusteri).trimmed();
    if (fis.OnMhsHesapNo.trimmed().isEmpty())
        reddet(QStringLiteral("Ön Muhasebe Hesabı boş olamaz"));
    // Slots without a transaction number are unused and may lack a portfolio account.
    for (const KartOdemesi& k : fis.kart)
        if (!k.islemNo.trimmed().isEmpty() && k.portfoyNo.trimmed().isEmpty())
            reddet(QStringLiteral("(") + k.posNo + QStringLiteral(") POS cihazının portföy hesabı tanımlı değil!"));
}

qint64 PerakendeDegisimKayitService::kaydet(HizliSatisFisi& fis, bool degistir)
{
    HizliSatisKayitService kayit(m_dm, perakendeDegisimTuru());
    std::optional<Error> kartHatasi;
    // The hook holds kartHatasi by reference, which works because the engine and the variable both
    // live until this method ends.
    kayit.musteriKartiYazici = [&](TDm& dm, const HizliSatisFisi& f) {
        kartHatasi.reset();   // a retried save starts over
        musteriKartiYaz(dm, f, kartHatasi);
    };
    const qint64 no = kayit.kaydet(fis, degistir);
    // Reached only when the save itself succeeded, since an error of the engine leaves by
    // exception before it. The message therefore concerns the card alone.
    if (kartHatasi)
        Dialogs::showError(QStringLiteral("Müşteri kartı güncellenemedi."), *kartHatasi);
    return no;
}

void PerakendeDegisimKayitService::musteriKartiYaz(TDm& dm, const HizliSatisFisi& fis, std::optional<Error>& hata)
{
    // the field shows the card number after its "P"; no card is created here
    const QString kartNo = fis.CariNo.trimmed().mid(1);
    // The first character is dropped whatever it is: P1042 gives 1042, while an empty field or a
    // lone P gives nothing and skips the update.
    if (kartNo.isEmpty())
        return;
    // a failing card update must not undo the exchange: it is undone alone and reported
    dm.DbWrite.exec(QStringLiteral("savepoint musteri_karti"));
    try {
        // Besides writing the form's values, this empties tel2, cep2, fax and resim and sets aktif
        // to 1. The card's account is not among the columns set, so it stays. A number that
        // matches no card is no SQL error and changes nothing.
        dm.DbWrite.exec(
            QStringLiteral("update om_kr_musteri set unvan = :u, yetkili = :y, tcno = :tc, vergino = :vn, "
                           "vergidairesi = :vd, semt = :semt, il = :il, ilce = :ilce, ulke = :ulke, adres = :adres, "
                           "tarih = :t, tel1 = :tel, tel2 = '', cep2 = '', fax = '', resim = '', cep1 = :cep, "
                           "mail = :mail, aktif = 1 where kartno = :k"),
            {{QStringLiteral("k"), kartNo},
             {QStringLiteral("u"), fis.CariUnvan},
             {QStringLiteral("y"), fis.Yetkili},
             {QStringLiteral("tc"), fis.TcNo},
             {QStringLiteral("vn"), fis.VergiNo},
             {QStringLiteral("vd"), fis.VergiDairesi},
             {QStringLiteral("semt"), fis.Semt},
             {QStringLiteral("il"), fis.iL},
             {QStringLiteral("ilce"), fis.Ilce},
             {QStringLiteral("ulke"), fis.Ulke},
             {QStringLiteral("adres"), fis.Adres},
             {QStringLiteral("t"), fis.DTarih},
             {QStringLiteral("tel"), fis.Telefon},
             {QStringLiteral("cep"), fis.Cep},
             {QStringLiteral("mail"), fis.Mail}});
    } catch (const Error& e) {
        // a row conflict or a lost connection is the whole save's: it retries or fails as one
        const auto* d = dynamic_cast<const DbError*>(&e);
        // An Error that is not a DbError gives null here and is treated as a failure of the card
        // alone.
        if (d && (d->kind() == DbErrorKind::UpdateConflict || d->kind() == DbErrorKind::LostConnection))
            throw;
        // Undoes only what followed the savepoint; the lines and vouchers already written in the
        // transaction remain.
        dm.DbWrite.exec(QStringLiteral("rollback to savepoint musteri_karti"));
        hata = e;
        return;
    }
    // Releasing keeps the update and drops the savepoint; with "only", savepoints set after it
    // would stay.
    dm.DbWrite.exec(QStringLiteral("release savepoint musteri_karti only"));
}

void PerakendeDegisimKayitService::ayarlariYaz(const HizliSatisFisi& fis)
{
    HizliSatisKayitService(m_dm, perakendeDegisimTuru()).ayarlariYaz(fis);
}

} // namespace talvo
