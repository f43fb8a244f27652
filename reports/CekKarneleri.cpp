/*
 * Edit card for cheque books whose records are read and written through CekKarneService. KayitOku
 * fills the card and puts it in browse mode; the add and change buttons run the base form's
 * handler first and then set starting values or the focus. Saving checks the inputs, copies them
 * into a CekKarne, hands that to the service and reloads the stored record. The bank, branch and
 * linked-account pickers take their choice from Dm->gvListeleReturn1 and then call the matching
 * Exit method, which looks up the title. m_yuklenenAktif carries the active cheque number from
 * loading to saving.
 */
#include "reports/CekKarneleri.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "products/KrediKartiCihazService.h"
#include "reports/CekKarneService.h"
#include "shell/AdliDenetim.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace talvo {

TFCekKarneleri::TFCekKarneleri(QWidget* parent) : TFTanimKart(parent)
{
    setObjectName(QStringLiteral("FCekKarneleri"));
    setWindowTitle(QStringLiteral("Çek Karneleri"));
    Tag = 172280;
    // the book number is drawn, never looked up or typed to load
    ayar.aramaModlari = 0;
    ayar.cikisModlari = 0;

    auto* form = new QFormLayout(cxGroupBox2);
    EdtKartNo = adli(new QLineEdit(cxGroupBox2), "EdtKartNo");
    setTag(EdtKartNo, 1);
    form->addRow(etiket("lblKartNo", QStringLiteral("Karne No")), anahtarKur(EdtKartNo));
    anahtarDugmesi()->setVisible(false);
    EdtUnvan = adli(new QLineEdit(cxGroupBox2), "EdtUnvan");
    form->addRow(etiket("lblUnvan", QStringLiteral("Ünvan")), EdtUnvan);
    EdtBanka = adli(new QLineEdit(cxGroupBox2), "EdtBanka");
    EdtBankaUnvan = adli(new QLineEdit(cxGroupBox2), "EdtBankaUnvan");
    form->addRow(etiket("lblBanka", QStringLiteral("Banka Kodu")),
                 kodSatiri(EdtBanka, EdtBankaUnvan, [this] { EdtBankaPropertiesButtonClick(); }));
    EdtSube = adli(new QLineEdit(cxGroupBox2), "EdtSube");
    EdtSubeUnvan = adli(new QLineEdit(cxGroupBox2), "EdtSubeUnvan");
    form->addRow(etiket("lblSube", QStringLiteral("Şube Kodu")),
                 kodSatiri(EdtSube, EdtSubeUnvan, [this] { EdtSubePropertiesButtonClick(); }));
    EdtHesapNo = adli(new QLineEdit(cxGroupBox2), "EdtHesapNo");
    form->addRow(etiket("lblHesapNo", QStringLiteral("Hesap No")), EdtHesapNo);
    EdtKesideci = adli(new QLineEdit(cxGroupBox2), "EdtKesideci");
    form->addRow(etiket("lblKesideci", QStringLiteral("Keşideci")), EdtKesideci);
    EdtBagliHesap = adli(new QLineEdit(cxGroupBox2), "EdtBagliHesap");
    // Each # takes a digit or a sign and may stay blank. With 100.01 entered, text() drops the
    // blanks and gives "100.01.", while displayText() keeps all 12 characters; saving and
    // EdtBagliHesapExit read the latter form.
    EdtBagliHesap->setInputMask(QStringLiteral("###.##.#####"));
    EdtBagliHesapUnvan = adli(new QLineEdit(cxGroupBox2), "EdtBagliHesapUnvan");
    form->addRow(etiket("lblBagliHesap", QStringLiteral("Bağlı Hesap No")),
                 kodSatiri(EdtBagliHesap, EdtBagliHesapUnvan, [this] { EdtBagliHesapPropertiesButtonClick(); }));
    EdtIlkCekNo = adli(new QLineEdit(cxGroupBox2), "EdtIlkCekNo");
    form->addRow(etiket("lblIlkCekNo", QStringLiteral("İlk Cek No")), EdtIlkCekNo);
    EdtSon = adli(new QSpinBox(cxGroupBox2), "EdtSon");
    // QSpinBox stops at 99 by default, so the range has to be set before a value is loaded.
    // setValue() clamps to it: 120000 would show as 100000.
    EdtSon->setRange(0, 100000);
    form->addRow(etiket("lblSon", QStringLiteral("Çek Defter Adedi")), EdtSon);
    EdtAktifCekNo = adli(new QLineEdit(cxGroupBox2), "EdtAktifCekNo");
    form->addRow(etiket("lblAktifCekNo", QStringLiteral("Aktif Çek No")), EdtAktifCekNo);
    CbAktif = adli(new QCheckBox(QStringLiteral("AKTİF"), cxGroupBox2), "CbAktif");
    form->addRow(QString(), CbAktif);

    // editingFinished comes from the Return key or from losing focus, not from setText(). Filling
    // the card in KayitOku therefore runs none of these handlers, and the pickers have to call
    // them themselves.
    connectGuarded(EdtBanka, &QLineEdit::editingFinished, this, [this] { EdtBankaExit(); });
    connectGuarded(EdtSube, &QLineEdit::editingFinished, this, [this] { EdtSubeExit(); });
    connectGuarded(EdtBagliHesap, &QLineEdit::editingFinished, this, [this] { EdtBagliHesapExit(); });
    connectGuarded(EdtIlkCekNo, &QLineEdit::editingFinished, this, [this] { EdtIlkCekNoExit(); });
}

// Builds one form row of code, title and picker button. The row gets the parent of the widget that
// kodDugmesiKur returns, not that widget itself.
QWidget* TFCekKarneleri::kodSatiri(QLineEdit* kod, QLineEdit* ad, const std::function<void()>& ara)
{
    // the code cannot be typed while changing, its picker still replaces it
    setTag(kod, 1);
    setTag(ad, 1);
    return kodDugmesiKur(kod, ad, ara)->parentWidget();
}

QStringList TFCekKarneleri::anahtarListesi()
{
    return CekKarneService(*Dm).numaralar();
}

QString TFCekKarneleri::aramaSql() const
{
    return QStringLiteral("select karneno, unvan from om_pr_cekkarne");
}

// Returns false for an unknown number before anything is touched, so the card on screen stays as
// it was. Titles are looked up anew on each load; a blank code gets an empty title without a
// lookup.
bool TFCekKarneleri::KayitOku(const QString& karneNo)
{
    const std::optional<CekKarne> k = CekKarneService(*Dm).oku(karneNo);
    if (!k)
        return false;
    Gecis(Gozat);
    EdtKartNo->setText(k->karneNo);
    EdtUnvan->setText(k->unvan);
    EdtBanka->setText(k->bk);
    EdtBankaUnvan->setText(k->bk.isEmpty() ? QString() : Dm->GetBankaUnvanList(k->bk));
    EdtSube->setText(k->sk);
    EdtSubeUnvan->setText(k->sk.isEmpty() ? QString() : Dm->GetSubeUnvan(k->bk, k->sk));
    EdtHesapNo->setText(k->hesapNo);
    EdtKesideci->setText(k->kesideci);
    EdtBagliHesap->setText(k->bagliHesap);
    // A plain isEmpty() would not do for the masked account, because its dots remain even when no
    // digit is entered; BosHesapNo makes that decision.
    EdtBagliHesapUnvan->setText(TDm::BosHesapNo(k->bagliHesap) ? QString() : Dm->GetHesapPlani(k->bagliHesap.trimmed()));
    EdtIlkCekNo->setText(k->ilkCekNo);
    EdtSon->setValue(k->cekDefterAdedi);
    EdtAktifCekNo->setText(k->aktifCekNo);
    CbAktif->setChecked(k->aktif);
    // Kept apart from EdtAktifCekNo, which the user can edit: degistir needs the number the edit
    // started from, next to the new one in the record.
    m_yuklenenAktif = k->aktifCekNo;
    return true;
}

// A new card starts with the service's suggested number, a count of 10 and the active box ticked.
// The remembered active number is cleared so that none from an earlier card lingers.
void TFCekKarneleri::BtnEkleClick()
{
    TFTanimKart::BtnEkleClick();
    EdtKartNo->setText(CekKarneService(*Dm).onerilenNo());
    EdtSon->setValue(10);
    CbAktif->setChecked(true);
    m_yuklenenAktif.clear();
    EdtUnvan->setFocus();
}

void TFCekKarneleri::BtnDegistirClick()
{
    TFTanimKart::BtnDegistirClick();
    // The focus moves only if the base handler really switched to change mode.
    if (glbDurum == Degistir)
        EdtUnvan->setFocus();
}

void TFCekKarneleri::BtnKaydetClick()
{
    if (!kayitYetkisi() || !duzenleniyor())
        return;
    Dm->ReConn_to_DB();
    if (EdtKartNo->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Karne No Boş Olamaz!"));
        EdtKartNo->setFocus();
        return;
    }
    if (EdtUnvan->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Ünvan Boş Olamaz!"));
        EdtUnvan->setFocus();
        return;
    }
    // Repeated here because the active number may have been emptied after the first number was
    // left, or the save may start while that field still has the focus. It must run before the
    // fields are copied.
    EdtIlkCekNoExit();
    CekKarne k;
    k.karneNo = EdtKartNo->text().trimmed();
    k.unvan = EdtUnvan->text();
    k.bk = EdtBanka->text();
    k.sk = EdtSube->text();
    k.hesapNo = EdtHesapNo->text();
    k.kesideci = EdtKesideci->text();
    k.bagliHesap = EdtBagliHesap->displayText();
    k.ilkCekNo = EdtIlkCekNo->text();
    k.cekDefterAdedi = EdtSon->value();
    k.aktifCekNo = EdtAktifCekNo->text();
    k.aktif = CbAktif->isChecked();
    CekKarneService s(*Dm);
    QString no = k.karneNo;
    // If calistir returns false the method ends here, with the mode and the typed values
    // untouched, so the user can correct them and save again.
    if (!calistir([&] {
            if (glbDurum == Ekle)
                no = s.ekle(k);
            else
                s.degistir(k, m_yuklenenAktif);
        }))
        return;
    // Reloads under the number ekle returned, which need not be the one on screen. KayitOku also
    // switches to browse mode, so the base handler runs after that change.
    KayitOku(no);
    TFTanimKart::BtnKaydetClick();
}

void TFCekKarneleri::BtnSilClick()
{
    // The order matters: the confirmation is asked last, and only when a record is being browsed
    // and the user may delete.
    if (glbDurum != Gozat || !silmeYetkisi() || !silmeOnay())
        return;
    if (calistir([&] { CekKarneService(*Dm).sil(EdtKartNo->text().trimmed()); }))
        Gecis(Bos);
}

void TFCekKarneleri::EdtBankaPropertiesButtonClick()
{
    if (!duzenleniyor())
        return;
    if (!ara(EdtBanka->objectName(), KrediKartiCihazService::bankaSql(), QStringLiteral("BankaNo"),
             QStringLiteral("100,120"), EdtBanka->text()))
        return;
    // gvListeleReturn1 sits on the shared Dm, so it is read directly after the picker closes.
    EdtBanka->setText(Dm->gvListeleReturn1);
    EdtBankaExit();
}

void TFCekKarneleri::EdtBankaExit()
{
    if (!duzenleniyor())
        return;
    const QString bk = EdtBanka->text().trimmed();
    EdtBankaUnvan->setText(bk.isEmpty() ? QString() : Dm->GetBankaUnvanList(bk));
}

void TFCekKarneleri::EdtSubePropertiesButtonClick()
{
    // Branches are listed per bank, so without a bank code the picker does not open.
    const QString bk = EdtBanka->text().trimmed();
    if (!duzenleniyor() || bk.isEmpty())
        return;
    if (!ara(EdtSube->objectName(), KrediKartiCihazService::subeSql(bk), QStringLiteral("SubeNo"),
             QStringLiteral("100,120"), EdtSube->text()))
        return;
    EdtSube->setText(Dm->gvListeleReturn1);
    EdtSubeExit();
}

void TFCekKarneleri::EdtSubeExit()
{
    if (!duzenleniyor())
        return;
    const QString sk = EdtSube->text().trimmed();
    EdtSubeUnvan->setText(sk.isEmpty() ? QString() : Dm->GetSubeUnvan(EdtBanka->text().trimmed(), sk));
}

void TFCekKarneleri::EdtBagliHesapPropertiesButtonClick()
{
    if (!duzenleniyor())
        return;
    if (!ara(EdtBagliHesap->objectName(), CekKarneService(*Dm).bagliHesapSql(), QStringLiteral("hesapno"),
             QStringLiteral("60,120"), EdtBagliHesap->text()))
        return;
    EdtBagliHesap->setText(Dm->gvListeleReturn1);
    EdtBagliHesapExit();
}

// Runs in every mode, unlike the bank and branch handlers, and rewrites only the title.
void TFCekKarneleri::EdtBagliHesapExit()
{
    const QString h = EdtBagliHesap->displayText();
    EdtBagliHesapUnvan->setText(TDm::BosHesapNo(h) ? QString() : Dm->GetHesapPlani(h.trimmed()));
}

// Fills the active number only while it is blank. With first number 5001 and no active number, the
// active one becomes 5001; changing the first to 6001 later leaves it at 5001.
void TFCekKarneleri::EdtIlkCekNoExit()
{
    if (EdtAktifCekNo->text().trimmed().isEmpty())
        EdtAktifCekNo->setText(EdtIlkCekNo->text().trimmed());
}

} // namespace talvo
