// The general invoice's outputs: the three prints and the invoice link by mail or SMS.
#include "invoicing/SerbestFatura.h"

#include "invoicing/FaturaLinkiServisi.h"
#include "invoicing/FormOrtak.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <memory>

namespace talvo {

namespace {

// Loads, fills and previews one print; a missing template or a failing fill says so.
void onizle(TDm& dm, QWidget* parent, const QString& tip, const QString& sablon, const QString& yazici,
            const std::function<void(report::Report&)>& doldur)
{
    // The preview has a parent and a unique_ptr. It is destroyed when this function ends, which
    // also takes it off the parent, so the shower called below has to be finished with the form by
    // the time it returns.
    auto o = std::make_unique<TFOnizleme>(parent);
    o->Tip = tip;
    o->YaziciAdi = yazici;
    // The template is loaded before the connection is set and doldur fills it. Only when all three
    // steps pass is the preview shown; otherwise mesajliYap returns false and the form is dropped
    // unseen.
    if (mesajliYap([&] {
            o->frxReport1.load(sablon);
            o->frxReport1.setConnection(&dm.DbBaglanti);
            doldur(o->frxReport1);
        }))
        TFOnizleme::gosterici()(*o);
}

} // namespace

// Needs pmYazdir, ExceleGnder1, BtnYazdir and cxButton1 to exist already, since it hangs its
// actions, connections and button on them.
void TFrmSerbestFatura::ciktilariKur(QLayout* kutular)
{
    MatbuTasarm1 = new QAction(QStringLiteral("Fatura Tasarım"), pmYazdir);
    MatbuTasarm1->setObjectName(QStringLiteral("MatbuTasarm1"));
    SerbestTasarm1 = new QAction(QStringLiteral("Serbest Tasarım"), pmYazdir);
    SerbestTasarm1->setObjectName(QStringLiteral("SerbestTasarm1"));
    MahsupTasarm1 = new QAction(QStringLiteral("Mahsup Tasarım"), pmYazdir);
    MahsupTasarm1->setObjectName(QStringLiteral("MahsupTasarm1"));
    // insertActions places the three designs before ExceleGnder1 in the order given. The menu is
    // their parent and deletes them.
    pmYazdir->insertActions(ExceleGnder1, {MatbuTasarm1, SerbestTasarm1, MahsupTasarm1});
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(MatbuTasarm1, &QAction::triggered, this, [this] { MatbuTasarm1Click(); });
    connectGuarded(SerbestTasarm1, &QAction::triggered, this, [this] { SerbestTasarm1Click(); });
    connectGuarded(MahsupTasarm1, &QAction::triggered, this, [this] { MahsupTasarm1Click(); });
    BtnMailSms = new QPushButton(QStringLiteral("Mail / Sms"), cxButton1->parentWidget());
    BtnMailSms->setObjectName(QStringLiteral("BtnMailSms"));
    kutular->addWidget(BtnMailSms);
    connectGuarded(BtnMailSms, &QPushButton::clicked, this, [this] { BtnMailSmsClick(); });
    araclariKur(kutular);
}

// Copies the screen into a plain structure, so the print works from values and not from widgets.
// Number text that does not convert, an empty field included, becomes 0.
FaturaBaskiGirdisi TFrmSerbestFatura::baskiGirdisi() const
{
    FaturaBaskiGirdisi g;
    g.sistemNo = EdtSistemNo->text().trimmed().toLongLong();
    g.tip = Tip;
    g.cariNo = EdtCariNo->text().trimmed();
    g.cariUnvan = EdtCariUnvan->text();
    g.tarih = EdtTarih->text();
    g.saat = DSaat->text();
    g.musteri = ed_musteri->text();
    g.adres = ed_adres->text();
    g.vergiDairesi = ed_vergidairesi->text();
    g.vergiNo = ed_vergino->text();
    g.semt = ed_semt->text();
    g.il = ed_il->text();
    g.baskiPb = chb_ParaBirimi->currentText();
    g.drm3 = chb_drm3->isChecked();
    g.aciklama = EdtAciklama->text();
    // Fills the three rates through reference parameters.
    islemKurlari(g.kurUsd, g.kurEur, g.kurGbp);
    g.mahsupFisNo = Link_OnMhsFisNo;
    for (int r = 0; r < mt->rowCount(); ++r) {
        // Built anew for each row, because it reads the cell of the current r; sayi turns the
        // cell's value into a number.
        const auto d = [&](const char* a) { return sayi(mt->value(r, QLatin1String(a))); };
        FaturaBaskiSatiri s;
        s.listeFiyat = d("ListeFiyat");
        s.birimFiyat = d("BirimFiyat");
        s.miktar = d("Miktar");
        s.tutar = d("Tutar");
        s.kdvOran = d("KdvOran");
        s.kdvTutar = d("KdvTutar");
        s.topTutar = d("TopTutar");
        s.iskontoTutar = d("IskontoTutar");
        s.tCode = d("TCode");
        s.paraBirimi = mt->value(r, QStringLiteral("ParaBirimi")).toString();
        g.satirlar << s;
    }
    return g;
}

// Prints only in Gozat, so a half-edited invoice does not reach the paper. The lambda holds y and
// g by reference; that works because onizle calls it before returning, while both are still alive.
void TFrmSerbestFatura::BtnYazdirClick()
{
    if (!Dm || glbDurum != Gozat)
        return;
    const FaturaBaskiGirdisi g = baskiGirdisi();
    SerbestFaturaYazdir y(*Dm);
    onizle(*Dm, this, QStringLiteral("Fatura"), y.faturaSablonu(), userPrefs().FaturaYazici,
           [&](report::Report& r) { y.fatura(r, g); });
}

// The menu entry and the print button share one path, with the same template and the user's
// invoice printer.
void TFrmSerbestFatura::MatbuTasarm1Click()
{
    BtnYazdirClick();
}

void TFrmSerbestFatura::SerbestTasarm1Click()
{
    if (!Dm || glbDurum != Gozat)
        return;
    const FaturaBaskiGirdisi g = baskiGirdisi();
    SerbestFaturaYazdir y(*Dm);
    // The empty QString leaves the printer name unset; only the invoice print passes the printer
    // from the user's preferences.
    onizle(*Dm, this, QStringLiteral("FaturaSerbest"), y.serbestSablonu(), QString(),
           [&](report::Report& r) { y.serbest(r, g); });
}

// Same steps as the other prints. The voucher number reaches it in g.mahsupFisNo, which
// baskiGirdisi takes from Link_OnMhsFisNo.
void TFrmSerbestFatura::MahsupTasarm1Click()
{
    if (!Dm || glbDurum != Gozat)
        return;
    const FaturaBaskiGirdisi g = baskiGirdisi();
    SerbestFaturaYazdir y(*Dm);
    onizle(*Dm, this, QStringLiteral("SerbestMahsup"), y.mahsupSablonu(), QString(),
           [&](report::Report& r) { y.mahsup(r, g); });
}

// Finds or makes the link, lets gonder ask where it should go, then reads the invoice again.
// Leaving before gonder skips that last reading.
void TFrmSerbestFatura::BtnMailSmsClick()
{
    if (!Dm || glbDurum != Gozat || EdtSistemNo->text().trimmed().isEmpty())
        return;
    const qint64 sistemNo = EdtSistemNo->text().trimmed().toLongLong();
    FaturaLinkiServisi servis(*Dm, FaturaLinkAyarlari::oturumdan(*Dm));
    // A link the form already holds is used again, so olustur runs only when there is none.
    QString link = MailLink;
    if (link.isEmpty()) {
        FaturaLinkiServisi::Sonuc s;
        // The handlers are tried in order. Abort stands first and is thrown on, so it ends the
        // click without either message below; DbError stands before Error to get its own heading.
        try {
            s = servis.olustur(sistemNo, Senaryo, LbEttn->text());
        } catch (const Abort&) {
            throw;
        } catch (const DbError& e) {
            Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
            return;
        } catch (const Error& e) {
            Dialogs::showMessage(e.message());
            return;
        }
        // An error text alone does not stop the sending: if the result has both a text and a link,
        // the text is shown and the link is still used. Without a link there is nothing to send.
        if (!s.hata.isEmpty())
            Dialogs::showMessage(s.hata);
        if (s.link.isEmpty())
            return;
        link = s.link;
    }
    gonder(servis, link);
    // whatever was answered, the invoice is read again
    {
        // AutoEdit keeps the exit handlers quiet while the form goes to add mode. KayitOku then
        // uses the number taken at the start, so it does not depend on what BtnEkleClick leaves in
        // the field.
        AutoEdit = true;
        const auto geri = qScopeGuard([this] { AutoEdit = false; });
        BtnEkleClick();
    }
    KayitOku(sistemNo);
}

// Asks for the channel, then the address or number, then sends. Cancelling a question or leaving
// it blank ends it without a message, and so does a letter other than M or S in either case.
void TFrmSerbestFatura::gonder(const FaturaLinkiServisi& servis, const QString& link)
{
    const std::optional<QString> secim =
        Dialogs::inputQuery(QStringLiteral("İşlem!"), QStringLiteral("Mail için M ; Sms için S Yazınız : "), QStringLiteral("M"));
    if (!secim)
        return;
    const QString cari = EdtCariNo->text().trimmed();
    if (*secim == QLatin1String("M") || *secim == QLatin1String("m")) {
        // The account's stored address is offered as the default and can be overwritten for this
        // one sending.
        const std::optional<QString> adres = Dialogs::inputQuery(
            QStringLiteral("Mail"), QStringLiteral("Mail Adresini Giriniz : "), Dm->CariMail(cari, QStringLiteral("Mail")));
        if (!adres || adres->trimmed().isEmpty())
            return;
        QString hata;
        // The return value decides between the two messages; hata only adds a second line to the
        // failure when it is not empty.
        if (servis.mailGonder(Senaryo, *adres, link, &hata))
            Dialogs::showMessage(QStringLiteral("Mail Gönderildi!"));
        else
            Dialogs::showMessage(QStringLiteral("Mail Gönderme Başarısız!") + (hata.isEmpty() ? QString() : u'\n' + hata));
    } else if (*secim == QLatin1String("S") || *secim == QLatin1String("s")) {
        const std::optional<QString> no = Dialogs::inputQuery(
            QStringLiteral("Sms"), QStringLiteral("Cep No Giriniz : "), Dm->CariMail(cari, QStringLiteral("Sms")));
        if (!no || no->trimmed().isEmpty())
            return;
        QString hata;
        // The service's answer is shown as it comes, unless hata was filled, in which case the
        // error text takes its place.
        const QString cevap = servis.smsGonder(Senaryo, no->trimmed(), link, &hata);
        Dialogs::showMessage(hata.isEmpty() ? cevap : hata);
    }
}

} // namespace talvo
