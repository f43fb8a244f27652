// The general invoice's toolbar actions beside add, save and delete: the change guards, exit,
// attachments, template design, the number into the postings, the rates and the cash forms.
#include "invoicing/SerbestFatura.h"

#include "invoicing/FaturaNoAktarimi.h"
#include "invoicing/FormOrtak.h"
#include "invoicing/IslemKuruAc.h"
#include "invoicing/SerbestFaturaYazdir.h"
#include "core/Dm.h"
#include "finance/KasaBelgesiArayuz.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/EvrakGirisi.h"
#include "shell/FormAraclari.h"
#include "shell/LoginService.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace talvo {

// The check reads the number box as it stands, so it also holds for a number typed but not yet
// saved. The comparison is exact and case-sensitive: a prefix setting matches only if it equals
// the whole of the first seven characters, and a shorter number is compared in full.
bool TFrmSerbestFatura::eBelgeNumarali() const
{
    const QString on = EdtFaturaNo->text().left(7);
    return on == glbOturum.glbFtArsivSeri || on == glbOturum.glbFtFaturaSeri;
}

// Needs cxButton1, BtnCikis, BtnEvrakEkle and btn1 to exist already: the first lends its parent
// widget to the new buttons, the others are only connected here. The same layout then goes on to
// eBelgeKur.
void TFrmSerbestFatura::araclariKur(QLayout* kutular)
{
    QWidget* sayfa = cxButton1->parentWidget();
    // The pointer comes in by reference, so the call fills the form's own member; the parent
    // widget owns the button.
    const auto dugme = [&](QPushButton*& b, const char* ad, const QString& baslik) {
        b = new QPushButton(baslik, sayfa);
        b->setObjectName(QLatin1String(ad));
        kutular->addWidget(b);
    };
    dugme(BtnFaturaUpd, "BtnFaturaUpd", QStringLiteral("Fatura Upd"));
    dugme(BtnIslemKur, "BtnIslemKur", QStringLiteral("İşlem Kuru"));
    dugme(BtnKasa, "BtnKasa", QStringLiteral("Kasa"));
    connectGuarded(BtnFaturaUpd, &QPushButton::clicked, this, [this] { BtnFaturaUpdClick(); });
    connectGuarded(BtnIslemKur, &QPushButton::clicked, this, [this] { BtnIslemKurClick(); });
    connectGuarded(BtnKasa, &QPushButton::clicked, this, [this] { BtnKasaClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    eBelgeKur(kutular);
}

// The guards run in order and the first that refuses ends the check, so at most one message
// appears.
bool TFrmSerbestFatura::degistirilebilir()
{
    // an invoice the integrator numbered stays as it is, silently
    if (eBelgeNumarali())
        return false;
    // A setting of 0 turns the day limit off. With 7, an invoice dated 10 March can be changed up
    // to 16 March and is refused from 17 March, when daysTo gives 7. A date that can't be read
    // passes this guard.
    if (Dm->FlgEntegreGun != 0) {
        const QDate kayit = tarihVeyaBos(DTarih->text());
        if (kayit.isValid() && kayit.daysTo(TDm::GetSqlDate()) >= Dm->FlgEntegreGun) {
            Dialogs::showMessage(QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
            return false;
        }
    }
    if (!OriginIdler.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Hareket Faturalarında Değiştirme İşlemi Yapılamaz!"));
        return false;
    }
    return true;
}

void TFrmSerbestFatura::BtnCikisClick()
{
    // Only add and change mode have unsaved input to lose, so browsing closes without a question.
    // Any answer other than Yes keeps the form open.
    if ((glbDurum == Ekle || glbDurum == Degistir) &&
        Dialogs::messageDlg(QStringLiteral("İşlemler İptal Edilecek.Devam etmek istiyor musunuz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    reject();
}

void TFrmSerbestFatura::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    // Tip is part of the key under which attachments are looked up: an "SF" invoice uses
    // "SerbestFSF". A changed spelling would look under another key.
    const QString tip = QStringLiteral("SerbestF") + Tip;
    showAttachments(tip, EdtSistemNo->text().trimmed(), tip, this);
}

void TFrmSerbestFatura::btn1Click()
{
    if (!Dm)
        return;
    const QString dosya = SerbestFaturaYazdir(*Dm).faturaSablonu();
    report::Report r;
    try {
        // A template that fails to load ends here with its message, so the editor never opens on a
        // half-read report.
        r.load(dosya);
    } catch (const Error& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    TFOnizleme::duzenleyici()(r, this);
}

void TFrmSerbestFatura::BtnFaturaUpdClick()
{
    if (!Dm || glbDurum != Gozat)
        return;
    // The number comes from the box, but the account and the links to the postings are the values
    // the form holds, not what the account box shows.
    kayitYap([&] { faturaNoAktar(*Dm, EdtFaturaNo->text(), OncekiCariNo, Link_CariHareketNolar, Link_OnMhsFisNo); });
}

void TFrmSerbestFatura::BtnIslemKurClick()
{
    islemKuruAc(this, *this, QStringLiteral("TFrmSerbestFatura"), QStringLiteral("SerbestFatura"));
}

// Opens the cash form that fits the invoice kind as a modal dialog, filled with the account and
// currency shown. The kind, the user's right and an instance already present are checked before
// anything is created.
void TFrmSerbestFatura::BtnKasaClick()
{
    if (!Dm || glbDurum != Gozat)
        return;
    struct KasaFormu {
        const char* sinif;
        int formNo;
        const char* mesaj;
        const char* baslik;
    };
    // The message holds Turkish letters and is read as UTF-8 below, while the title is plain ASCII
    // and goes through fromLatin1. A title with letters such as "ş" would need fromUtf8 too.
    static const KasaFormu tahsil{"TFrmKasaTahsil", 172110, "Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır.",
                                  "KASA (TAHSIL)"};
    static const KasaFormu tediye{"TFrmKasaTediye", 172120, "Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır.",
                                  "KASA (TEDIYE)"};
    const KasaFormu* k = nullptr;
    // "SF" and "AI" lead to the collection form, "AF" and "SI" to the payment form. For any other
    // kind k stays null and the click does nothing.
    if (Tip == QLatin1String("SF") || Tip == QLatin1String("AI"))
        k = &tahsil;
    else if (Tip == QLatin1String("AF") || Tip == QLatin1String("SI"))
        k = &tediye;
    if (!k)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, k->formNo)) {
        Dialogs::showMessage(QString::fromUtf8(k->mesaj));
        return;
    }
    const QString sinif = QString::fromLatin1(k->sinif);
    if (Screens::instance(sinif))
        return;
    QWidget* w = Screens::create(sinif, nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QString::fromLatin1(k->baslik)));
        return;
    }
    // The widget has no parent, so this guard is its owner and deletes it on every way out,
    // exceptions included. The cash form must therefore not delete itself on closing.
    const auto sil = qScopeGuard([w] { delete w; });
    KasaOnAyar a;
    a.DefaultCariNo = EdtCariNo->text().trimmed();
    a.DefaultPB = chb_ParaBirimi->currentText();
    a.oc = true;
    // The presets go in twice: through the interface if the widget implements it, and as Qt
    // properties by name, which work on any widget. Keep both sets the same.
    if (auto* kasa = dynamic_cast<KasaBelgesiArayuz*>(w))
        kasa->onAyarla(a);
    w->setProperty("DefaultCariNo", a.DefaultCariNo);
    w->setProperty("DefaultPB", a.DefaultPB);
    w->setProperty("oc", true);
    setFormTag(w, k->formNo);
    if (auto* satis = w->findChild<QLineEdit*>(QStringLiteral("EdtSatis"))) {
        satis->setText(QStringLiteral("0"));
        satis->setVisible(false);
    }
    if (auto* cbTip = w->findChild<QComboBox*>(QStringLiteral("CbTip")))
        cbTip->setCurrentIndex(0);
    // the amount is what the user types first
    if (auto* g = w->findChild<GridView*>())
        if (GridColumn* c = g->columnByField(QStringLiteral("Tutar")))
            g->setCurrentCell(g->currentRow(), c);
    // exec blocks until the dialog closes, so every preset has to be in place before it.
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
