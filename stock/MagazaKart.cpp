/*
 * Runs the store card: it shows, adds, saves and deletes one store with five tick lists of codes.
 * Showing the form fills the lists' choices; KayitOku then ticks the codes of a stored card, and
 * saving gathers the ticks back into a MagazaKaydi. Database work on the card goes through
 * MagazaKartService, while the states and checks come from the base classes. AutoEdit is set while
 * a card is written into the form, so that leaving the key field does not start another read.
 */
#include "stock/MagazaKart.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "stock/MagazaKartService.h"
#include "stock/MagazaKullanicilari.h"
#include "stock/StokOrtak.h"

#include <QFormLayout>

namespace talvo {

TFMagazaKart::TFMagazaKart(QWidget* parent)
    : TFDamgaliKart(parent, QStringLiteral("FMagazaKart"), QStringLiteral("MAĞAZA TANIM"), 151800)
{
    btn1->hide();
    ayar = TanimKartAyar::kodKarti(QStringLiteral("MagazaKod"), QStringLiteral("100,150"));

    auto* form = new QFormLayout(cxGroupBox2);
    EdtMagazaKod = adli(new QLineEdit(cxGroupBox2), "EdtMagazaKod");
    form->addRow(etiket("lblMagazaKod", QStringLiteral("MağazaKod")), anahtarKur(EdtMagazaKod));
    damgaSatirlari(form, QStringLiteral("Tarih"));
    // Pairs the address of a member with its object name and caption, so one loop creates the five
    // lists. A further list also needs its place in listeler(), in the codes of KayitOku and in
    // BtnKaydetClick.
    const struct {
        CheckCombo** alan;
        const char* ad;
        const char* baslik;
    } listeTablosu[] = {{&chbDepoKod, "chbDepoKod", "DepoKod"},
                        {&chbKasa, "chbKasa", "Kasa"},
                        {&chbBanka, "chbBanka", "Banka"},
                        {&chbKrediKarti, "chbKrediKarti", "KrediKartı"},
                        {&chbCek, "chbCek", "Çek"}};
    for (const auto& l : listeTablosu) {
        *l.alan = adli(new CheckCombo(cxGroupBox2), l.ad);
        // Adding 3 skips the prefix "chb", so "chbKasa" gives the label name "lblKasa".
        form->addRow(etiket((QByteArray("lbl") + (l.ad + 3)).constData(), QString::fromUtf8(l.baslik)), *l.alan);
    }
    BtnMagazaKullanicilari =
        adli(new QPushButton(QStringLiteral("Mağaza Kullanicilari"), cxGroupBox2), "BtnMagazaKullanicilari");
    setTag(BtnMagazaKullanicilari, 1);
    form->addRow(QString(), BtnMagazaKullanicilari);

    kullaniciListesiAc = [this](const QString& magazakod) {
        TFMagazaKullanicilari f(this);
        f.MagazaKod = magazakod;
        f.exec();
    };
    connectGuarded(BtnMagazaKullanicilari, &QPushButton::clicked, this, [this] { BtnMagazaKullanicilariClick(); });
}

// The order is relied on by KayitOku, which matches these lists with the record's codes by index.
QList<CheckCombo*> TFMagazaKart::listeler() const
{
    return {chbDepoKod, chbKasa, chbBanka, chbKrediKarti, chbCek};
}

void TFMagazaKart::FormShow()
{
    TFTanimKart::FormShow();
    listeleriDoldur();
}

// Rebuilds the choices, not the ticks. Old entries are cleared first because the form may be shown
// more than once.
void TFMagazaKart::listeleriDoldur()
{
    if (!Dm)
        return;
    chbDepoKod->clearEntries();
    for (const QString& d : Dm->SLDepoList_KartNo)
        chbDepoKod->addEntry(d, d);
    MagazaKartService s(*Dm);
    // The last list draws on two account settings, joined with a comma into one string, so cheque
    // and note accounts appear together.
    const struct {
        CheckCombo* liste;
        QString kokler;
    } hesapListeleri[] = {{chbKasa, Dm->Kasa},
                          {chbBanka, Dm->Banka},
                          {chbKrediKarti, Dm->KKPortfoy},
                          {chbCek, Dm->CekDuzPortfoy + QLatin1Char(',') + Dm->SenetDuzPortfoy}};
    for (const auto& h : hesapListeleri) {
        h.liste->clearEntries();
        for (const HesapSecenegi& hs : s.hesaplar(h.kokler))
            h.liste->addEntry(hs.hesapno, hs.unvan);
    }
}

QStringList TFMagazaKart::anahtarListesi()
{
    return MagazaKartService(*Dm).anahtarlar();
}

QString TFMagazaKart::aramaSql() const
{
    return QStringLiteral("select MagazaKod,Unvan From sss_kr_magaza ");
}

QString TFMagazaKart::gosterilenAnahtar() const
{
    return EdtMagazaKod->text().trimmed();
}

void TFMagazaKart::gecisSonrasi(Durum d)
{
    // a cleared form shows no card's ticks
    if (d == Bos)
        for (CheckCombo* l : listeler())
            l->uncheckAll();
}

// Leaving the key field reads the card with the typed code. An unknown code changes nothing here,
// as the result of KayitOku is ignored.
void TFMagazaKart::anahtarCikisAdimi()
{
    if (AutoEdit)
        return;
    KayitOku(gosterilenAnahtar());
}

// An unknown code returns false before any field is touched, so the form keeps what it showed.
bool TFMagazaKart::KayitOku(const QString& magazakod)
{
    const std::optional<MagazaKaydi> k = MagazaKartService(*Dm).oku(magazakod);
    if (!k)
        return false;
    AutoEdit = true;
    EdtMagazaKod->setText(k->magazakod);
    damgaGoster(*k);
    // the lists start unticked: a card read after another shows only its own codes
    const QString kodlar[] = {k->depokod, k->kasa, k->banka, k->kredikarti, k->cek};
    const QList<CheckCombo*> l = listeler();
    for (int i = 0; i < l.size(); ++i) {
        l[i]->uncheckAll();
        l[i]->setCodes(kodlar[i]);
    }
    // The state changes while AutoEdit is still set, so the flag covers the whole switch to the
    // new card.
    Gecis(Gozat);
    AutoEdit = false;
    return true;
}

void TFMagazaKart::BtnEkleClick()
{
    TFDamgaliKart::BtnEkleClick();
    for (CheckCombo* l : listeler())
        l->uncheckAll();
    // Set after the base class has prepared the form for a new card. The code is a proposal from
    // the service, and the cursor goes to the name as the next thing to enter.
    EdtMagazaKod->setText(MagazaKartService(*Dm).oneri());
    EdtUnvan->setFocus();
}

void TFMagazaKart::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Calls TFTanimKart directly, passing over TFDamgaliKart; its stamp fields are collected by
    // damgaTopla below.
    TFTanimKart::BtnKaydetClick();
    Dm->ReConn_to_DB();
    MagazaKaydi k;
    k.magazakod = EdtMagazaKod->text().trimmed();
    damgaTopla(k);
    k.depokod = chbDepoKod->codes();
    k.kasa = chbKasa->codes();
    k.banka = chbBanka->codes();
    k.kredikarti = chbKrediKarti->codes();
    k.cek = chbCek->codes();
    QString kod;
    // The state tells the service whether this is a new card. On failure the method ends here
    // without a message of completion or a new read, so the entries are not overwritten.
    if (!calistir([&] { kod = MagazaKartService(*Dm).kaydet(k, glbDurum == Ekle); }))
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt Tamamlandı!"));
    // Reads back by the code the service returned, not the one typed, so the form shows the card
    // as stored and goes to the browsing state.
    KayitOku(kod);
}

void TFMagazaKart::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (!silmeOnay())
        return;
    // The form is cleared only after a successful delete; if it fails, the card stays on screen.
    if (calistir([&] { MagazaKartService(*Dm).sil(EdtMagazaKod->text().trimmed()); }))
        Gecis(Bos);
}

void TFMagazaKart::BtnMagazaKullanicilariClick()
{
    // The user list opens only in the browsing state, so not for a new card whose code is still a
    // proposal.
    if (glbDurum != Gozat)
        return;
    kullaniciListesiAc(EdtMagazaKod->text().trimmed());
}

} // namespace talvo
