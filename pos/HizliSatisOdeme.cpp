// The till's payments and save: cash and card payments against what is still to pay, the
// save they start at 0,00, and the reload of the saved sale.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisDialoglari.h"
#include "pos/HizliSatisKayit.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace talvo {

namespace {

double kurusla(double x)
{
    return double(std::llround(x * 100.0)) / 100.0;
}

} // namespace

void TFHizliSatis::odendiyseKaydet()
{
    toplamlariGoster();
    // The rounded rest is tested, so a remainder of 0.004 counts as paid and starts the save,
    // while 0.01 keeps the sale open.
    if (kurusla(satis.KalanTutar) <= 0)
        BtnKaydetClick();
}

void TFHizliSatis::BtnNakitClick()
{
    if (!eklemeVeyaDegistirme())
        return;
    const double kalan = std::max(0.0, kurusla(satis.KalanTutar));
    const std::optional<double> verilen = TFHizliSatisTutar::sor(kalan, this);
    if (!verilen || *verilen <= 0)
        return;
    // A return has no change to hand back, so an amount above the rest is refused here instead of
    // being cut down below.
    if (m_tur.iade && kurusla(*verilen) > kalan) {
        Dialogs::showMessage(QStringLiteral("İade edilecek tutardan fazla ödeme yapılamaz! Kalan: ") +
                             fmt::formatFloat(QStringLiteral("###,##0.00"), kalan));
        return;
    }
    // only what is still to pay is booked; the rest is the change handed back
    const double alinan = std::min(*verilen, kalan);
    // With 80.00 to pay and 100.00 given, 80.00 goes to the cash amount, the rest falls to 0 and
    // 20.00 is shown as change. The save then starts from odendiyseKaydet.
    satis.KasaTutar += alinan;
    satis.KalanTutar -= alinan;
    const double paraUstu = kurusla(*verilen - alinan);
    if (paraUstu > 0)
        Dialogs::showMessage(QStringLiteral("Para Üstü : ") + fmt::formatFloat(QStringLiteral("###,##0.00"), paraUstu));
    odendiyseKaydet();
}

void TFHizliSatis::BtnKrediKartiClick()
{
    if (!eklemeVeyaDegistirme())
        return;
    if (SL_KKPosNo.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Kullanabileceğiniz bir POS cihazı tanımlı değil!"));
        return;
    }
    // A slot is free while its islemNo is empty. The search comes before the dialogs, so nobody
    // picks a device or types an amount for a fourth card.
    const auto bos = std::find_if(satis.kart.begin(), satis.kart.end(),
                                  [](const KartOdemesi& k) { return k.islemNo.isEmpty(); });
    if (bos == satis.kart.end()) {
        Dialogs::showMessage(QStringLiteral("Bir satışa en fazla üç kredi kartı ödemesi alınabilir!"));
        return;
    }
    const int slot = int(bos - satis.kart.begin());
    // closing the device list without OK keeps the first device
    const int cihaz = std::clamp(TFHizliSatisBanka::sor(this, this).value_or(0), 0, int(SL_KKPosNo.size()) - 1);
    // Reset for each card, otherwise the instalment count chosen for the previous card would carry
    // over when the question below is not asked.
    satis.KTaksit = 1;
    if (satis.Taksit == 1)
        TFHizliSatisTaksit::sor(this, this);
    const double kalan = std::max(0.0, kurusla(satis.KalanTutar));
    const std::optional<double> tutar = TFHizliSatisTutar::sor(kalan, this);
    if (!tutar || *tutar <= 0)
        return;
    // a card gives no change: more than is still to pay is not taken
    if (kurusla(*tutar) > kalan) {
        Dialogs::showMessage(QStringLiteral("Kart ile kalan tutardan fazla ödeme alınamaz! Kalan: ") +
                             fmt::formatFloat(QStringLiteral("###,##0.00"), kalan));
        return;
    }
    // The transaction number is drawn only after the last refusal, so a cancelled or excessive
    // amount uses none up. The same number ties the slot to its instalments, and oku finds them
    // again by it.
    const QString no = m_kayit.kartIslemNoAl();
    satis.taksitler.append(HizliSatisKayitService::taksitlendir(no, *tutar, satis.KTaksit, satis.DTarih));
    KartOdemesi& k = satis.kart[slot];
    k.islemNo = no;
    k.paraBirimi = QStringLiteral("TL");
    k.posNo = SL_KKPosNo.at(cihaz);
    // The slot index counts from 0 and pId from 1. This call fills in the accounts that belong to
    // the device just stored.
    PosNoExit(k.posNo, slot + 1);
    k.tutar = *tutar;
    satis.KalanTutar -= *tutar;
    odendiyseKaydet();
}

void TFHizliSatis::PosNoExit(const QString& pPos, int pId)
{
    if (!eklemeVeyaDegistirme() || pId < 1 || pId > 3)
        return;
    KartOdemesi& k = satis.kart[pId - 1];
    const std::optional<PosHesaplari> h = m_servis.posHesaplari(pPos);
    // The four account fields are set together. For an unknown device they are emptied, so that
    // nothing of a previously chosen device stays in the slot.
    k.portfoyNo = h ? h->portfoyNo : QString();
    k.tahsilHesapNo = h ? h->tahsilHesapNo : QString();
    k.portfoyUnvan = h ? h->portfoyUnvan : QString();
    k.tahsilHesapUnvan = h ? h->tahsilHesapUnvan : QString();
}

void TFHizliSatis::BtnKaydetClick()
{
    if (!kayitYetkisi())
        return;
    if (!eklemeVeyaDegistirme())
        return;
    TFBaseHareket::BtnKaydetClick();
    Dm->ReConn_to_DB();
    // A grid row still being edited must be posted before the receipt is written; if it cannot be,
    // the save stops here with nothing stored by fisiKaydet.
    if (!dbgTV->postRow())
        return;
    const qint64 no = fisiKaydet(m_kayit, satis, glbDurum == Degistir);
    {
        // AutoEdit is on only for this block, and the guard switches it off even if BtnEkleClick
        // throws. KayitOku sets and clears the flag for itself.
        AutoEdit = true;
        const auto bitir = qScopeGuard([this] { AutoEdit = false; });
        BtnEkleClick();
    }
    kayitSonrasiOku(no, [this, no] { KayitOku(no); });
}

void TFHizliSatis::KayitOku(qint64 no)
{
    AutoEdit = true;
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    HizliSatisOkuService::Sonuc sonuc = HizliSatisOkuService::Sonuc::Yok;
    try {
        // oku writes straight into satis, so an exception may come when the header is already
        // replaced but the lines are not. That is why the handler starts an empty receipt before
        // passing the error on.
        sonuc = m_oku.oku(no, satis);
    } catch (...) {
        // a failed load leaves an empty screen, never half a document
        satis.yeniFis(TDm::GetSqlDate(), TDm::GetSqlTime());
        durumaGec(QStringLiteral("Bos"));
        throw;
    }
    switch (sonuc) {
    case HizliSatisOkuService::Sonuc::Yok:
        return;
    case HizliSatisOkuService::Sonuc::Silinmis:
        durumaGec(QStringLiteral("Bos"));
        return;
    case HizliSatisOkuService::Sonuc::Okundu:
        break;
    }
    durumaGec(QStringLiteral("Gozat"));
    musteriGoster();
    PlsKsyUnvan(QStringLiteral("Pls"));
    PlsKsyUnvan(QStringLiteral("Ksy"));
    toplamlariGoster();
    ResimYukle();
    Ekran2Aktar();
}

} // namespace talvo
