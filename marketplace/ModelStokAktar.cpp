/*
 * Lets the user list the cards of another company's database from a design date on, tick some of
 * them and copy them here. The screen holds the widgets and the source connection, while
 * ModelStokAktarService does the reading and writing, run through kartIslemi with a progress
 * window. A listing fills mt, LstOlanlar and m_listeTarihi and leaves ConnDb open; the copy works
 * from that table, date and connection, so a listing has to come first. A successful copy lists
 * again, and a failed listing empties both lists and closes the source.
 */
#include "marketplace/ModelStokAktar.h"

#include "core/Dm.h"
#include "marketplace/FirmaYukle.h"
#include "marketplace/KartEkrani.h"
#include "marketplace/ModelStokAktarService.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/RemoteReader.h"
#include "shell/BaseHareket.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

namespace {

// One number serves twice: for the check of the user's right to the attribute screen and as the
// tag of the form opened.
constexpr int kNitelikFormu = 153100;
const QString kNitelikEkrani = QStringLiteral("TFrmNitelikTanimlamaYeni");
const QString kIzgara = QStringLiteral("ModelStokAktar");

} // namespace

// Builds the form in code. The special code boxes and LstOlanlar start out empty, as their
// contents depend on the kind and on a listing; ConnDb exists from here on but is opened by the
// first listing.
TFModelStokAktar::TFModelStokAktar(QWidget* parent) : TFBaseForm(parent), ConnDb(std::make_unique<RemoteReader>())
{
    setObjectName(QStringLiteral("FModelStokAktar"));
    setWindowTitle(QStringLiteral("Model - Stok Aktar"));
    resize(1100, 620);
    auto* layout = new QVBoxLayout(cxGroupBox1);

    auto* ust = new QHBoxLayout;
    // The ampersand in a label makes Alt plus that letter move the focus to the widget, which
    // works through the buddy.
    const auto etiketli = [&](QWidget* w, const QString& etiket) {
        auto* l = new QLabel(etiket, cxGroupBox1);
        l->setBuddy(w);
        ust->addWidget(l);
        ust->addWidget(w);
    };
    CbFirma = new QComboBox(cxGroupBox1);
    CbFirma->setObjectName(QStringLiteral("CbFirma"));
    CbFirma->setMinimumWidth(180);
    etiketli(CbFirma, QStringLiteral("&Firmalar"));
    EdtTarih = new QLineEdit(cxGroupBox1);
    EdtTarih->setObjectName(QStringLiteral("EdtTarih"));
    EdtTarih->setMaximumWidth(100);
    etiketli(EdtTarih, QStringLiteral("&Tarih"));
    cbCinsKod = new QComboBox(cxGroupBox1);
    cbCinsKod->setObjectName(QStringLiteral("cbCinsKod"));
    cbCinsKod->setMinimumWidth(120);
    etiketli(cbCinsKod, QStringLiteral("&CinsKod"));
    // The tuples hold the addresses of the button members, so the loop sets the members
    // themselves; the connections further down need them set.
    for (auto [dugme, ad, yazi] :
         {std::tuple{&BtnFirmaYukle, "BtnFirmaYukle", "FİRMA YÜKLE"}, std::tuple{&BtnGetir, "BtnGetir", "&GETİR"},
          std::tuple{&BtnAktar, "BtnAktar", "&AKTAR"}, std::tuple{&BtnNitelik, "BtnNitelik", "&Nitelikler"}})
        *dugme = kartDugmesi(cxGroupBox1, ust, ad, QString::fromUtf8(yazi));
    ust->addStretch(1);
    layout->addLayout(ust);

    auto* okSatiri = new QHBoxLayout;
    // Five pairs are made once and reused for whatever kind is chosen; cbCinsKodPropertiesCloseUp
    // shows as many as the kind has special codes.
    for (int i = 0; i < 5; ++i) {
        LbOk[size_t(i)] = new QLabel(cxGroupBox1);
        LbOk[size_t(i)]->setObjectName(QStringLiteral("LbOk%1").arg(i + 1));
        CbOk[size_t(i)] = new QComboBox(cxGroupBox1);
        CbOk[size_t(i)]->setObjectName(QStringLiteral("CbOk%1").arg(i + 1));
        CbOk[size_t(i)]->setMinimumWidth(110);
        LbOk[size_t(i)]->setBuddy(CbOk[size_t(i)]);
        okSatiri->addWidget(LbOk[size_t(i)]);
        okSatiri->addWidget(CbOk[size_t(i)]);
        LbOk[size_t(i)]->hide();
        CbOk[size_t(i)]->hide();
    }
    okSatiri->addStretch(1);
    layout->addLayout(okSatiri);

    // Gives mt its fields before the grid is bound to it; the later call from listele finds them
    // there and changes nothing.
    ModelStokAktarService::alanlar(mt);
    auto* bolme = new QSplitter(cxGroupBox1);
    dbgTV = new GridView(bolme, QStringLiteral("dbgTV"));
    const auto sutun = [&](const char* alan, int en) {
        const QString f = QString::fromLatin1(alan);
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + f, f, f, en);
        // The tick is the one thing the user may edit. aktar looks the cards up by the listed
        // codes, so these must stay as they were read.
        c->setReadOnly(f != QLatin1String("Onay"));
        return c;
    };
    sutun("Onay", 50)->setCheckBox(true);
    sutun("CinsKod", 80);
    sutun("ModelKod", 100);
    sutun("StokKod", 160);
    sutun("Renk", 80);
    sutun("BarkodNo", 120);
    for (const char* ok : {"Ok1", "Ok2", "Ok3", "Ok4", "Ok5"})
        sutun(ok, 70);
    dbgTV->setTable(&mt);
    dbgTV->setEditable(true);
    LstOlanlar = new QListWidget(bolme);
    LstOlanlar->setObjectName(QStringLiteral("LstOlanlar"));
    bolme->addWidget(dbgTV);
    bolme->addWidget(LstOlanlar);
    bolme->setStretchFactor(0, 4);
    bolme->setStretchFactor(1, 1);
    layout->addWidget(bolme, 1);

    connectGuarded(BtnFirmaYukle, &QPushButton::clicked, this, [this] { BtnFirmaYukleClick(); });
    connectGuarded(BtnGetir, &QPushButton::clicked, this, [this] { BtnGetirClick(); });
    connectGuarded(BtnAktar, &QPushButton::clicked, this, [this] { BtnAktarClick(); });
    connectGuarded(BtnNitelik, &QPushButton::clicked, this, [this] { BtnNitelikClick(); });
    // activated comes from a choice by the user and not from setCurrentIndex, so filling the list
    // in FormShow does not run the handler.
    connectGuarded(cbCinsKod, &QComboBox::activated, this, [this] { cbCinsKodPropertiesCloseUp(); });
    izgaraDuzeni(dbgTV, kIzgara);
}

// Defined here, where RemoteReader is a complete type: the header just declares it, and the
// unique_ptr has to delete it.
TFModelStokAktar::~TFModelStokAktar() = default;

void TFModelStokAktar::FormShow()
{
    TFBaseForm::FormShow();
    EdtTarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    cbCinsKod->clear();
    cbCinsKod->addItems(Dm->SLCinsList_Kod);
    // No kind is preselected, so the user has to pick one before BtnGetirClick goes on.
    cbCinsKod->setCurrentIndex(-1);
    firmalariDoldur();
    izgaraDuzenleriniOku();
    CbFirma->setFocus();
}

void TFModelStokAktar::FormClose()
{
    TFBaseForm::FormClose();
    // With the source closed, aktar refuses a copy until a new listing has opened it again.
    ConnDb->close();
}

void TFModelStokAktar::firmalariDoldur()
{
    CbFirma->clear();
    // The blank entry is selected after filling, so a reload drops the earlier choice and
    // BtnGetirClick asks for a company.
    CbFirma->addItem(QString());
    CbFirma->addItems(ModelStokAktarService(*Dm).firmalar());
    CbFirma->setCurrentIndex(0);
}

// Rebuilds the special code boxes for the chosen kind: all five pairs are hidden and emptied, then
// one pair per code is shown. A kind with two codes shows pairs 1 and 2, and pairs 3 to 5 give the
// copy empty texts.
void TFModelStokAktar::cbCinsKodPropertiesCloseUp()
{
    for (int i = 0; i < 5; ++i) {
        LbOk[size_t(i)]->hide();
        CbOk[size_t(i)]->hide();
        // a hidden list keeps no value of the kind chosen before
        CbOk[size_t(i)]->clear();
    }
    const QString cins = cbCinsKod->currentText();
    if (cins.isEmpty())
        return;
    const QList<ModelStokAktarService::OzelKod> l = ModelStokAktarService(*Dm).ozelKodlar(cins);
    // ozelKodlar returns at most five entries, which keeps this index inside the two arrays.
    for (int i = 0; i < l.size(); ++i) {
        LbOk[size_t(i)]->setText(l[i].baslik);
        CbOk[size_t(i)]->addItems(l[i].degerler);
        // No value is preselected; a box left like this passes an empty special code to aktar.
        CbOk[size_t(i)]->setCurrentIndex(-1);
        LbOk[size_t(i)]->show();
        CbOk[size_t(i)]->show();
    }
}

void TFModelStokAktar::BtnFirmaYukleClick()
{
    // Cleared first, so that a true left from another use is not taken for a new company.
    Dm->AraOk = false;
    {
        TFFirmaYukle f(this);
        f.exec();
    }
    if (Dm->AraOk)
        firmalariDoldur();
}

// Company and kind are both required. The kind does not filter the source's cards; it selects the
// counter from which Code128 barcodes are proposed.
void TFModelStokAktar::BtnGetirClick()
{
    if (CbFirma->currentText().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Firma Seçiniz!"));
        CbFirma->setFocus();
        return;
    }
    if (cbCinsKod->currentText().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Cins Seçiniz!"));
        cbCinsKod->setFocus();
        return;
    }
    ModelStokAktarService s(*Dm);
    const std::optional<ModelStokAktarService::Firma> f = s.firma(CbFirma->currentText());
    if (!f)
        return;
    QStringList olanlar;
    IslemIlerleme ilerleme(QStringLiteral("Kartlar listeleniyor..."), this);
    const bool tamam = kartIslemi(
        QStringLiteral("RO açılırken problem"),
        [&] {
            const QDate tarih = fmt::strToDate(EdtTarih->text());
            s.listele(*ConnDb, *f, tarih, cbCinsKod->currentText(), mt, olanlar,
                      [&](int k, int t) { return ilerleme(k, t); });
            // Set after listele has returned, so it is the date the rows in mt were read with; the
            // copy uses it even if the date field has been edited since.
            m_listeTarihi = tarih;
        },
        [&] { ilerleme.kapat(); });
    ilerleme.kapat();
    if (!tamam) {
        // an earlier listing must not be copied from the source of this one
        ConnDb->close();
        mt.clear();
        LstOlanlar->clear();
        return;
    }
    LstOlanlar->clear();
    LstOlanlar->addItems(olanlar);
}

void TFModelStokAktar::BtnAktarClick()
{
    // Writes a tick still being edited into mt; without it that row would be taken by its old
    // value.
    dbgTV->postRow();
    ModelStokAktarService::Girdi g;
    g.cinsKod = cbCinsKod->currentText();
    for (int i = 0; i < 5; ++i)
        g.ok[size_t(i)] = CbOk[size_t(i)]->currentText();
    g.listeTarihi = m_listeTarihi;
    Dm->ReConn_to_DB();
    IslemIlerleme ilerleme(QStringLiteral("Kartlar aktarılıyor..."), this);
    const bool tamam = kartIslemi(
        QStringLiteral("İşlem başarısız."),
        [&] { ModelStokAktarService(*Dm).aktar(*ConnDb, g, mt, [&](int k, int t) { return ilerleme(k, t); }); },
        [&] { ilerleme.kapat(); });
    ilerleme.kapat();
    if (!tamam)
        return;
    Dialogs::showMessage(QStringLiteral("Aktarım Başarılı!"));
    // Lists again, so the copied cards move to LstOlanlar and the remaining rows get fresh barcode
    // proposals.
    BtnGetirClick();
}

void TFModelStokAktar::BtnNitelikClick()
{
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kNitelikFormu)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    // A screen already open is brought to the front instead of a second one being made.
    if (QWidget* acik = Screens::instance(kNitelikEkrani)) {
        acik->raise();
        acik->activateWindow();
        return;
    }
    // QPointer turns null if the form is deleted while exec runs, so the delete below cannot hit
    // it twice.
    QPointer<QWidget> w = Screens::create(kNitelikEkrani, nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Nitelikler")));
        return;
    }
    setFormTag(w, kNitelikFormu);
    Screens::setInstance(kNitelikEkrani, w);
    if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->exec();
    delete w.data();
    // The special codes may have changed meanwhile, so the boxes are filled anew; values chosen in
    // them before are dropped.
    cbCinsKodPropertiesCloseUp();
}

} // namespace talvo
