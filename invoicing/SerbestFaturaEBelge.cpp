// The general invoice's e-document buttons: send, draft preview and view.
#include "invoicing/SerbestFatura.h"

#include "invoicing/EBelgeGonderimi.h"
#include "invoicing/FormOrtak.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/Onizleme.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>

namespace talvo {

// Takes the buttons' parent from cxButton1, which therefore has to exist before this runs. The
// layout shows the buttons in the order of the calls.
void TFrmSerbestFatura::eBelgeKur(QLayout* kutular)
{
    QWidget* sayfa = cxButton1->parentWidget();
    // b is a reference to the member pointer, so the call fills the member itself; the connections
    // below need it to be set.
    const auto dugme = [&](QPushButton*& b, const char* ad, const QString& baslik) {
        b = new QPushButton(baslik, sayfa);
        b->setObjectName(QLatin1String(ad));
        kutular->addWidget(b);
    };
    dugme(BtnFtOnizleme, "BtnFtOnizleme", QStringLiteral("Önizleme"));
    dugme(BtnGibeGonder, "BtnGibeGonder", QStringLiteral("Gib e Gönder"));
    dugme(BtnFtGoruntule, "BtnFtGoruntule", QStringLiteral("Görüntüle"));
    connectGuarded(BtnFtOnizleme, &QPushButton::clicked, this, [this] { BtnFtOnizlemeClick(); });
    connectGuarded(BtnGibeGonder, &QPushButton::clicked, this, [this] { BtnGibeGonderClick(); });
    connectGuarded(BtnFtGoruntule, &QPushButton::clicked, this, [this] { BtnFtGoruntuleClick(); });
}

// Takes the document from the screen and the form's members, not from the stored record, so in
// Ekle or Degistir it carries what is typed at that moment.
EBelgeFaturasi TFrmSerbestFatura::eBelgeFaturasi() const
{
    EBelgeFaturasi f;
    f.sistemNo = EdtSistemNo->text().trimmed().toLongLong();
    f.faturaNo = EdtFaturaNo->text();
    f.faturaTip = Fatura_Tip;
    f.cariNo = EdtCariNo->text().trimmed();
    f.aciklama = EdtAciklama->text();
    f.paraBirimi = chb_ParaBirimi->currentText();
    f.tarih = tarihVeyaBos(EdtTarih->text());
    islemKurlari(f.kurUsd, f.kurEur, f.kurGbp);
    // The document's identity and state come along with the fields, because the service gets
    // nothing but this structure.
    f.guid = GuidStr;
    f.ftTaslak = FtTaslak;
    f.senaryo = Senaryo;
    f.ettn = LbEttn->text();
    f.musteri = ed_musteri->text();
    f.adres = ed_adres->text();
    f.vergiDairesi = ed_vergidairesi->text();
    f.vergiNo = ed_vergino->text();
    f.semt = ed_semt->text();
    f.il = ed_il->text();
    f.ulke = ed_ulke->text();
    f.eposta = EdtEPosta->text();
    f.telefon = ed_telefon->text();
    f.yetkili = ed_yetkili->text();
    for (int r = 0; r < mt->rowCount(); ++r) {
        const auto d = [&](const char* a) { return sayi(mt->value(r, QLatin1String(a))); };
        EBelgeSatiri s;
        s.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        s.hesapUnvan = mt->value(r, QStringLiteral("HesapUnvan")).toString();
        s.aciklama = mt->value(r, QStringLiteral("Aciklama")).toString();
        s.birim = mt->value(r, QStringLiteral("Birim")).toString();
        s.miktar = d("Miktar");
        s.listeFiyat = d("ListeFiyat");
        s.birimFiyat = d("BirimFiyat");
        s.tutar = d("Tutar");
        s.kdvOran = d("KdvOran");
        s.kdvTutar = d("KdvTutar");
        f.satirlar << s;
    }
    return f;
}

// Returns true when sending may go on. Without a mark that is at once; with one, an ordinary user
// gets the message and stops, and an administrator has to confirm its removal.
bool TFrmSerbestFatura::eBelgeIsaretiGecildi(EBelgeGonderimi& g, qint64 sistemNo)
{
    const auto i = g.isaret(sistemNo);
    if (!i)
        return true;
    if (!Dm->IsAdmin(Dm->glbKullaniciAdi)) {
        Dialogs::showMessage(EBelgeGonderimi::isaretMesaji(*i));
        return false;
    }
    // the administrator checked the integrator first
    if (Dialogs::messageDlg(QStringLiteral("%1 numaralı, %2 ETTN'li gönderimin işareti kaldırılsın mı? Faturanın entegratörde "
                                           "olmadığını kontrol ettiyseniz Evet deyiniz.")
                                .arg(i->faturaNo, i->ettn),
                            DlgType::Confirmation, {DlgButton::No, DlgButton::Yes}, QStringLiteral("Uyarı Mesajı")) !=
        DlgButton::Yes)
        return false;
    // Reached only after an explicit Yes; any other answer leaves the mark in place and stops the
    // sending.
    g.isaretKaldir(sistemNo);
    return true;
}

// The order is messages, rereading, then the file and the address, so the form already shows the
// stored state when a viewer or browser opens.
void TFrmSerbestFatura::eBelgeSonucu(const EBelgeGonderimiSonucu& r, qint64 sistemNo, bool yenidenOku)
{
    for (const QString& m : r.mesajlar)
        Dialogs::showMessage(m);
    if (yenidenOku) {
        {
            // The same two steps as after a mail: add mode with AutoEdit raised, then the reading
            // with it lowered.
            AutoEdit = true;
            const auto geri = qScopeGuard([this] { AutoEdit = false; });
            BtnEkleClick();
        }
        KayitOku(sistemNo);
    }
    if (!r.dosya.isEmpty())
        TFOnizleme::dosyaAcici()(r.dosya);
    if (!r.adres.isEmpty())
        ebelgeTarayici()(r.adres);
}

void TFrmSerbestFatura::BtnGibeGonderClick()
{
    eBelgeGonder(false);
}

void TFrmSerbestFatura::BtnFtOnizlemeClick()
{
    eBelgeGonder(true);
}

// Draft and real sending share the checks and differ only in the call, onizle or gonder. The
// screen is read once at the start, so the checks and the sending see the same values.
void TFrmSerbestFatura::eBelgeGonder(bool taslak)
{
    if (!Dm || glbDurum == Bos || EdtSistemNo->text().trimmed().isEmpty())
        return;
    const EBelgeFaturasi f = eBelgeFaturasi();
    EBelgeGonderimi g(*Dm, EBelgeAyarlari::oturumdan(*Dm));
    if (!g.gonderilebilir(f)) {
        Dialogs::showMessage(QStringLiteral("Ettn Dolu Olan Hareketler Onaylanamaz!"));
        return;
    }
    // Stands after gonderilebilir, so nobody is asked to remove a mark for an invoice that would
    // be refused anyway.
    if (!eBelgeIsaretiGecildi(g, f.sistemNo))
        return;
    // Declared outside the lambda, which fills it by reference; it is used only when mesajliYap
    // reports that nothing failed.
    EBelgeGonderimi::Sonuc r;
    // a missing address, a number that does not convert or a failing database: the message only
    if (!mesajliYap([&] { r = taslak ? g.onizle(f) : g.gonder(f); }))
        return;
    // The invoice is read again only after a success; otherwise the messages are shown and the
    // screen stays as it was.
    eBelgeSonucu(r, f.sistemNo, r.basarili);
}

// Viewing passes neither the ETTN check nor the mark check, and false keeps the form from being
// read again.
void TFrmSerbestFatura::BtnFtGoruntuleClick()
{
    if (!Dm || glbDurum == Bos)
        return;
    const EBelgeFaturasi f = eBelgeFaturasi();
    EBelgeGonderimi g(*Dm, EBelgeAyarlari::oturumdan(*Dm));
    EBelgeGonderimi::Sonuc r;
    if (mesajliYap([&] { r = g.goruntule(f); }))
        eBelgeSonucu(r, f.sistemNo, false);
}

} // namespace talvo
