// TFrmSatis: the five collection buttons as one family (a table of members) and the
// attachments of a despatch.
#include "sales/Satis.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/KasaBelgesiArayuz.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "sales/SatisTahsilatEkrani.h"
#include "shell/EvrakGirisi.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace talvo {

namespace {

struct TahsilatUyesi {
    int formNo;
    const char* mesaj;
    const char* sinif;
    const char* baslik;
    qint64 TFrmSatis::*bagli;   // the linked number (the card member keeps text)
    const char* satisAlani;     // the opened form's sale-number field
    bool satisHep;              // the sale-number field shown for a new document too
    bool kart;                  // DurumTip "Satis" also for a stored document
    const char* odakAlani;      // the line field focused on open; empty: none
};

const TahsilatUyesi kUyeler[] = {
    {172110, "Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır.", "TFrmKasaTahsil", "KASA (TAHSIL)",
     &TFrmSatis::NakitHareketNo, "EdtSatis", false, false, "Tutar"},
    {172410, "Havale Tahsil Ekranına Yetkiniz Bulunmamaktadır.", "TFrmBankaEftTahsil", "BANKA HAVALE (TAHSIL)",
     &TFrmSatis::HavaleHareketNo, "EdtSatis", false, false, "Tutar"},
    {172510, "Kredi Kartı Çekim Ekranına Yetkiniz Bulunmamaktadır.", "TFrmKkCekim", "KK CEKIM", nullptr,
     "EdtSatisNo", true, true, ""},
    {172211, "Çek Alım Ekranına Yetkiniz Bulunmamaktadır.", "TFrmCekAlimi", "CEK ALIM (CAB)",
     &TFrmSatis::CekBordroNo, "EdtSatis", true, false, "CekNo"},
    {172311, "Senet Alım Ekranına Yetkiniz Bulunmamaktadır.", "TFrmSenetAlim", "SENET ALIM (SAB)",
     &TFrmSatis::SenetBordroNo, "EdtSatis", true, false, "SenetNo"},
};

} // namespace

void TFrmSatis::BtnNakitClick()
{
    tahsilatAc(0);
}

void TFrmSatis::BtnHavaleClick()
{
    tahsilatAc(1);
}

void TFrmSatis::BtnKrediKartiClick()
{
    tahsilatAc(2);
}

void TFrmSatis::BtnCekClick()
{
    tahsilatAc(3);
}

void TFrmSatis::BtnSenetClick()
{
    tahsilatAc(4);
}

void TFrmSatis::tahsilatAc(int uye)
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    const TahsilatUyesi& u = kUyeler[uye];
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, u.formNo)) {
        Dialogs::showMessage(QString::fromUtf8(u.mesaj));
        return;
    }
    bool kayitli = false;
    const bool tahsilatVar =
        NakitHareketNo > 0 || !KKIslemNo.isEmpty() || CekBordroNo > 0 || SenetBordroNo > 0 || HavaleHareketNo > 0;
    if (tahsilatVar) {
        const std::optional<bool> kayitliMi = kayitliTahsilatSorusu();
        if (!kayitliMi)
            return;
        kayitli = *kayitliMi;
    }
    const QString bagliNo = u.bagli ? (this->*u.bagli > 0 ? QString::number(this->*u.bagli) : QString()) : KKIslemNo;
    kayitli = kayitli && !bagliNo.isEmpty();

    QWidget* w = Screens::create(QString::fromLatin1(u.sinif), nullptr);
    if (!w) {
        henuzYok(QString::fromLatin1(u.baslik));
        return;
    }
    {
        const auto sil = qScopeGuard([w] { delete w; });
        KasaOnAyar a;
        if (kayitli) {
            a.DefaultHareketNo = bagliNo;
            a.SatisHesapNo = Edthareketno->text().trimmed();
            if (u.kart)
                a.DurumTip = QStringLiteral("Satis");
        } else {
            a.DefaultCariNo = cariNo();
            a.DefaultPB = paraBirimi();
            a.SatisHesapNo = Edthareketno->text().trimmed();
            a.DurumTip = QStringLiteral("Satis");
        }
        a.oc = true;
        // the cash receipt takes its presets through its interface; the others as properties
        if (auto* k = dynamic_cast<KasaBelgesiArayuz*>(w))
            k->onAyarla(a);
        w->setProperty("DefaultHareketNo", a.DefaultHareketNo);
        w->setProperty("DefaultCariNo", a.DefaultCariNo);
        w->setProperty("DefaultPB", a.DefaultPB);
        w->setProperty("SatisHesapNo", a.SatisHesapNo);
        w->setProperty("DurumTip", a.DurumTip);
        setFormTag(w, u.formNo);
        if (QWidget* satis = w->findChild<QWidget*>(QLatin1String(u.satisAlani)))
            satis->setVisible(kayitli || u.satisHep);
        if (*u.odakAlani)
            if (auto* g = w->findChild<GridView*>())
                if (GridColumn* c = g->columnByField(QLatin1String(u.odakAlani)))
                    g->setCurrentCell(g->currentRow(), c);
        // the account's balance up to the despatch date in its currency; a failing query
        // is an error, never a balance of 0
        tahsilatEkraniniAc(w, cariNo(), fmt::strToDate(DTarih->text()), paraBirimi(),
                           {lb_KalanTL->text(), lb_KalanUsd->text(), lb_KalanEur->text(), lb_KalanGBP->text()});
    }
    yenidenOku();
}

void TFrmSatis::BtnEvrakEkleClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text().trimmed(), QStringLiteral("SATIŞ"), QStringLiteral("Satış"));
}

} // namespace talvo
