/*
 * Builds and runs three slip screens, two for sales and one for returns, from one form class; a
 * row of `kAyarlar` decides which controls exist and how they react. `m_fis` finds and reads slips
 * and their headers, `m_giris` turns codes and edits into lines of `mtSatis`, and the form carries
 * values between them and the controls. Header fields reach `m_giris` through girisiEsitle, which
 * has to run before a line is made. `AutoEdit` marks writes by the program, so that the table's
 * change handler does not treat them as typing. Line entry works in the states Ekle and Degistir.
 */
#include "store_terminal/SatisEkranlari.h"

#include "core/AlanAdi.h"
#include "core/DegisiklikDenetimi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SModel.h"
#include "store_terminal/SatisFiyatListesi.h"
#include "store_terminal/SatisTFG.h"
#include "store_terminal/SecimEkranlari.h"
#include "store_terminal/UrunEkle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kaspo {

namespace {

// The order counts: the first entry stands in when no currency is chosen, and the combo box is set
// by the index found here.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};

constexpr auto S = talvo::alanAdi;

// The differences of the two screens, in one place.
const SatisEkraniAyari kAyarlar[] = {
    {SatisEkrani::Satis, "kaspo::TFSatis", true, true, true, false, false, false, false, true, false, false,
     "60,120,50,100,50,50", "YSatis", "Satis2", "Satış", kSatisFormNo, "Satis", "TerminalSatis", "SATIS", true, false},
    {SatisEkrani::S, "kaspo::TFS", false, false, false, true, true, true, true, false, true, true, "60,120", "Satis",
     "Satis", "Satış", kSatisFormNo, "Satis", "TerminalSatis", "SATIS", true, false},
    {SatisEkrani::Iade, "kaspo::TFSatisIade", false, false, false, true, false, true, false, false, true, true, "60,120",
     "", "SatisIade", "Satış İade", kSatisIadeFormNo, "SatisIade", "TerminalSatisIade", "SATIS_IADE", false, true},
};

QCheckBox* kutu(QWidget* ust, const char* ad, const QString& yazi)
{
    auto* c = new QCheckBox(yazi, ust);
    c->setObjectName(QString::fromLatin1(ad));
    return c;
}

QLabel* etiket(QWidget* ust, const char* ad, const QString& yazi)
{
    auto* l = new QLabel(yazi, ust);
    if (ad)
        l->setObjectName(QString::fromLatin1(ad));
    return l;
}

QToolButton* barDugmesi(QHBoxLayout* satir, QWidget* ust, const char* ad, const QString& yazi, int tag)
{
    auto* b = new QToolButton(ust);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(yazi);
    b->setMinimumSize(56, 20);
    talvo::setTag(b, tag);
    // Buttons appear in the order of the calls, as the stretch stays the last item of the row.
    satir->insertWidget(satir->count() - 1, b);   // before the row's stretch
    return b;
}

} // namespace

const SatisEkraniAyari& satisEkraniAyari(SatisEkrani ekran)
{
    // The enum value is the index, so the rows of `kAyarlar` must stand in the order Satis, S,
    // Iade.
    return kAyarlar[static_cast<int>(ekran)];
}

// Needs `Dm` to exist, because `m_fis` and `m_giris` are built on it. The order inside is fixed:
// table fields and `m_giris` come first, then the controls and the grid, and last the callbacks
// and signals that use them. Optional controls are created where the settings ask for them, and
// later code tests their pointers for null to tell the screens apart.
TFSatisFormu::TFSatisFormu(SatisEkrani ekran, QWidget* parent)
    : TFBaseHareket(parent), m_ayar(satisEkraniAyari(ekran)), m_mt(std::make_unique<talvo::MemTable>()),
      m_fis(std::make_unique<SatisFisi>(*Dm, ekran))
{
    // "kaspo::TFSatis" gives "TFSatis" after the last "::" and "FSatis" without its first letter.
    setObjectName(QString::fromLatin1(m_ayar.sinif).section(QStringLiteral("::"), -1).mid(1));
    setWindowTitle(QString::fromUtf8(m_ayar.baslik));
    Tag = m_ayar.formNo;
    mtSatis = m_mt.get();
    // kurGrid asks the table for the types of its columns' fields, so the fields have to be there
    // before it runs.
    satisSatirAlanlari(*mtSatis);
    m_giris = std::make_unique<SatisSatirGirisi>(*Dm, *mtSatis, ekran);

    // the bar: "TFG" and "FytList" on all, "UE" and old prices on TFS and the return (hidden on
    // TFS), "Birleştir" on TFS
    auto* ust = qobject_cast<QHBoxLayout*>(barSatiri->itemAt(0)->layout());
    TopluFiyatGirisi = barDugmesi(ust, cxGroupBox1, "TopluFiyatGirisi", QStringLiteral("TFG"), 1);
    cxButton1 = barDugmesi(ust, cxGroupBox1, "cxButton1", QStringLiteral("FytList"), 1);
    if (m_ayar.seciciler) {
        BtnUrunEkle = barDugmesi(ust, cxGroupBox1, "BtnUrunEkle", QStringLiteral("UE"), 1);
        if (m_ayar.birlestir)
            BtnBirlestir = barDugmesi(ust, cxGroupBox1, "BtnBirlestir", QStringLiteral("Birleştir"), 0);
        BtnEskiFiyat = barDugmesi(ust, cxGroupBox1, "BtnEskiFiyat", QStringLiteral("Eski Fiyatlar"), 0);
        if (m_ayar.birlestir)
            BtnEskiFiyat->hide();
        pmUrunEkle = new QMenu(this);
        pmUrunEkle->setObjectName(QStringLiteral("pmUrunEkle"));
        StokKartndan1 = pmUrunEkle->addAction(QStringLiteral("Stok Kartından"));
        StokKartndan1->setObjectName(QStringLiteral("StokKartndan1"));
        DepoMevcutundan1 = pmUrunEkle->addAction(QStringLiteral("Depo Mevcudundan"));
        DepoMevcutundan1->setObjectName(QStringLiteral("DepoMevcutundan1"));
        pmResim = new QMenu(this);
        pmResim->setObjectName(QStringLiteral("pmResim"));
        ResmiGster1 = pmResim->addAction(QStringLiteral("Ürün Resmi"));
        ResmiGster1->setObjectName(QStringLiteral("ResmiGster1"));
    }

    // the header's controls, placed below by the layout of the screen
    QWidget* baslikKutusu = cxGroupBox2;
    QWidget* urunler = dbgAlani;
    // With tabs the header moves to the second page and the line entry to the first.
    // `baslikKutusu` and `urunler` carry that choice, so the code below builds the same fields
    // into either layout.
    if (m_ayar.sekmeli) {
        cxGroupBox2->hide();
        PageControl1 = new QTabWidget(dbgAlani);
        PageControl1->setObjectName(QStringLiteral("PageControl1"));
        auto* l = new QVBoxLayout(dbgAlani);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(PageControl1);
        TabSheet1 = new QWidget;
        TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
        TabSheet2 = new QWidget;
        TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
        TabSheet3 = new QWidget;
        TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
        PageControl1->addTab(TabSheet1, QStringLiteral("Ürünler"));
        PageControl1->addTab(TabSheet2, QStringLiteral("Bilgiler"));
        PageControl1->addTab(TabSheet3, QStringLiteral("HNO : "));
        baslikKutusu = TabSheet2;
        urunler = TabSheet1;
    }
    auto* g = new QGridLayout(baslikKutusu);
    g->setContentsMargins(2, 2, 2, 2);
    EdtHareketNo = belgeAlani(baslikKutusu, "EdtHareketNo", 1);
    EdtTarih = belgeAlani(baslikKutusu, "EdtTarih");
    EdtTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    EdtSaat = belgeAlani(baslikKutusu, "EdtSaat", 1);
    EdtSaat->setInputMask(QStringLiteral("99:99:99;_"));
    CbParaBirimi = new QComboBox(baslikKutusu);
    CbParaBirimi->setObjectName(QStringLiteral("CbParaBirimi"));
    CbParaBirimi->addItems(kParaBirimleri);
    belgeAlanlari(baslikKutusu, {{&EdtAciklama, "EdtAciklama"},
                                 {&EdtDepoKod, "EdtDepoKod"},
                                 {&EdtCariNo, "EdtCariNo"},
                                 {&EdtCariUnvan, "EdtCariUnvan"},
                                 {&EdtMT, "EdtMT"}});
    if (m_ayar.satisAlanlari) {
        cbUlke = new QComboBox(baslikKutusu);
        cbUlke->setObjectName(QStringLiteral("cbUlke"));
        Ed_EklenecekKdv = belgeAlani(baslikKutusu, "Ed_EklenecekKdv");
        EdtIskonto = belgeAlani(baslikKutusu, "EdtIskonto");
    }
    // Running grid row: the last widget of a block moves it on, so a screen without the optional
    // blocks has no gaps.
    int r = 0;
    g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("H.NO")), r, 0);
    g->addWidget(EdtHareketNo, r, 1);
    g->addWidget(EdtTarih, r, 2);
    g->addWidget(EdtSaat, r, 3);
    g->addWidget(CbParaBirimi, r++, 4);
    g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("DEPO")), r, 0);
    g->addWidget(EdtDepoKod, r, 1);
    g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("NOT")), r, 2);
    g->addWidget(EdtAciklama, r++, 3, 1, 2);
    g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("CARİ")), r, 0);
    g->addWidget(EdtCariNo, r, 1);
    g->addWidget(EdtCariUnvan, r++, 2, 1, 3);
    if (cbUlke) {
        g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("ÜLKE")), r, 0);
        g->addWidget(cbUlke, r, 1);
        g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("ST")), r, 2);
        g->addWidget(EdtMT, r++, 3, 1, 2);
    } else {
        g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("MT")), r, 0);
        g->addWidget(EdtMT, r++, 1);
    }
    if (m_ayar.siparisBasligi) {
        EdtSipNo = belgeAlani(baslikKutusu, "EdtSipNo", 1);
        g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("Sip")), r, 0);
        g->addWidget(EdtSipNo, r++, 1);
    }
    if (Ed_EklenecekKdv) {
        g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("KDV")), r, 0);
        g->addWidget(Ed_EklenecekKdv, r, 1);
        g->addWidget(etiket(baslikKutusu, nullptr, QStringLiteral("ISK")), r, 2);
        g->addWidget(EdtIskonto, r++, 3);
    }
    if (m_ayar.sekmeli)
        g->setRowStretch(r, 1);

    // line entry: the barcode box, the check boxes, the totals and the grid
    QWidget* girisUstu = m_ayar.sekmeli ? urunler : baslikKutusu;
    auto* satir = new QHBoxLayout;
    EdtBarkodNo = belgeAlani(girisUstu, "EdtBarkodNo");
    satir->addWidget(EdtBarkodNo, 2);
    if (!m_ayar.sekmeli) {
        EdtMiktar = belgeAlani(girisUstu, "EdtMiktar");
        // The box exists on both screens without tabs, but the Down key reads a line through it on
        // the return alone, where eventFilter catches the key.
        if (m_ayar.miktarTusu) {
            EdtMiktar->installEventFilter(this);
            satir->addWidget(EdtMiktar);
        } else {
            EdtMiktar->hide();   // TFS enters no line through it
        }
    }
    if (m_ayar.satisAlanlari) {
        ChbModel = kutu(girisUstu, "ChbModel", QStringLiteral("Model"));
        satir->addWidget(ChbModel);
    }
    if (m_ayar.depoKutulari) {
        chbDepo = kutu(girisUstu, "chbDepo", QStringLiteral("Depo"));
        satir->addWidget(chbDepo);
    }
    if (m_ayar.satisAlanlari) {
        ChbSeriAdet = kutu(girisUstu, "ChbSeriAdet", QStringLiteral("Seri"));
        satir->addWidget(ChbSeriAdet);
    }
    if (m_ayar.depoKutulari) {
        cbDigerBarkod = kutu(girisUstu, "cbDigerBarkod", QStringLiteral("Diğer"));
        satir->addWidget(cbDigerBarkod);
        LblDepo = etiket(girisUstu, "LblDepo", QString());
        satir->addWidget(LblDepo, 1);
    }
    // Screens with pickers already have this button in the bar. This one has no menu behind it,
    // which is how BtnUrunEkleClick knows to open the dialog instead.
    if (!m_ayar.seciciler) {
        BtnUrunEkle = new QToolButton(girisUstu);
        BtnUrunEkle->setObjectName(QStringLiteral("BtnUrunEkle"));
        BtnUrunEkle->setText(QStringLiteral("ÜrünEkle"));
        satir->addWidget(BtnUrunEkle);
    }
    auto* toplamlar = new QHBoxLayout;
    const auto toplam = [&](const char* ad, const QString& baslik) {
        toplamlar->addWidget(etiket(girisUstu, nullptr, baslik));
        QLabel* l = etiket(girisUstu, ad, QStringLiteral("0"));
        toplamlar->addWidget(l);
        return l;
    };
    lbMiktar = toplam("lbMiktar", QStringLiteral("Mik."));
    lbTutar = toplam("lbTutar", m_ayar.satisAlanlari ? QStringLiteral("Tut.") : QStringLiteral("Tutar"));
    lbKdvTutar = toplam("lbKdvTutar", QStringLiteral("Kdv."));
    lbTopTutar = toplam("lbTopTutar", QStringLiteral("TopTut."));
    toplamlar->addStretch(1);
    dbgTVSatis = new talvo::GridView(urunler, QStringLiteral("dbgTVSatis"));
    kurGrid();
    if (m_ayar.sekmeli) {
        auto* l = new QVBoxLayout(urunler);
        l->setContentsMargins(2, 2, 2, 2);
        l->addLayout(satir);
        l->addLayout(toplamlar);
        l->addWidget(dbgTVSatis, 1);
    } else {
        g->addLayout(satir, r++, 0, 1, 5);
        g->addLayout(toplamlar, r++, 0, 1, 5);
        auto* l = new QVBoxLayout(dbgAlani);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(dbgTVSatis);
    }

    // the hooks of line entry: the model dialog and TFS's warehouse per line
    m_giris->modelAc = [this](const QString& modelKod) {
        // Both warehouse codes are the header's, so the model's stock and the card kinds come from
        // the same warehouse. The dialog writes its lines through `m_giris` before exec returns.
        TFSModel dlg(this);
        dlg.gDepoKod = dlg.pDepokod = EdtDepoKod->text().trimmed();
        dlg.gModelKod = modelKod;
        dlg.gHT = QLatin1String(m_ayar.alici);
        dlg.Alici = m_giris.get();
        dlg.exec();
    };
    m_giris->depoSor = [this](const QString& stokKod) -> std::optional<QString> {
        // The dialog's answer is read from `DepoMevcutOK` and `DepoKod`, so both are reset first;
        // otherwise closing it would return the choice made for the line before. No value means
        // nothing was chosen, which differs from an empty code.
        DepoMevcutOK = false;
        DepoKod.clear();
        TFDepoMevcut dlg(this);
        dlg.StokKod = stokKod;
        dlg.Tip = QLatin1String(m_ayar.depoMevcutTipi);
        dlg.Cagiran = this;
        dlg.exec();
        if (!DepoMevcutOK)
            return std::nullopt;
        return DepoKod;
    };

    // every change of the lines redraws the totals: they are the lines' sums
    connect(mtSatis, &talvo::MemTable::tableReset, this, [this] { MiktarlariGuncelle(); });
    connect(mtSatis, &talvo::MemTable::rowsRemoved, this, [this] { MiktarlariGuncelle(); });
    connect(mtSatis, &talvo::MemTable::rowsInserted, this, [this] { MiktarlariGuncelle(); });
    // One handler serves typing and program writes. A typed change goes to alanDegisti with fresh
    // header values, the totals follow in both cases, and a typed barcode on TFS or the return is
    // read as well.
    connect(mtSatis, &talvo::MemTable::valueChanged, this, [this](int row, int field) {
        const QString ad = mtSatis->fieldNames().value(field);
        if (!m_giris->AutoEdit) {
            girisiEsitle();
            m_giris->alanDegisti(row, ad);
        }
        MiktarlariGuncelle();
        if (m_ayar.ekran != SatisEkrani::Satis && ad == QLatin1String("BarkodNo") && !m_giris->AutoEdit) {
            // a code typed into the grid is read where it was typed
            const QString kod = mtSatis->value(row, field).toString().trimmed();
            if (kod.isEmpty())
                return;
            // Put off until the change has been dealt with, because the reading adds and removes
            // rows of the table that is just reporting the change.
            QMetaObject::invokeMethod(
                this,
                [this, row, kod] {
                    talvo::guarded([&] {
                        // By the time this runs the row may be gone or stand for another line, so
                        // the index counts only if the code is still there.
                        if (row >= mtSatis->rowCount() || mtSatis->value(row, S("BarkodNo")).toString().trimmed() != kod)
                            return;
                        if (m_ayar.miktarTusu) {
                            // the return: the line fills, or gives way to the reading's lines
                            girisiEsitle();
                            m_giris->iadeBarkodSutunu(row, kod);
                            satirlariSirala();
                            MiktarlariGuncelle();
                            return;
                        }
                        // TFS: like a scan, in place of a line without a card (picked lines carry theirs)
                        if (!mtSatis->value(row, S("StokKod")).toString().trimmed().isEmpty())
                            return;
                        mtSatis->removeRow(row);
                        YeniUrun(kod);
                    });
                },
                Qt::QueuedConnection);
        }
    });
    // Both boxes belong to screens with `satisAlanlari`; elsewhere the pointers are null. Typing
    // in them redraws the totals and leaves the lines as they are.
    for (QLineEdit* e : {Ed_EklenecekKdv, EdtIskonto})
        if (e)
            connect(e, &QLineEdit::textChanged, this, [this] { MiktarlariGuncelle(); });

    talvo::connectGuarded(BtnEkle, &QToolButton::clicked, this, [this] { BtnEkleClick(); });
    talvo::connectGuarded(BtnDegistir, &QToolButton::clicked, this, [this] { BtnDegistirClick(); });
    talvo::connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    talvo::connectGuarded(BtnKaydet, &QToolButton::clicked, this, [this] { BtnKaydetClick(); });
    // The position in this list is cast to `Yon`, so it must follow the enum's order.
    const QList<QToolButton*> gezinme{BtnFirst, BtnPrior, BtnNext, BtnLast};
    for (int yon = 0; yon < gezinme.size(); ++yon)
        talvo::connectGuarded(gezinme.at(yon), &QToolButton::clicked, this, [this, yon] { Gezin(static_cast<Yon>(yon)); });
    talvo::connectGuarded(TopluFiyatGirisi, &QToolButton::clicked, this, [this] { TopluFiyatGirisiClick(); });
    talvo::connectGuarded(cxButton1, &QToolButton::clicked, this, [this] { cxButton1Click(); });
    if (BtnEskiFiyat)
        talvo::connectGuarded(BtnEskiFiyat, &QToolButton::clicked, this, [this] { BtnEskiFiyatClick(); });
    talvo::connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    if (BtnBirlestir)
        talvo::connectGuarded(BtnBirlestir, &QToolButton::clicked, this, [this] { BtnBirlestirClick(); });
    if (m_ayar.seciciler) {
        talvo::connectGuarded(StokKartndan1, &QAction::triggered, this, [this] { StokKartndan1Click(); });
        talvo::connectGuarded(DepoMevcutundan1, &QAction::triggered, this, [this] { DepoMevcutundan1Click(); });
        talvo::connectGuarded(ResmiGster1, &QAction::triggered, this, [this] { ResmiGster1Click(); });
        talvo::connectGuarded(dbgTVSatis, &talvo::GridView::rowDoubleClicked, this, [this](int) {
            if (glbDurum != Bos)
                pmResim->popup(QCursor::pos());
        });
    }
    talvo::connectGuarded(belgeAraDugmesi(EdtHareketNo, "EdtHareketNoButton"), &QAction::triggered, this,
                          [this] { EdtHareketNoPropertiesButtonClick(); });
    if (m_ayar.numaraYazilir)
        talvo::connectGuarded(EdtHareketNo, &QLineEdit::editingFinished, this, [this] { EdtHareketNoExit(); });
    if (EdtSipNo)
        talvo::connectGuarded(belgeAraDugmesi(EdtSipNo, "EdtSipNoButton"), &QAction::triggered, this,
                              [this] { EdtSipNoPropertiesButtonClick(); });
    koduBagla(EdtCariNo, [this] { EdtCariNoExit(); }, [this] { EdtCariNoPropertiesButtonClick(); });
    koduBagla(EdtDepoKod, [this] { EdtDepoKodExit(); }, [this] { EdtDepoKodPropertiesButtonClick(); });
    talvo::connectGuarded(belgeAraDugmesi(EdtMT, "EdtMTButton"), &QAction::triggered, this,
                          [this] { EdtMTPropertiesButtonClick(); });
    talvo::connectGuarded(CbParaBirimi, &QComboBox::activated, this, [this](int) { CbParaBirimiPropertiesCloseUp(); });
    // With the quantity key a complete code moves the focus on to the quantity, and the Down key
    // there reads the line; without it Enter in the barcode box reads the code at once.
    if (m_ayar.miktarTusu) {
        talvo::connectGuarded(EdtBarkodNo, &QLineEdit::textChanged, this, [this] { EdtBarkodNoPropertiesChange(); });
        // leaving the box with a code moves on to its quantity as well
        talvo::connectGuarded(EdtBarkodNo, &QLineEdit::editingFinished, this, [this] {
            if ((glbDurum == Ekle || glbDurum == Degistir) && !EdtBarkodNo->text().trimmed().isEmpty()) {
                EdtMiktar->setText(QStringLiteral("1"));
                EdtMiktar->setFocus();
            }
        });
    } else {
        talvo::connectGuarded(EdtBarkodNo, &QLineEdit::returnPressed, this, [this] { EdtBarkodNoKeyPress(); });
    }
    if (m_ayar.sekmeli)
        talvo::connectGuarded(belgeAraDugmesi(EdtBarkodNo, "EdtBarkodNoButton"), &QAction::triggered, this,
                              [this] { EdtBarkodNoPropertiesButtonClick(); });
}

TFSatisFormu::~TFSatisFormu() = default;

// Creates the columns from one table for the three screens, then attaches `mtSatis`, the values of
// a new line and the rule run when a line is posted. Columns a screen does not show are still
// created, but hidden, so order and object names are the same on the three.
void TFSatisFormu::kurGrid()
{
    const bool yeni = m_ayar.ekran == SatisEkrani::Satis;
    const bool iade = m_ayar.ekran == SatisEkrani::Iade;
    // Index into `goster` and `yaz`: 0, 1 and 2 are TFSatis, TFS and the return. `SiparisNo` with
    // {true, true, false} is therefore hidden on the return.
    const int e = static_cast<int>(m_ayar.ekran);
    struct Kolon {
        const char* alan;
        const char* baslik;
        int genislik;
        bool goster[3];   // shown on TFSatis / TFS / the return
        bool yaz[3];      // editable there
    };
    static const Kolon kolonlar[] = {
        {"BarkodNo", "BarkodNo", 80, {true, true, true}, {false, true, true}},
        {"StokKod", "StokKod", 70, {true, true, true}, {false, true, true}},
        {"Unvan", "Unvan", 120, {true, true, true}, {false, false, false}},
        {"Miktar", "Miktar", 50, {true, true, true}, {true, true, true}},
        {"SiparisNo", "Sip.No", 50, {true, true, false}, {true, true, false}},
        {"BCode", "BCode", 60, {true, true, true}, {true, true, true}},
        {"ParaBirimi", "PB", 35, {false, true, true}, {false, true, true}},
        {"ListeFiyat", "ListeFiyat", 60, {false, true, true}, {false, true, true}},
        {"Iskonto", "Iskonto", 50, {false, true, true}, {false, false, false}},
        {"IskTutar", "IskTutar", 55, {false, true, true}, {false, false, false}},
        {"Tutar", "Tutar", 65, {true, true, true}, {false, false, false}},
        {"KdvOran", "KdvOran", 45, {false, true, true}, {false, false, false}},
        {"KdvTutar", "KdvTutar", 55, {false, true, true}, {false, false, false}},
        {"TopTutar", "TopTutar", 65, {false, true, true}, {false, false, false}},
        {"SiraNo", "No", 30, {true, true, false}, {true, false, false}},
        {"BirimFiyat", "BirimFiyat", 55, {false, false, false}, {false, false, false}},
        {"ModelKod", "ModelKod", 50, {false, false, false}, {false, false, false}},
        {"DepoKod", "DepoKod", 50, {false, false, false}, {false, false, false}},
    };
    for (const Kolon& k : kolonlar) {
        const QString ad = QStringLiteral("dbgTVSatis") + QLatin1String(k.alan);
        talvo::GridColumn* c = dbgTVSatis->addColumn(ad, QLatin1String(k.alan),
                                                     yeni && QLatin1String(k.alan) == QLatin1String("SiparisNo")
                                                         ? QStringLiteral("SiparisNo")
                                                         : QLatin1String(k.baslik),
                                                     k.genislik);
        c->setVisible(k.goster[e]);
        c->setReadOnly(!k.yaz[e]);
        const QString alanAdi = QLatin1String(k.alan);
        if (alanAdi == QLatin1String("Miktar")) {
            c->setDisplayFormat(yeni ? QStringLiteral("###,##0.00") : iade ? QStringLiteral("###,###") : QStringLiteral("###,##0"));
            c->setFooterSum(true);
            c->setFooterFormat(QStringLiteral("###,###"));
        } else if (mtSatis->field(mtSatis->fieldIndex(alanAdi)).type == QMetaType(QMetaType::Double)) {
            // The field's own type picks the format, so a new column of type Double gets two
            // decimals without being named here; a footer sum has to be asked for by name.
            c->setDisplayFormat(QStringLiteral("###,###.00"));
            if (alanAdi == QLatin1String("Tutar") || alanAdi == QLatin1String("KdvTutar") ||
                alanAdi == QLatin1String("TopTutar") || (!iade && alanAdi == QLatin1String("IskTutar"))) {
                c->setFooterSum(true);
                c->setFooterFormat(QStringLiteral("###,###.00"));
            }
        }
        if (alanAdi == QLatin1String("ParaBirimi"))
            c->setPickList(kParaBirimleri);
        // The return searches from both code columns, and the one used decides which list is
        // shown; TFS searches from the stock code through the list of the barcode box.
        if (iade && (alanAdi == QLatin1String("StokKod") || alanAdi == QLatin1String("BarkodNo")))
            c->setLookup([this, alanAdi](const QString&) { barkodSutunuAra(alanAdi == QLatin1String("BarkodNo")); });
        else if (!yeni && alanAdi == QLatin1String("StokKod"))
            c->setLookup([this](const QString&) { EdtBarkodNoPropertiesButtonClick(); });
        if (!yeni && alanAdi == QLatin1String("SiparisNo"))
            c->setLookup([this](const QString&) { talvo::guarded([this] { dbgTVSatisSiparisNoPropertiesButtonClick(); }); });
    }
    dbgTVSatis->setTable(mtSatis);
    dbgTVSatis->setNewRowDefaults([this, yeni] {
        QVariantMap d{{S("Miktar"), 0.0}};
        // The number is offered, not used up: `SonSiraNo` is raised when the line is posted, so
        // with 6 as the last number an abandoned line leaves 7 free. TFSatis presets the quantity
        // alone.
        if (!m_giris->AutoEdit && !yeni) {
            d.insert(S("ParaBirimi"), CbParaBirimi->currentText());
            d.insert(S("SiraNo"), m_giris->SonSiraNo + 1);
            d.insert(S("DepoKod"), EdtDepoKod->text().trimmed());
        }
        return d;
    });
    // The answer decides: false keeps the line in edit, true lets it be posted. On the return a
    // line with a code but no card is held back; a wholly empty one, and on TFS a line without a
    // card, is let through and then removed.
    dbgTVSatis->setRowPoster([this](int row) {
        const bool kartsiz = Dm->GetStokKodUnvanList(mtSatis->value(row, S("StokKod")).toString().trimmed()).isEmpty();
        if (m_ayar.miktarTusu && kartsiz && !m_giris->AutoEdit && !bosSatir(row)) {
            // the return keeps the line in edit until its code names a card
            talvo::Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
            return false;
        }
        if ((m_ayar.ekran == SatisEkrani::S || m_ayar.miktarTusu) && kartsiz) {
            // a line without a stock name is dropped when posted
            QMetaObject::invokeMethod(
                this,
                [this, row] {
                    // Removal waits until posting is over, since the grid is still working on this
                    // row when the rule runs. The test is repeated because the index may name
                    // another line by then.
                    if (row < mtSatis->rowCount() &&
                        Dm->GetStokKodUnvanList(mtSatis->value(row, S("StokKod")).toString().trimmed()).isEmpty())
                        mtSatis->removeRow(row);
                },
                Qt::QueuedConnection);
            return true;
        }
        m_giris->SonSiraNo = qMax(m_giris->SonSiraNo, mtSatis->value(row, S("SiraNo")).toInt());
        return true;
    });
}

// ---- opening and closing --------------------------------------------------------------------

void TFSatisFormu::FormShow()
{
    TFBaseHareket::FormShow();
    EdtCariUnvan->setEnabled(false);
    Dm->FillCariList();
    Link_FaturaSistemNo = 0;
    Toplam = {};
    Dm->LoadGrid(Dm->ExeYolu + QStringLiteral("Grid.ini"), QLatin1String(m_ayar.gridBolumu), this, dbgTVSatis);
    const QString bolum = QLatin1String(m_ayar.bolum);
    // A settings file that cannot be read is passed over: the screen opens with the values it
    // already has.
    try {
        talvo::IniFile ini(talvo::formsIniPath());
        FoyKalemleri = ini.readString(bolum, QStringLiteral("Foy")).trimmed().toInt();
        if (m_ayar.depoKutulari) {
            chbDepo->setChecked(ini.readString(bolum, QStringLiteral("DepoMevcut")) == QLatin1String("1"));
            cbDigerBarkod->setChecked(ini.readString(bolum, QStringLiteral("DigerBarkod")) == QLatin1String("1"));
        }
    } catch (const talvo::Error&) {
    }
    if (cbUlke) {
        cbUlke->clear();
        // The blank entry stands for no country and is the one selected at the start.
        cbUlke->addItem(QString());
        talvo::SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(" Select Adi From sss_kr_ulketanim "));
        q.exec();
        while (q.next())
            cbUlke->addItem(q.value(0).toString());
        cbUlke->setCurrentIndex(0);
    }
    // Set after LoadGrid, so it has the last word. The price is locked on TFSatis, locked on TFS
    // when `SatisListeFiyat` is 1, and open on the return.
    if (talvo::GridColumn* c = dbgTVSatis->columnByField(S("ListeFiyat")))
        c->setReadOnly(m_ayar.ekran == SatisEkrani::Satis || (m_ayar.ekran == SatisEkrani::S && Dm->SatisListeFiyat == 1));
    MiktarlariGuncelle();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFSatisFormu::FormClose()
{
    Dm->SaveGrid(QStringLiteral("grid.ini"), QLatin1String(m_ayar.gridBolumu), dbgTVSatis);
    if (m_ayar.depoKutulari) {
        // A failed write is passed over so that the form still reaches the base class's close
        // below.
        try {
            talvo::IniFile ini(talvo::formsIniPath());
            const QString bolum = QLatin1String(m_ayar.bolum);
            ini.writeString(bolum, QStringLiteral("DepoMevcut"), chbDepo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            ini.writeString(bolum, QStringLiteral("DigerBarkod"),
                            cbDigerBarkod->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        } catch (const talvo::Error&) {
        }
    }
    TFBaseHareket::FormClose();
}

// ---- helpers ----------------------------------------------------------------------------------

void TFSatisFormu::durum(const QString& kelime)
{
    // DurumDegistir comes first because `Duzenleniyor` below is worked out from the state it sets.
    // Callers that show a slip fill the header after this call, since Temizle runs on the whole
    // form.
    DurumDegistir(kelime);
    Temizle(this);
    m_giris->Duzenleniyor = glbDurum == Ekle || glbDurum == Degistir;
    EdtCariUnvan->setReadOnly(true);   // the account's name only shows
}

// `m_giris` works from its own copies of the header fields, which are refreshed here. A call into
// it that depends on warehouse, account, currency, order number or check boxes needs this first. A
// box the screen does not have counts as unticked.
void TFSatisFormu::girisiEsitle()
{
    SatisSatirGirisi& g = *m_giris;
    g.DepoKod = EdtDepoKod->text().trimmed();
    g.CariNo = EdtCariNo->text().trimmed();
    g.ParaBirimi = CbParaBirimi->currentIndex() >= 0 ? CbParaBirimi->currentText() : kParaBirimleri.first();
    g.SipNo = EdtSipNo ? EdtSipNo->text() : QString();
    g.ChbSeriAdet = ChbSeriAdet && ChbSeriAdet->isChecked();
    g.ChbModel = ChbModel && ChbModel->isChecked();
    g.cbDigerBarkod = cbDigerBarkod && cbDigerBarkod->isChecked();
    g.Duzenleniyor = glbDurum == Ekle || glbDurum == Degistir;
}

// The third tab (index 2) carries the slip number in its title, so it stays visible from the other
// pages. Has to be called after `EdtHareketNo` changes; screens without tabs skip it.
void TFSatisFormu::numaraSekmesi()
{
    if (PageControl1)
        PageControl1->setTabText(2, QStringLiteral("HNO : ") + EdtHareketNo->text());
}

void TFSatisFormu::satirlariSirala()
{
    mtSatis->sort(S("SiraNo"), m_ayar.satirlarAzalan ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Quantity, currency and line number do not count, as a new line already has them filled in.
bool TFSatisFormu::bosSatir(int row) const
{
    return mtSatis->value(row, S("StokKod")).toString().trimmed().isEmpty() &&
           mtSatis->value(row, S("BarkodNo")).toString().trimmed().isEmpty();
}

// Run before a code is read, so the line in edit is closed before others are added. On the return
// a new line without codes is deleted instead of posted.
void TFSatisFormu::bekleyeniKaydet()
{
    const int row = dbgTVSatis->currentRow();
    if (m_ayar.miktarTusu && row >= 0 && row < mtSatis->rowCount() && dbgTVSatis->isNewRow() && bosSatir(row)) {
        dbgTVSatis->deleteCurrentRow();   // an empty line goes, also after a currency change touched it
        return;
    }
    if (row >= 0 && (dbgTVSatis->isNewRow() || dbgTVSatis->isRowModified()))
        dbgTVSatis->postRow();
}

// Runs while the user is typing, so a half-typed number counts as 0 instead of raising an error; a
// box the screen lacks and an empty one count as 0 too.
double TFSatisFormu::tutarAlani(const QLineEdit* e) const
{
    if (!e)
        return 0;
    try {
        return e->text().trimmed().isEmpty() ? 0 : talvo::fmt::parseTypedAmount(e->text().trimmed());
    } catch (const talvo::ConvertError&) {
        return 0;
    }
}

void TFSatisFormu::MiktarlariGuncelle()
{
    // KayitOku holds this back while it fills the table and calls it at its end, so that filling
    // 50 lines does not sum the table again for their changes one by one.
    if (m_toplamSessiz)
        return;
    Toplam = satisToplami(*mtSatis);
    const ToplamEtiketleri e = toplamEtiketleri(Toplam, tutarAlani(EdtIskonto), tutarAlani(Ed_EklenecekKdv));
    lbMiktar->setText(e.Miktar);
    lbTutar->setText(e.Tutar);
    lbKdvTutar->setText(e.KdvTutar);
    lbTopTutar->setText(e.TopTutar);
}

void TFSatisFormu::paraBirimiSec(const QString& pb)
{
    // A currency outside the list gives -1 and leaves the box unselected; girisiEsitle then falls
    // back to the first one.
    CbParaBirimi->setCurrentIndex(int(kParaBirimleri.indexOf(pb)));
}

void TFSatisFormu::basligiGoster(const SatisBasligi& b)
{
    const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
    EdtHareketNo->setText(QString::number(b.HareketNo));
    EdtCariNo->setText(b.CariNo);
    EdtCariUnvan->setText(b.CariUnvan);
    EdtDepoKod->setText(b.DepoKod);
    EdtMT->setText(b.MusteriTemsilci);
    EdtAciklama->setText(b.Aciklama);
    paraBirimiSec(b.ParaBirimi);
    EdtTarih->setText(talvo::fmt::dateToStr(b.Tarih));
    EdtSaat->setText(talvo::fmt::timeToStr(b.Saat));
    if (cbUlke)
        cbUlke->setCurrentIndex(cbUlke->findText(b.Ulke));
    Link_FaturaSistemNo = b.LinkFaturaSistemNo;
    // kendiAlanlari pairs the form's own members with the header's; the lambda decides that the
    // values go from the header to the form.
    kendiAlanlari(b, [](auto& alan, const auto& deger) { alan = deger; });
    if (Ed_EklenecekKdv) {
        // Zero is shown as an empty box, which tutarAlani reads back as 0.
        Ed_EklenecekKdv->setText(b.EklenecekKdv != 0 ? talvo::fmt::floatToStr(b.EklenecekKdv) : QString());
        EdtIskonto->setText(b.IndirilenIskonto != 0 ? talvo::fmt::floatToStr(b.IndirilenIskonto) : QString());
    }
    numaraSekmesi();
}

// ---- new slip, change mode ---------------------------------------------------------------------

void TFSatisFormu::BtnEkleClick()
{
    yeniFisAc();
}

// Starts an empty slip and is also the first step of moving to a stored one, then with `m_gezinme`
// set. `yeniFis` has to agree before the screen is touched. False means that it refused or that
// the warehouse check failed, and Gezin then loads nothing.
bool TFSatisFormu::yeniFisAc()
{
    QString iniDepo, iniPb, iniDepoMevcut, iniDiger;
    // Without a readable file the four texts stay empty, and the slip is started with them.
    try {
        talvo::IniFile ini(talvo::formsIniPath());
        const QString bolum = QLatin1String(m_ayar.bolum);
        iniDepo = ini.readString(bolum, QStringLiteral("DepoKod"));
        iniPb = ini.readString(bolum, QStringLiteral("ParaBirimi"));
        iniDepoMevcut = ini.readString(bolum, QStringLiteral("DepoMevcut"));
        iniDiger = ini.readString(bolum, QStringLiteral("DigerBarkod"));
    } catch (const talvo::Error&) {
    }
    // the midnight check and the default account come first: the slip on screen stays
    if (!m_fis->yeniFis(iniDepo, iniPb))
        return false;
    durum(QStringLiteral("Ekle"));
    if (PageControl1)
        PageControl1->setCurrentWidget(TabSheet1);
    basligiGoster(m_fis->Baslik);
    if (chbDepo) {
        chbDepo->setChecked(iniDepoMevcut == QLatin1String("1"));
        cbDigerBarkod->setChecked(iniDiger == QLatin1String("1"));
        LblDepo->clear();
    }
    if (ChbSeriAdet)
        ChbSeriAdet->setChecked(Dm->SatisSeri == 1);
    if (EdtMiktar && m_ayar.miktarTusu)
        EdtMiktar->clear();
    m_giris->TamKdv = false;
    {
        // Emptying the table is a program write. The counter goes back to 0 below so that the
        // first line gets number 1.
        const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
        mtSatis->clear();
    }
    m_giris->SonSiraNo = 0;
    MiktarlariGuncelle();
    // the return starts with one empty line; left untouched it goes when posted
    if (m_ayar.miktarTusu && !m_gezinme)
        dbgTVSatis->insertRow();
    EdtBarkodNo->setFocus();
    numaraSekmesi();
    // While browsing, the check runs where `gezinmedeDepoKontrolu` asks for it, and its result is
    // what can stop the move. An empty code is not checked and passes.
    if ((!m_gezinme || m_ayar.gezinmedeDepoKontrolu) && !EdtDepoKod->text().trimmed().isEmpty())
        return EdtDepoKodExit();
    return true;
}

// Works from a slip on display (Gozat). degistirilemez answers with the reason for a refusal, or
// with an empty text; the invoice link is taken over in between, so the form has it after a
// refusal too.
void TFSatisFormu::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    const QString red = m_fis->degistirilemez();
    Link_FaturaSistemNo = m_fis->Baslik.LinkFaturaSistemNo;
    if (!red.isEmpty()) {
        talvo::Dialogs::showMessage(red);
        return;
    }
    // nothing is written here: the save gives the order quantities back and books them again
    durum(QStringLiteral("Degistir"));
    CbParaBirimi->setEnabled(true);
    satirlariSirala();
    if (PageControl1)
        PageControl1->setCurrentWidget(TabSheet1);
    EdtBarkodNo->setFocus();
}

// ---- moves and loading ---------------------------------------------------------------------------

void TFSatisFormu::Gezin(Yon yon)
{
    // No target means staying put, so at the end of the list the screen keeps its slip. When First
    // or Last finds that there are no slips at all, the screen is set to the state Bos.
    const std::optional<qint64> no = m_fis->gidilecek(yon, EdtHareketNo->text());
    if (!no) {
        if ((yon == Yon::Ilk || yon == Yon::Son) && m_fis->numaralar().isEmpty()) {
            durum(QStringLiteral("Bos"));
            MiktarlariGuncelle();
        }
        return;
    }
    bool acildi = false;
    {
        // The flag is up for the opening alone. It keeps yeniFisAc from starting the return's
        // empty first line and limits the warehouse check.
        const QScopedValueRollback gezinme(m_gezinme, true);
        acildi = yeniFisAc();
    }
    // stopped after midnight, by an unusable default account or (TFS) warehouse
    if (acildi)
        KayitOku(*no);
}

void TFSatisFormu::KayitOku(qint64 no)
{
    // The grid takes no input while its table is filled; the guard opens it again on every way
    // out, also when reading throws.
    dbgTVSatis->setEnabled(false);
    const auto geri = qScopeGuard([this] { dbgTVSatis->setEnabled(true); });
    SatisFisi::Okunan sonuc = SatisFisi::Okunan::Yok;
    int son = 0;
    {
        // The block ends before the result is looked at. Its guards undo themselves in reverse
        // order, so endUpdate still runs with `AutoEdit` up and the totals held back, and the
        // lines read from the database are not recalculated as if typed.
        const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
        const QScopedValueRollback toplam(m_toplamSessiz, true);
        mtSatis->beginUpdate();
        const auto bitir = qScopeGuard([this] { mtSatis->endUpdate(); });
        sonuc = m_fis->KayitOku(no, *mtSatis, son);
    }
    switch (sonuc) {
    case SatisFisi::Okunan::Yok:
        // A number that names no slip leaves the state as it was, so from Ekle the user goes on
        // with a new slip.
        EdtHareketNo->setText(QString::number(m_fis->Baslik.HareketNo));
        (m_ayar.yuklenemeyendeCariOdak ? EdtCariNo : EdtBarkodNo)->setFocus();
        numaraSekmesi();
        break;
    case SatisFisi::Okunan::Silinmis:
    case SatisFisi::Okunan::CariYok:
        // a slip that cannot be shown leaves an empty screen whose line entry works again
        durum(QStringLiteral("Bos"));
        break;
    case SatisFisi::Okunan::Tamam:
        // The order matters: durum runs Temizle over the form, so the header is written after it.
        // The counter takes the number the read reported, so that lines added later go on from
        // there.
        durum(QStringLiteral("Gozat"));
        basligiGoster(m_fis->Baslik);
        m_giris->SonSiraNo = son;
        m_giris->TamKdv = false;
        {
            const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
            satirlariSirala();
        }
        break;
    }
    MiktarlariGuncelle();
}

void TFSatisFormu::EdtHareketNoExit()
{
    // Leaving the box loads a slip in the state Ekle; a slip being changed or shown is not
    // replaced by it.
    if (glbDurum != Ekle || m_giris->AutoEdit || EdtHareketNo->text().trimmed().isEmpty())
        return;
    KayitOku(talvo::fmt::strToInt64(EdtHareketNo->text().trimmed()));
}

void TFSatisFormu::EdtHareketNoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    // `silindi` and `depokod` are selected inside and not shown outside. The inner select gives
    // them plain names, so the permission condition for `depokod` can be added without a table
    // prefix.
    const QString sql =
        QStringLiteral("Select HareketNo, Tarih, carino, unvan, adres, semt, iL, Aciklama From (Select b.hareketno HareketNo, "
                       "b.tarih Tarih, b.carino, c.unvan, c.adres, c.semt, c.il iL, b.aciklama Aciklama, b.depokod, b.silindi "
                       "From %1 b Left Join v_carihesaplar c On c.kartno = b.carino) x Where silindi = 0 and ")
            .arg(QLatin1String(m_fis->tur().basTablo))
        + Dm->KartYetkim(Dm->glbKullaniciAdi, QStringLiteral("DEPO"), QStringLiteral("depokod"))
        + QStringLiteral(" Order By HareketNo");
    if (!alanAra(EdtHareketNo, sql, QStringLiteral("HareketNo"), QStringLiteral("50,50,100,150,150,150,150,150")))
        return;
    if (PageControl1)
        PageControl1->setCurrentWidget(TabSheet1);
    EdtBarkodNo->setFocus();
    // The picked number comes back in `gvListeleReturn1`. The focus is moved before loading, since
    // KayitOku sets it itself when the slip is not found.
    KayitOku(talvo::fmt::strToInt64(Dm->gvListeleReturn1));
}

// ---- header fields --------------------------------------------------------------------------------

bool TFSatisFormu::EdtCariNoExit()
{
    // The result tells a caller whether the field may stand: an empty code is accepted, an unknown
    // one is reported and gives false.
    const QString cari = girilenKod(EdtCariNo);
    if (cari.isEmpty())
        return true;
    // an account outside the user's customer cards reads as unknown
    const QString unvan = m_fis->cariUnvani(cari);
    if (unvan.isEmpty()) {
        cariBulunamadi(EdtCariNo, EdtCariUnvan);
        return false;
    }
    EdtCariUnvan->setText(unvan);
    // A new slip follows the account's currency and its lines are relabelled with it; a slip being
    // changed keeps the currency it has.
    if (glbDurum == Ekle) {
        const QString pb = m_fis->cariParaBirimi(cari);
        if (!pb.isEmpty() && pb != CbParaBirimi->currentText()) {
            paraBirimiSec(pb);
            CbParaBirimiPropertiesCloseUp();
        }
    }
    return true;
}

void TFSatisFormu::EdtCariNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString sql = QStringLiteral("Select KartNo, Unvan, Yetkili, Adres, iL, Semt From v_carihesaplar Where KartNo Like 'M%' "
                                       "and Aktif = 1 and ")
                        + Dm->KartYetkim(Dm->glbKullaniciAdi, QStringLiteral("MUSTERI"), QStringLiteral("kartno"));
    if (ara(QStringLiteral("EdtCariNo"), sql, QStringLiteral("KartNo"), QLatin1String(m_ayar.cariGenislik), EdtCariNo->text())) {
        EdtCariNo->setText(Dm->gvListeleReturn1);
        // Setting the text alone does not check the code, so the exit rule is run by hand to fetch
        // the name and the currency.
        EdtCariNoExit();
    }
    if (m_ayar.yuklenemeyendeCariOdak)
        EdtCariNo->setFocus();
}

bool TFSatisFormu::EdtDepoKodExit()
{
    if (girilenKod(EdtDepoKod).isEmpty())
        return true;
    // kodGecersiz runs when the code fails the check, and its answer becomes the result that
    // yeniFisAc passes on.
    return m_fis->depoGecerli(EdtDepoKod->text()) || kodGecersiz(EdtDepoKod);
}

void TFSatisFormu::EdtDepoKodPropertiesButtonClick()
{
    alanAra(EdtDepoKod,
            QStringLiteral("Select DepoKod,Unvan From sss_kr_Depo Where flgAktif = 1 and ")
                + Dm->KartYetkim(Dm->glbKullaniciAdi, QStringLiteral("DEPO"), QStringLiteral("depokod")),
            QStringLiteral("DepoKod"), QStringLiteral("60,120"));
}

void TFSatisFormu::EdtMTPropertiesButtonClick()
{
    temsilciAra(EdtMT);
}

void TFSatisFormu::CbParaBirimiPropertiesCloseUp()
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || mtSatis->rowCount() == 0 || CbParaBirimi->currentIndex() < 0)
        return;
    // relabelled, not repriced
    m_giris->paraBirimiDegisti(CbParaBirimi->currentText());
    // The setting can raise the flag but not lower it: if `AutoEdit` is already up it stays up
    // while the lines are sorted.
    const QScopedValueRollback sessiz(m_giris->AutoEdit, m_ayar.paraBirimindeSessiz || m_giris->AutoEdit);
    mtSatis->sort(S("SiraNo"));
}

// ---- line entry ------------------------------------------------------------------------------------

void TFSatisFormu::YeniUrun(const QString& barkod)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Header first, then the reading: `m_giris` works with the warehouse, account and currency it
    // was given last.
    girisiEsitle();
    m_giris->YeniUrun(barkod);
    MiktarlariGuncelle();
}

void TFSatisFormu::EdtBarkodNoPropertiesChange()
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || !barkodOkunur(m_ayar.ekran, EdtBarkodNo->text().trimmed(), QString()))
        return;
    EdtMiktar->setText(QStringLiteral("1"));
    EdtMiktar->setFocus();
    // Selected so that typing replaces the 1: a 3 gives 3, not 13.
    EdtMiktar->selectAll();
}

// Serves the Down key in the quantity box: number and code are checked first, then the line in
// edit is closed and `m_giris` reads the code. When it returns false the two boxes keep their text
// for correction.
void TFSatisFormu::EdtMiktarKeyDown()
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || m_giris->AutoEdit)
        return;
    double miktar = 0;
    if (!talvo::fmt::tryStrToFloat(EdtMiktar->text().trimmed(), &miktar)) {
        talvo::Dialogs::showMessage(QStringLiteral("Miktar Geçerli Değil!"));
        EdtMiktar->setFocus();
        return;
    }
    if (!(miktar > 0))
        return;
    const QString kod = EdtBarkodNo->text().trimmed();
    if (kod.isEmpty())
        return;
    bekleyeniKaydet();
    girisiEsitle();
    if (!m_giris->iadeMiktarTusu(kod, miktar))
        return;
    satirlariSirala();
    MiktarlariGuncelle();
    EdtBarkodNo->clear();
    EdtMiktar->clear();
    EdtBarkodNo->setFocus();
}

bool TFSatisFormu::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtMiktar && e->type() == QEvent::KeyPress) {
        // The keypad bit is masked out before the comparison, so it does not keep Alt+Down from
        // being recognised. Returning true below uses up the key; other keys go on to the base
        // class.
        const auto* k = static_cast<QKeyEvent*>(e);
        // Alt+Down alone opens nothing and reads nothing
        if (k->key() == Qt::Key_Down && (k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) {
            talvo::guarded([this] { EdtMiktarKeyDown(); });
            return true;
        }
    }
    return TFBaseHareket::eventFilter(o, e);
}

// The picker behind the return's two code columns. `barkodOnce` changes the list's query and
// column widths, while the value taken is the barcode in both cases.
void TFSatisFormu::barkodSutunuAra(bool barkodOnce)
{
    // lines are taken only while the return is added or changed
    if (m_giris->AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const QString kolon = barkodOnce ? QStringLiteral("dbgTVSatisBarkodNo") : QStringLiteral("dbgTVSatisStokKod");
    if (!ara(kolon, m_fis->satilabilirStokSql(barkodOnce), QStringLiteral("Barkod"),
             barkodOnce ? QStringLiteral("20,50,100") : QStringLiteral("50,100,20"), QString()))
        return;
    int row = dbgTVSatis->currentRow();
    // Without a current line one is appended to the table itself, so its currency and number are
    // written here by hand, under `AutoEdit`.
    if (row < 0 || row >= mtSatis->rowCount()) {
        const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
        row = mtSatis->appendRow(QVariantList{});
        mtSatis->setValue(row, S("ParaBirimi"), CbParaBirimi->currentText());
        mtSatis->setValue(row, S("SiraNo"), ++m_giris->SonSiraNo);
    }
    girisiEsitle();
    {
        // Written with the flag up, otherwise the change handler would queue a reading of the same
        // code on top of the direct call below.
        const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
        mtSatis->setValue(row, S("BarkodNo"), Dm->gvListeleReturn1);
    }
    m_giris->iadeBarkodSutunu(row, Dm->gvListeleReturn1.trimmed());
    satirlariSirala();
    MiktarlariGuncelle();
}

void TFSatisFormu::EdtBarkodNoKeyPress()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString kod = EdtBarkodNo->text().trimmed();
    if (!barkodOkunur(m_ayar.ekran, kod, Dm->glbBarkodTipi))
        return;   // the text stays in the box
    // Shows the stock for the code; when there is no answer the label keeps its last text.
    if (chbDepo && chbDepo->isChecked()) {
        if (const std::optional<QString> etiket = m_giris->depoMevcutEtiketi(kod))
            LblDepo->setText(*etiket);
    }
    bekleyeniKaydet();
    // Emptied before the reading, so the box is ready for the next code even if YeniUrun throws.
    EdtBarkodNo->clear();
    YeniUrun(kod);
    EdtBarkodNo->setFocus();
}

void TFSatisFormu::EdtBarkodNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(QStringLiteral("EdtBarkodNo"), m_fis->satilabilirStokSql(), QStringLiteral("Barkod"), QStringLiteral("50,100,20"),
             m_ayar.sekmeli ? EdtBarkodNo->text() : QString()))
        return;
    if (m_ayar.sekmeli) {
        // into the barcode box, where Enter reads it
        EdtBarkodNo->setText(Dm->gvListeleReturn1);
        EdtBarkodNo->setFocus();
        return;
    }
    bekleyeniKaydet();
    YeniUrun(Dm->gvListeleReturn1);
}

void TFSatisFormu::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (pmUrunEkle) {
        pmUrunEkle->popup(QCursor::pos());
        return;
    }
    if (CbParaBirimi->currentIndex() < 0)
        CbParaBirimi->setCurrentIndex(0);
    girisiEsitle();
    TFUrunEkle dlg(this);
    dlg.Tip = QStringLiteral("Satis");
    dlg.Pb = CbParaBirimi->currentText();
    // `chbDepo` and `ChbSeriAdet` are used without a test, so a screen that has no `pmUrunEkle`
    // must have both check boxes.
    dlg.Depo = chbDepo->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    dlg.Seri = ChbSeriAdet->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    dlg.Alici = m_giris.get();
    dlg.exec();
    MiktarlariGuncelle();
}

void TFSatisFormu::seciciAc(bool depoMevcudu)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    girisiEsitle();
    mtSatis->sort(S("SiraNo"));
    // the picker writes into this slip while it is open
    const QString alici = QLatin1String(m_ayar.alici);
    // The picker finds its target by name: the receiver is registered under `alici`, and `gHT`
    // hands over the same name. The guard right after it takes the registration back on every way
    // out, so the name does not go on pointing at this form once the picker is closed.
    talvo::stokSatirAlicisiEkle(alici, [this] { return static_cast<talvo::StokSatirAlicisi*>(m_giris.get()); }, true);
    const auto birak = qScopeGuard([alici] { talvo::stokSatirAlicisiKaldir(alici, true); });
    StokSecimi secim;
    secim.gHT = alici;
    secim.depoKod = EdtDepoKod->text();
    secim.cariNo = EdtCariNo->text();
    secim.depoMevcudu = depoMevcudu;
    stokSecimiAc(this, secim);
    MiktarlariGuncelle();
}

void TFSatisFormu::StokKartndan1Click()
{
    seciciAc(false);
}

void TFSatisFormu::DepoMevcutundan1Click()
{
    seciciAc(true);
}

void TFSatisFormu::ResmiGster1Click()
{
    const int row = dbgTVSatis->currentRow();
    // Showing a picture changes nothing, so a slip on display will do; the state Bos has no slip
    // to show one for.
    if (glbDurum == Bos || row < 0)
        return;
    urunResmiGoster(mtSatis->value(row, S("ModelKod")).toString(), this);
}

void TFSatisFormu::cxButton1Click()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The line in edit is closed and the header passed on first, so that the price list finds the
    // finished lines and the current header values.
    bekleyeniKaydet();
    girisiEsitle();
    FiyatListesiGecisi(*Dm, giris(), fis().Baslik).FytList(SecilenListeNo, this);
    MiktarlariGuncelle();
}

void TFSatisFormu::TopluFiyatGirisiClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // tfgAc gets the slip through a SatisBelgesi that lives for this call, so the window must be
    // finished with it when tfgAc returns.
    SatisBelgesi belge(giris());
    tfgAc(*Dm, belge, QLatin1String(m_ayar.tfgTipi), this);
    MiktarlariGuncelle();
}

void TFSatisFormu::BtnEskiFiyatClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const int row = dbgTVSatis->currentRow();
    if (row < 0)
        return;
    if (satirEskiFiyat(*Dm, giris(), row, this))
        MiktarlariGuncelle();
}

// ---- the two screens ---------------------------------------------------------------------------------

TFSatis::TFSatis(QWidget* parent) : TFSatisFormu(SatisEkrani::Satis, parent) {}

TFS::TFS(QWidget* parent) : TFSatisFormu(SatisEkrani::S, parent) {}

TFSatisIade::TFSatisIade(QWidget* parent) : TFSatisFormu(SatisEkrani::Iade, parent) {}

// Has to run before a screen is opened by name. The names are the same as the class names in
// `kAyarlar`, so a further screen needs an entry in both places and a value in the enum.
void satisEkranlariniKaydet()
{
    talvo::Screens::add<TFSatis>(QStringLiteral("kaspo::TFSatis"));
    talvo::Screens::add<TFS>(QStringLiteral("kaspo::TFS"));
    talvo::Screens::add<TFSatisIade>(QStringLiteral("kaspo::TFSatisIade"));
}

} // namespace kaspo
