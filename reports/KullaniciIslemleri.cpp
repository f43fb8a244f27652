/*
 * Lets the user filter the log of deleted and changed documents, report on it, or open one logged
 * document. The constructor lays out the filter boxes, and FormShow fills the table names from the
 * database, so the list is empty until the first show. topla copies the boxes into a
 * KullaniciIslemleriFiltre and has KullaniciIslemleriService fill mt, from which kitap then builds
 * the sheet. Opening a document bypasses mt: it needs only one ticked table name and a typed
 * number.
 */
#include "reports/KullaniciIslemleri.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/report/ListeSablonu.h"
#include "reports/KullaniciIslemleriService.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {
const QString kSinif = QStringLiteral("TFKullaniciIslemleri");
}

TFKullaniciIslemleri::TFKullaniciIslemleri(QWidget* parent) : TFFinansRaporDialog(QStringLiteral("KullaniciIslemleri"), parent)
{
    setObjectName(QStringLiteral("FKullaniciIslemleri"));
    setWindowTitle(QStringLiteral("Kullanıcı İşlemleri"));
    Tag = 203610;
    KullaniciIslemleriService::alanlar(mt);

    BtnExcel = excelDugmesi();
    BtnFoyGoster = new QPushButton(QStringLiteral("Föy Göster"), cxGroupBox3);
    BtnFoyGoster->setObjectName(QStringLiteral("BtnFoyGoster"));
    // The button goes in just before BtnCikis. It is already a child of the group box, so with
    // another kind of layout it would exist but have no place in the row.
    if (auto* ust = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout()))
        ust->insertWidget(ust->indexOf(BtnCikis), BtnFoyGoster);
    connectGuarded(BtnFoyGoster, &QPushButton::clicked, this, [this] { BtnFoyGosterClick(); });

    FiltreAlanlari& a = alanlar();
    tarihSatiri(chbTarih, "chbTarih", QStringLiteral("Tarih"), EdtTarih1, "EdtTarih1", EdtTarih2, "EdtTarih2");

    chbOk1 = a.kutu("chbOk1", QStringLiteral("Tablo Adı"));
    cbCins = a.isaretListesi("cbCins", {});
    filtreKutusu(chbOk1, {cbCins});

    EdtDepoKod = metinSatiri(chbDepoKod, "chbDepoKod", QStringLiteral("Depo Kod"), "EdtDepoKod");
    connectGuarded(aramaDugmesi(EdtDepoKod, "EdtDepoKodButton"), &QAction::triggered, this,
                   [this] { EdtDepoKodPropertiesButtonClick(); });

    EdtCariNo = metinSatiri(chbCariNo, "chbCariNo", QStringLiteral("Cari No"), "EdtCariNo");
    connectGuarded(aramaDugmesi(EdtCariNo, "EdtCariNoButton"), &QAction::triggered, this,
                   [this] { EdtCariNoPropertiesButtonClick(); });

    EdtMt = metinSatiri(chbMt, "chbMt", QStringLiteral("Kullanici"), "EdtMt");
    connectGuarded(aramaDugmesi(EdtMt, "EdtMtButton"), &QAction::triggered, this, [this] { EdtMtPropertiesButtonClick(); });

    chbIslem = a.kutu("chbIslem", QStringLiteral("İşlem"));
    // These texts are data as well as captions: topla passes the chosen one on to be matched with
    // ztip, so rewording or translating them changes which rows are found.
    cbIslem = a.liste("cbIslem", {QStringLiteral("Silme"), QStringLiteral("Degistirme")});
    filtreKutusu(chbIslem, {cbIslem});
    // rowCount() is the index just past the last row in use, so this empty row takes the spare
    // height and the filter rows stay together at the top.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
}

TFKullaniciIslemleri::~TFKullaniciIslemleri()
{
    Screens::releaseInstance(kSinif, this);
}

void TFKullaniciIslemleri::FormShow()
{
    Screens::setInstance(kSinif, this);
    if (Dm) {
        // The names are read again on each show, and without the clearing a second show would list
        // every table twice.
        cbCins->clearEntries();
        for (const QString& t : KullaniciIslemleriService(*Dm).tablolar())
            cbCins->addEntry(t, t);
    }
    TFFinansRaporDialog::FormShow();
}

void TFKullaniciIslemleri::EdtCariNoPropertiesButtonClick()
{
    cokluSecim(EdtCariNo, KullaniciIslemleriService(*Dm).cariListesi(), QStringLiteral("CariNo"), QStringLiteral("100,200"));
}

void TFKullaniciIslemleri::EdtDepoKodPropertiesButtonClick()
{
    cokluSecim(EdtDepoKod, KullaniciIslemleriService(*Dm).depoListesi(), QStringLiteral("DepoKod"), QStringLiteral("100"));
}

void TFKullaniciIslemleri::EdtMtPropertiesButtonClick()
{
    cokluSecim(EdtMt, KullaniciIslemleriService(*Dm).kullaniciListesi(), QStringLiteral("Unvan"), QStringLiteral("100"));
}

bool TFKullaniciIslemleri::topla(const std::function<bool(int)>& devam)
{
    // Two kinds of flag meet here. The table and operation flags are the plain state of their
    // boxes, while the others are whatever the reading helpers return. A ticked table box with no
    // name ticked therefore arrives as tabloVar with an empty list, which the service treats as no
    // restriction.
    KullaniciIslemleriFiltre f;
    f.tabloVar = chbOk1->isChecked();
    f.tablolar = cbCins->checkedCodes();
    f.tarihVar = girilenTarihler(chbTarih, EdtTarih1, EdtTarih2, f.ilk, f.son);
    f.depoVar = girilenMetin(chbDepoKod, EdtDepoKod, f.depo);
    f.kullaniciVar = girilenMetin(chbMt, EdtMt, f.kullanici);
    f.cariVar = girilenMetin(chbCariNo, EdtCariNo, f.cari);
    f.islemVar = chbIslem->isChecked();
    f.islem = cbIslem->currentText();
    return KullaniciIslemleriService(*Dm).topla(f, mt, devam);
}

std::optional<RaporKitabi> TFKullaniciIslemleri::kitap() const
{
    return KullaniciIslemleriService::kitap(mt);
}

void TFKullaniciIslemleri::BtnFoyGosterClick()
{
    // A document number alone does not say which screen to open, so exactly one table must be
    // chosen. An unticked box is turned away first, then a selection of none or of several names.
    if (!chbOk1->isChecked()) {
        Dialogs::showMessage(QStringLiteral("Tablo Seçiniz"));
        return;
    }
    const QStringList secili = cbCins->checkedCodes();
    if (secili.size() != 1) {
        Dialogs::showMessage(QStringLiteral("Bir Adet Tablo Seçiniz"));
        return;
    }
    // A cancelled prompt gives no value and a blank answer counts the same: both leave without a
    // message.
    const std::optional<QString> cevap = Dialogs::inputQuery(secili.first(), QStringLiteral("Hareket No : "));
    if (!cevap || cevap->trimmed().isEmpty())
        return;
    const std::optional<RaporHedefi> hedef = KullaniciIslemleriService::foyHedefi(secili.first());
    const std::optional<qint64> no = KullaniciIslemleriService::hareketNo(*cevap);
    if (!hedef || !no)
        return;   // another table, or text that is no document number: nothing opens
    // The number is written out again from its parsed value, so an answer of " 0042 " is passed on
    // as "42".
    raporHedefiniAc(*hedef, QString::number(*no));
}

QString TFKullaniciIslemleri::yerlesikSablon() const
{
    // The widths add up to 190 (24 + 26 + 20 + 18 + 18 + 20 + 34 + 30), which is also where the
    // page number in the footer ends, 150 + 40. Widening one column means narrowing another to
    // keep that edge.
    static const report::ListeKolonu kolonlar[] = {
        {"TabloAdı", "TabloAdi", 24, false},    {"İşlemi Yapan", "ZKullanici", 26, false}, {"İşlem Tarihi", "ZTarih", 20, false},
        {"İşlem Saati", "ZSaat", 18, false},   {"Hareket No", "HareketNo", 18, false},    {"Tarih", "Tarih", 20, false},
        {"Cari No", "CariNo", 34, false},       {"DepoKod", "DepoKod", 30, false},
    };
    const report::ListeSablonu liste = report::listeSablonu(kolonlar);
    return dikeyListeSablonu(7, 12, QStringLiteral("KULLANICI İŞLEMLERİ"), QString(), liste.basliklar,
                             QStringLiteral("<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%1</band>"
                                            "<band type=\"pageFooter\" height=\"6\"><text name=\"Sayfa\" left=\"150\" "
                                            "top=\"0\" width=\"40\" height=\"5\" align=\"right\">[Page#]</text></band>")
                                 .arg(liste.satir));
}

} // namespace talvo
