/*
 * Edits the properties of one kind on three tabs: flags, barcode settings and accounts, the cost
 * template, and the quality criteria. The constructor builds the widgets with both grids still
 * without columns; the opener sets CinsKod, and FormShow then loads the kind through
 * CinsNitelikleriService, adds the columns and fills the edits. Saving collects the widgets into
 * an Ozellikler value, has the service check it together with both tables, and closes after the
 * service has written everything. The last barcode as shown is remembered, so the save can tell
 * whether the user changed it.
 */
#include "products/CinsNitelikleri.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "shell/FormAraclari.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

using namespace nitelik;
using Hesap = CinsNitelikleriService::Hesap;

namespace {

QCheckBox* kutu(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Sets no validator, so the edit takes any text; the fields made here that must be whole numbers
// are checked by the service when the form is saved.
QLineEdit* sayiEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

// Both tables are created in the initializer list because the page builders hand them to the
// grids.
TFCinsNitelikleri::TFCinsNitelikleri(QWidget* parent)
    : TFBaseForm(parent), mtMaliyet(new MemTable(this)), mtKalite(new MemTable(this))
{
    setObjectName(QStringLiteral("FCinsNitelikleri"));
    setWindowTitle(QStringLiteral("Cins Nitelikleri"));
    resize(760, 520);
    auto* l = new QVBoxLayout(cxGroupBox1);
    pcNitelik = new QTabWidget(cxGroupBox1);
    pcNitelik->setObjectName(QStringLiteral("pcNitelik"));
    pcNitelik->addTab(ozellikSayfasi(), QStringLiteral("Özellikler"));
    pcNitelik->addTab(maliyetSayfasi(), QStringLiteral("Maliyet Tanimlari"));
    pcNitelik->addTab(kaliteSayfasi(), QStringLiteral("Kalite Kontrol"));
    l->addWidget(pcNitelik, 1);
    BtnTamam = dugme(cxGroupBox1, "BtnTamam", QStringLiteral("KAYDET"));
    BtnCikis = dugme(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    l->addLayout(dugmeSatiri({BtnTamam, BtnCikis}));
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); },
                   QStringLiteral("İşlem başarısız."));
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

// Builds the first tab: the option groups stand in the left column and the four account edits with
// their title labels on the right. The page has no parent here; addTab in the constructor takes it
// over.
QWidget* TFCinsNitelikleri::ozellikSayfasi()
{
    auto* page = new QWidget;
    auto* l = new QHBoxLayout(page);
    auto* sol = new QVBoxLayout;

    auto* model = new QGroupBox(QStringLiteral("Model"), page);
    auto* ml = new QFormLayout(model);
    chb_ModelTakibi = kutu(model, "chb_ModelTakibi", QStringLiteral("Model Takibi"));
    ml->addRow(chb_ModelTakibi);
    ed_SKFMKUzunluk = sayiEdit(model, "ed_SKFMKUzunluk");
    ml->addRow(QStringLiteral("StokUnvan da ModelUnvan ın Kaç Karakteri Yer Alsın"), ed_SKFMKUzunluk);
    sol->addWidget(model);

    auto* ayrinti = new QGroupBox(QStringLiteral("Ayrıntı Nitelikleri"), page);
    auto* al = new QFormLayout(ayrinti);
    chb_PartiTakibi = kutu(ayrinti, "chb_PartiTakibi", QStringLiteral("Parti Takibi"));
    al->addRow(chb_PartiTakibi);
    cb_BarkodTakibi = new QComboBox(ayrinti);
    cb_BarkodTakibi->setObjectName(QStringLiteral("cb_BarkodTakibi"));
    // The position in this list is the value stored in flg_barkod: the third entry is stored as 2.
    // A reordered list would change the meaning of kinds already saved, and a fifth entry would
    // also need the 0 to 3 limits in the service widened.
    cb_BarkodTakibi->addItems({QStringLiteral("YOK"), QStringLiteral("TEKİL BARKOD VAR, ZORUNLU DEĞİL"),
                               QStringLiteral("TEKİL BARKOD VAR, ZORUNLU"), QStringLiteral("STOK KARTI BARKODU VAR")});
    al->addRow(QStringLiteral("Barkod Takibi"), cb_BarkodTakibi);
    sol->addWidget(ayrinti);

    auto* kullanim = new QGroupBox(QStringLiteral("Kullanım Alanı"), page);
    auto* kl = new QVBoxLayout(kullanim);
    chb_uretilebilir = kutu(kullanim, "chb_uretilebilir", QStringLiteral("ÜretileBilir"));
    chb_Satilabilir = kutu(kullanim, "chb_Satilabilir", QStringLiteral("SatılaBilir"));
    chb_alinabilir = kutu(kullanim, "chb_alinabilir", QStringLiteral("AlınaBilir"));
    for (QCheckBox* c : {chb_uretilebilir, chb_Satilabilir, chb_alinabilir})
        kl->addWidget(c);
    sol->addWidget(kullanim);

    auto* barkod = new QGroupBox(QStringLiteral("Barkod"), page);
    auto* bl = new QFormLayout(barkod);
    ed_SonBarkod = sayiEdit(barkod, "ed_SonBarkod");
    ed_BarkodAyrac = sayiEdit(barkod, "ed_BarkodAyrac");
    bl->addRow(QStringLiteral("SonBarkod"), ed_SonBarkod);
    bl->addRow(QStringLiteral("BarkodAyrac"), ed_BarkodAyrac);
    sol->addWidget(barkod);

    auto* kullanim2 = new QGroupBox(QStringLiteral("Kullanım Alanı"), page);
    auto* k2 = new QVBoxLayout(kullanim2);
    chb_YikamaTal = kutu(kullanim2, "chb_YikamaTal", QStringLiteral("Yıkama Talimatı"));
    chb_KullanimKilavuzu = kutu(kullanim2, "chb_KullanimKilavuzu", QStringLiteral("Kullanım Kılavuzu"));
    k2->addWidget(chb_YikamaTal);
    k2->addWidget(chb_KullanimKilavuzu);
    sol->addWidget(kullanim2);
    sol->addStretch(1);
    l->addLayout(sol);

    auto* hesaplar = new QGroupBox(QStringLiteral("Hesap Numaraları"), page);
    auto* hl = new QFormLayout(hesaplar);
    static const char* const adlar[] = {"ed_SatisHesapNo", "ed_SatisIskontoHesapNo", "Ed_AlisHesapNo",
                                        "ed_AlisIskontoHesapNo"};
    const QStringList basliklar{QStringLiteral("Satış Hesap No"), QStringLiteral("Satış İskonto Hesap No"),
                                QStringLiteral("Alış Hesap No"), QStringLiteral("Alış İskonto Hesap No")};
    // One index ties everything together: the object name, the caption, the Hesap role, the edit,
    // the label and, in the service, the database column. For example, 2 is Ed_AlisHesapNo, the
    // role Alis and the column defaultalishesapno. An insertion in one of these lists has to be
    // made at the same place in all of them.
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(hesaplar);
        e->setObjectName(QString::fromLatin1(adlar[i]));
        // With an input mask set, text() still returns the mask's separators when nothing is
        // typed, so the raw text cannot be tested for emptiness; hesapMetni does that.
        e->setInputMask(CinsNitelikleriService::hesapMaskesi());
        QAction* ara = addLookupButton(e);
        ara->setText(QStringLiteral("..."));
        // The index is captured by value because the loop variable is gone when the action fires.
        connectGuarded(ara, &QAction::triggered, this, [this, i] { HesapAra(static_cast<Hesap>(i)); });
        auto* unvan = new QLabel(hesaplar);
        unvan->setObjectName(QString::fromLatin1(adlar[i]) + QStringLiteral("Unvan"));
        // Runs for typed text as well as for setText, so the title follows the account both when
        // the form is loaded and after a lookup. An account that hesapMetni reduces to nothing
        // clears the label.
        connectGuarded(e, &QLineEdit::textChanged, this, [unvan](const QString& t) {
            const QString hesap = CinsNitelikleriService::hesapMetni(t);
            unvan->setText(hesap.isEmpty() || !Dm ? QString() : Dm->GetTumHesapPlani(hesap));
        });
        hesapEdit[i] = e;
        hesapUnvan[i] = unvan;
        hl->addRow(basliklar[i], e);
        hl->addRow(QString(), unvan);
    }
    l->addWidget(hesaplar, 1, Qt::AlignTop);
    return page;
}

// The grid stays without columns here because mtMaliyet gets its fields only when the service
// reads the kind; FormShow adds them afterwards. The quality page works the same way.
QWidget* TFCinsNitelikleri::maliyetSayfasi()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    dbgMaliyet = girisIzgarasi(page, QStringLiteral("dbgMaliyet"), mtMaliyet, true);
    l->addWidget(dbgMaliyet, 1);
    return page;
}

QWidget* TFCinsNitelikleri::kaliteSayfasi()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    dbgKalite = girisIzgarasi(page, QStringLiteral("dbgKalite"), mtKalite, true);
    l->addWidget(dbgKalite, 1);
    return page;
}

// Reads the kind named by CinsKod, which therefore has to be set before the form is shown. The
// read comes first because it creates the fields that the columns and the handlers below refer to;
// the widgets are filled last.
void TFCinsNitelikleri::FormShow()
{
    TFBaseForm::FormShow();
    const CinsNitelikleriService::Ozellikler o = CinsNitelikleriService(*Dm).oku(CinsKod, *mtMaliyet, *mtKalite);
    // Columns and handlers are set up on the first showing. Without this test a second showing
    // would add each column again and connect the handlers twice. The first load is already over
    // when they are connected, so it does not pass through them.
    if (dbgMaliyet->columnCount() == 0) {
        // the table's fields exist now; the columns follow them
        dbgMaliyet->addColumn(QStringLiteral("dbgMaliyetUnsur"), QStringLiteral("UnsurAdi"), QStringLiteral("UnsurAdi"), 150);
        dbgMaliyet->addColumn(QStringLiteral("dbgMaliyetCins"), QStringLiteral("UnsurCins"), QStringLiteral("UnsurCins"), 110);
        dbgMaliyet->addColumn(QStringLiteral("dbgMaliyetTip"), QStringLiteral("UnsurTip"), QStringLiteral("UnsurTip"), 80);
        dbgMaliyet->addColumn(QStringLiteral("dbgMaliyetMiktar"), QStringLiteral("Default_miktar"), QStringLiteral("Var.Mik"), 90)
            ->setDisplayFormat(QStringLiteral("###,##0.00"));
        dbgMaliyet->addColumn(QStringLiteral("dbgMaliyetBf"), QStringLiteral("Default_Bf"), QStringLiteral("Var.BF"), 90)
            ->setDisplayFormat(QStringLiteral("###,##0.00"));
        dbgMaliyet->addColumn(QStringLiteral("dbgMaliyetPb"), QStringLiteral("Default_PB"), QStringLiteral("Var.PB"), 60);
        dbgKalite->addColumn(QStringLiteral("dbgKaliteUnsur"), QStringLiteral("UnsurAdi"), QStringLiteral("UnsurAdi"), 150);
        dbgKalite->addColumn(QStringLiteral("dbgKaliteVarsayilan"), QStringLiteral("Varsayilan"), QStringLiteral("Varsayilan"), 80)
            ->setDisplayFormat(QStringLiteral("###,##0"));
        dbgKalite->addColumn(QStringLiteral("dbgKaliteBirim"), QStringLiteral("Birim"), QStringLiteral("Birim"), 70);
        dbgKalite->addColumn(QStringLiteral("dbgKaliteZorunlu"), QStringLiteral("Zorunlu"), QStringLiteral("Zorunlu"), 60);
        dbgKalite->addColumn(QStringLiteral("dbgKaliteMinimum"), QStringLiteral("Minimum"), QStringLiteral("Minimum"), 70);
        dbgKalite->addColumn(QStringLiteral("dbgKaliteMaximum"), QStringLiteral("Maximum"), QStringLiteral("Maximum"), 70);
        // new rows start with the numbers at 0, as the template's defaults
        connect(mtMaliyet, &MemTable::rowsInserted, this, [this](int first, int last) {
            // Only null cells are filled, so a value that arrives with the inserted row is kept.
            for (int r = first; r <= last; ++r)
                for (const char* f : {"Default_miktar", "Default_Bf"})
                    if (mtMaliyet->value(r, QString::fromLatin1(f)).isNull())
                        mtMaliyet->setValue(r, QString::fromLatin1(f), 0.0);
        });
        // the type keeps one letter: a chosen or typed type shows as it will be stored
        connect(mtMaliyet, &MemTable::valueChanged, this, [this](int row, int field) {
            if (field != mtMaliyet->fieldIndex(QStringLiteral("UnsurTip")))
                return;
            // Writing the code raises valueChanged again. HamMadde becomes H, and the second call
            // finds H equal to its own code and stops. An unknown text gives a question mark and
            // stays as typed, so the user can correct it; the check at saving refuses it.
            const QString kod = CinsNitelikleriService::unsurTipKodu(mtMaliyet->value(row, field).toString());
            if (kod != QLatin1String("?") && kod != mtMaliyet->value(row, field).toString())
                mtMaliyet->setValue(row, field, kod);
        });
        connect(mtKalite, &MemTable::rowsInserted, this, [this](int first, int last) {
            for (int r = first; r <= last; ++r) {
                for (const char* f : {"Varsayilan", "Minimum", "Maximum"})
                    if (mtKalite->value(r, QString::fromLatin1(f)).isNull())
                        mtKalite->setValue(r, QString::fromLatin1(f), 0);
                if (mtKalite->value(r, QStringLiteral("Zorunlu")).isNull())
                    mtKalite->setValue(r, QStringLiteral("Zorunlu"), false);
            }
        });
    }
    // Setting the text also brings up the account titles, through the textChanged handlers.
    for (int i = 0; i < 4; ++i)
        hesapEdit[i]->setText(o.hesap[i]);
    chb_ModelTakibi->setChecked(o.model);
    chb_PartiTakibi->setChecked(o.parti);
    chb_uretilebilir->setChecked(o.uretilebilir);
    chb_Satilabilir->setChecked(o.satilabilir);
    chb_alinabilir->setChecked(o.alinabilir);
    chb_YikamaTal->setChecked(o.yikamaTalimati);
    chb_KullanimKilavuzu->setChecked(o.kullanimKilavuzu);
    cb_BarkodTakibi->setCurrentIndex(o.barkodTakibi);
    ed_SKFMKUzunluk->setText(o.unvanUzunluk);
    ed_BarkodAyrac->setText(o.barkodAyrac);
    ed_SonBarkod->setText(o.sonBarkod);
    // Kept as shown, to be compared with the edit at saving.
    m_sonBarkodGosterilen = o.sonBarkod;
}

void TFCinsNitelikleri::HesapAra(Hesap rol)
{
    QLineEdit* e = hesapEdit[rol];
    // Each account edit gets its own name for the lookup, such as
    // FCinsNitelikleri.ed_SatisHesapNo. Renaming the form or the edit changes the name passed on.
    const QString ad = objectName() + QLatin1Char('.') + e->objectName();
    // The returned account is taken over only when the lookup reports a choice; otherwise the edit
    // keeps its text.
    if (arabulKayitli(*Dm, ad, CinsNitelikleriService(*Dm).hesapSorgusu(rol), QStringLiteral("hesapno"),
                      QStringLiteral("60,120"),
                      aramaMetni(e)))
        e->setText(Dm->gvListeleReturn1);
}

// Collects the widgets in the same fields that FormShow fills. The account texts go over with
// their mask characters and the numbers as typed; the service strips the former and converts the
// latter.
void TFCinsNitelikleri::BtnTamamClick()
{
    CinsNitelikleriService s(*Dm);
    CinsNitelikleriService::Ozellikler o;
    for (int i = 0; i < 4; ++i)
        o.hesap[i] = hesapEdit[i]->text();
    o.model = chb_ModelTakibi->isChecked();
    o.parti = chb_PartiTakibi->isChecked();
    o.uretilebilir = chb_uretilebilir->isChecked();
    o.satilabilir = chb_Satilabilir->isChecked();
    o.alinabilir = chb_alinabilir->isChecked();
    o.yikamaTalimati = chb_YikamaTal->isChecked();
    o.kullanimKilavuzu = chb_KullanimKilavuzu->isChecked();
    // A combo box without a selection has index -1, which is saved as 0, the first entry.
    o.barkodTakibi = std::max(0, cb_BarkodTakibi->currentIndex());
    o.unvanUzunluk = ed_SKFMKUzunluk->text();
    o.barkodAyrac = ed_BarkodAyrac->text();
    o.sonBarkod = ed_SonBarkod->text();
    // The check runs here first so that its message appears in a dialog. Abort then leaves the
    // click before kaydet and accept, and the form stays open with the entries as they were.
    const QString hata = s.kontrol(o, *mtMaliyet, *mtKalite);
    if (!hata.isEmpty()) {
        Dialogs::showMessage(hata);
        throw Abort();
    }
    // The flag tells whether the last barcode was edited. If 150 was shown and is still there, the
    // stored number is left alone, even if it has grown since the form was opened; if 200 was
    // typed, the service is asked to raise it. Blanks around the number do not count as a change.
    s.kaydet(CinsKod, o, ed_SonBarkod->text().trimmed() != m_sonBarkodGosterilen, *mtMaliyet, *mtKalite);
    accept();
}

} // namespace talvo
