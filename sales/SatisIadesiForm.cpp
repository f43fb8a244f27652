// TFrmSatisIadesi: the controls under their names, the line table, the grid and the wiring.
#include "sales/SatisIadesi.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "sales/TusOlaylari.h"
#include "shell/AdliDenetim.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

namespace {

// The parent owns the button; the object name set by adli is the name of the member it is stored
// in.
QToolButton* dugme(QWidget* p, const char* ad, const QString& metin)
{
    auto* b = adli(new QToolButton(p), ad);
    b->setText(metin);
    return b;
}

} // namespace

// Builds in a fixed order: header, buttons, table fields, grid columns, menus and last the wiring.
// The handlers use these pointers without a null test, so each control must exist before a signal
// can reach it.
TFrmSatisIadesi::TFrmSatisIadesi(QWidget* parent)
    : ServisliSatisFormu(parent, {QStringLiteral("FrmSatisIadesi"), QStringLiteral("SATIS IADESI"),
                                  QStringLiteral("SatisIadesi"), QStringLiteral("Satış İade"), kSatisIadeFormNo})
{
    // One list serves the header combo and the line columns, so both offer the same currencies.
    const QStringList pbler = paraBirimiListesi();
    QWidget* w = cxGroupBox2;
    auto* govde = new QVBoxLayout(w);

    // ---- header ----
    auto* g = new QGridLayout;
    govde->addLayout(g);
    const auto edit = [w](const char* ad) { return adli(new QLineEdit(w), ad); };
    Edthareketno = edit("Edthareketno");
    setTag(Edthareketno, 1);
    EdtcariNo = edit("EdtcariNo");
    EdtcariUnvan = edit("EdtcariUnvan");
    EdtcariUnvan->setReadOnly(true);
    setTag(EdtcariUnvan, 1);
    EdtcariUnvan->setStyleSheet(QStringLiteral("color: red"));
    EdtDepoNo = edit("EdtDepoNo");
    EdtMt = edit("EdtMt");
    EdtAciklama = edit("EdtAciklama");
    DTarih = edit("DTarih");
    // Qt's mask character 9 demands a digit and _ marks a blank. An empty date therefore reads as
    // ".." and not as an empty text, which matters to code that tests the field; the time below
    // gives "::".
    DTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    DSaat = edit("DSaat");
    DSaat->setInputMask(QStringLiteral("99:99:99;_"));
    EdtIrsaliyeNo = edit("EdtIrsaliyeNo");
    chb_ParaBirimi = adli(new QComboBox(w), "chb_ParaBirimi");
    chb_ParaBirimi->addItems(pbler);
    LbCari = adli(new QLabel(w), "LbCari");
    LbCari->setToolTip(QStringLiteral("Cari"));
    ChbMail = adli(new QCheckBox(QStringLiteral("Mail Gönder"), w), "ChbMail");
    cbMail = adli(new QComboBox(w), "cbMail");
    // The order fixes the index: 0 is Pdf, 1 is Excel. The combo starts disabled because ChbMail
    // starts unticked.
    cbMail->addItems({QStringLiteral("Pdf"), QStringLiteral("Excel")});
    cbMail->setEnabled(false);
    setTag(cbMail, 2);
    BtnAlisIadeAktar = dugme(w, "BtnAlisIadeAktar", QStringLiteral("Satın Alma İade Aktar"));
    CbFoyKalemleri = adli(new QComboBox(w), "CbFoyKalemleri");
    // FormShow restores this choice by its index, so changing the order would change the meaning
    // of the values already stored.
    CbFoyKalemleri->addItems({QStringLiteral("MODELKODA GÖRE"), QStringLiteral("STOKKODA GÖRE")});
    CbFoyKalemleri->setToolTip(QStringLiteral("FÖY KALEMLERİ"));
    setTag(CbFoyKalemleri, 2);
    // Hidden, but still in use: FormShow and modGec read and write its index.
    CbFoyKalemleri->hide();
    cxLabel3 = adli(new QLabel(QStringLiteral("  DepoKod"), w), "cxLabel3");
    // Labels are decoded as UTF-8 because some hold Turkish letters, such as "İrs.No"; Latin-1
    // would garble them.
    const auto etiket = [w](const char* metin) { return new QLabel(QStringLiteral("  ") + QString::fromUtf8(metin), w); };
    g->addWidget(etiket("HareketNo"), 0, 0);
    g->addWidget(Edthareketno, 0, 1);
    g->addWidget(etiket("PB"), 0, 2);
    g->addWidget(chb_ParaBirimi, 0, 3);
    g->addWidget(etiket("Tarih"), 0, 4);
    g->addWidget(DTarih, 0, 5);
    g->addWidget(DSaat, 0, 6);
    g->addWidget(etiket("İrs.No"), 0, 7);
    g->addWidget(EdtIrsaliyeNo, 0, 8);
    g->addWidget(etiket("CariNo"), 1, 0);
    g->addWidget(EdtcariNo, 1, 1);
    // The last four numbers are row, column, row span and column span: row 1, columns 2 to 5,
    // which leaves column 6 to the invoiced picture.
    g->addWidget(EdtcariUnvan, 1, 2, 1, 4);
    g->addWidget(LbCari, 1, 6);
    g->addWidget(ChbMail, 1, 7);
    g->addWidget(cbMail, 1, 8);
    g->addWidget(cxLabel3, 2, 0);
    g->addWidget(EdtDepoNo, 2, 1);
    g->addWidget(etiket("Müşteri Temsilcileri"), 2, 2);
    g->addWidget(EdtMt, 2, 3, 1, 3);
    g->addWidget(BtnAlisIadeAktar, 2, 7, 1, 2);
    g->addWidget(etiket("Açıklama"), 3, 0);
    g->addWidget(EdtAciklama, 3, 1, 1, 5);
    g->addWidget(CbFoyKalemleri, 3, 7, 1, 2);

    // ---- buttons over the lines ----
    auto* ust = new QHBoxLayout;
    govde->addLayout(ust);
    BtnUrunEkle = dugme(w, "BtnUrunEkle", QStringLiteral("Ürün Ekle"));
    pmUrunEkle = adli(new QMenu(BtnUrunEkle), "pmUrunEkle");
    connectGuarded(adli(pmUrunEkle->addAction(QStringLiteral("Stok Kartından")), "StokKartndan1"), &QAction::triggered,
                   this, [this] { StokKartndan1Click(); });
    connectGuarded(adli(pmUrunEkle->addAction(QStringLiteral("Depo Mevcudundan")), "DepoMevcudundan1"),
                   &QAction::triggered, this, [this] { DepoMevcudundan1Click(); });
    BtnUrunEkle->setMenu(pmUrunEkle);
    // With this mode a click on the button itself still runs BtnUrunEkleClick, and only the arrow
    // opens the menu.
    BtnUrunEkle->setPopupMode(QToolButton::MenuButtonPopup);
    BtnFiyatListesi = dugme(w, "BtnFiyatListesi", QStringLiteral("Fiyat Listesi"));
    BtnTFG = dugme(w, "BtnTFG", QStringLiteral("TFG"));
    BtnFatura = dugme(w, "BtnFatura", QStringLiteral("Fatura"));
    BtnIrsaliye = dugme(w, "BtnIrsaliye", QStringLiteral("İrsaliye"));
    // The order in this list is the order on screen; the stretch after it keeps the buttons to the
    // left.
    for (QToolButton* b : {BtnUrunEkle, BtnFiyatListesi, BtnTFG, BtnFatura, BtnIrsaliye})
        ust->addWidget(b);
    ust->addStretch();

    // ---- lines ----
    mtSatis->setObjectName(QStringLiteral("mtSatis"));
    using T = QMetaType;
    // The first entry is spelled out as std::tuple because the type of the whole list is deduced
    // from it; the others only have to convert. The names are the keys the form uses in value()
    // and setValue(), so a renamed field must be changed there and in the columns below.
    for (auto [ad, tip, bicim] : {std::tuple{"BarkodNo", T::QString, ""},
                                  {"Miktar", T::Double, "###,##0.00"},
                                  {"ModelKod", T::QString, ""},
                                  {"StokKod", T::QString, ""},
                                  {"Unvan", T::QString, ""},
                                  {"ListeFiyat", T::Double, "###,##0.00"},
                                  {"Iskonto", T::Double, "###,##0.00"},
                                  {"IskTutar", T::Double, "###,##0.00"},
                                  {"BirimFiyat", T::Double, "###,##0.00"},
                                  {"BCode", T::Double, "###,##0.00"},
                                  {"Tutar", T::Double, "###,##0.00"},
                                  {"KdvTutar", T::Double, "###,##0.00"},
                                  {"TopTutar", T::Double, "###,##0.00"},
                                  {"SiraNo", T::Int, ""},
                                  {"SiparisNo", T::LongLong, ""},
                                  {"PartiNo", T::QString, ""},
                                  {"ParaBirimi", T::QString, ""},
                                  {"KdvOran", T::Double, "###,##0"},
                                  {"Resim", T::QString, ""},
                                  {"OncekiBarkod", T::QString, ""}})
        mtSatis->addField(QLatin1String(ad), QMetaType(tip), QLatin1String(bicim));

    dbgTVSatis = new GridView(w, QStringLiteral("dbgTVSatis"));
    // Takes the column's own name first and the table field second, so two columns can show the
    // same field.
    const auto kolon = [this](const char* ad, const char* alan, const QString& baslik, int en) {
        return dbgTVSatis->addColumn(QLatin1String(ad), QLatin1String(alan), baslik, en);
    };
    kolon("dbgTVSatisSiraNo", "SiraNo", QStringLiteral("No"), 40)->setReadOnly(true);
    // The lookup passes on the text of the cell, which the picker receives as its argument.
    kolon("dbgTVSatisModelKod", "ModelKod", QStringLiteral("ModelKod"), 100)
        ->setLookup([this](const QString& t) { dbgTVSatisModelKodPropertiesButtonClick(t); });
    // Order number and batch are hidden, but their fields stay in the table and keep their values.
    kolon("dbgTVSatisSiparisNo", "SiparisNo", QStringLiteral("Sip.No"), 60)->setVisible(false);
    kolon("dbgTVSatisPartiNo", "PartiNo", QStringLiteral("PartiNo"), 70)->setVisible(false);
    // Adds the shared code and quantity columns at this place in the column order and returns the
    // quantity column, which is needed for the footer sum.
    GridColumn* miktar = kodVeMiktarKolonlari(pbler);
    kolon("dbgTVSatisListeFiyat", "ListeFiyat", QStringLiteral("ListeFiyat"), 70);
    // Rate and discount amount cannot be typed; they come from "İskonto Yap" or from a price list.
    kolon("dbgTVSatisIskonto", "Iskonto", QStringLiteral("Iskonto"), 50)->setReadOnly(true);
    kolon("dbgTVSatisIskTutar", "IskTutar", QStringLiteral("IskTutar"), 70)->setReadOnly(true);
    // Shown as "BF" and open to typing; it is also the field EskiFiyatlar1Click writes a chosen
    // earlier price to.
    kolon("dbgTVSatisBCode", "BCode", QStringLiteral("BF"), 70);
    kolon("dbgTVSatisBirimFiyat", "BirimFiyat", QStringLiteral("BirimFiyat"), 70)->setVisible(false);
    // Unlike the tax and the total, which are read-only, the amount can be typed.
    GridColumn* tutar = kolon("dbgTVSatisTutar", "Tutar", QStringLiteral("Tutar"), 80);
    kolon("dbgTVSatisKdvOran", "KdvOran", QStringLiteral("KdvOran"), 50);
    GridColumn* kdv = kolon("dbgTVSatisKdvTutar", "KdvTutar", QStringLiteral("KdvTutar"), 70);
    kdv->setReadOnly(true);
    GridColumn* top = kolon("dbgTVSatisTopTutar", "TopTutar", QStringLiteral("TopTutar"), 80);
    top->setReadOnly(true);
    // Two columns on one field: this one for the picture, the hidden one for its path.
    kolon("dbgTVSatisResim", "Resim", QStringLiteral("Resim"), 60)->setReadOnly(true);
    kolon("dbgTVSatisResimYolu", "Resim", QStringLiteral("Resim Yolu"), 60)->setVisible(false);
    // Only quantities and amounts get a footer sum; adding up unit prices or rates would mean
    // nothing.
    for (GridColumn* c : {miktar, tutar, kdv, top})
        c->setFooterSum(true);
    dbgTVSatis->setTable(mtSatis);
    // Given as a callback, so the defaults are worked out for each new line and not once while the
    // form is built.
    dbgTVSatis->setNewRowDefaults([this] { return yeniSatir(); });
    // The grid posts its lines through the same check that BtnFiyatListesiClick runs on each line
    // it prices, so both ways keep the same rules.
    dbgTVSatis->setRowPoster([this](int row) { return satirOnayla(row); });
    // The stretch factor gives the grid the spare height of the window.
    govde->addWidget(dbgTVSatis, 1);

    pmGrid = adli(new QMenu(dbgTVSatis), "pmGrid");
    connectGuarded(adli(pmGrid->addAction(QStringLiteral("Eski Fiyatlar")), "EskiFiyatlar1"), &QAction::triggered, this,
                   [this] { EskiFiyatlar1Click(); });
    // The same discount for two ranges: the current line or all lines.
    QMenu* isk = adli(pmGrid->addMenu(QStringLiteral("İskonto Yap")), "IskontoYap1");
    connectGuarded(adli(isk->addAction(QStringLiteral("Seçili Ürün")), "SeciliUrun1"), &QAction::triggered, this,
                   [this] { SeciliUrun1Click(); });
    connectGuarded(adli(isk->addAction(QStringLiteral("Tüm Ürünler")), "TumUrunler1"), &QAction::triggered, this,
                   [this] { TumUrunler1Click(); });
    pmResim = adli(new QMenu(dbgTVSatis), "pmResim");
    connectGuarded(adli(pmResim->addAction(QStringLiteral("Ürün Resmi")), "UrunResmi1"), &QAction::triggered, this,
                   [this] { UrunResmi1Click(); });

    // ---- wiring ----
    ortakDugmeleriBagla();
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    // editingFinished comes on Enter and on loss of focus, and the filter below handles Enter as
    // well. Once a return is loaded the form has left add mode, so a second call returns at once.
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    Edthareketno->installEventFilter(new EnterFiltresi(this, [this] {
        if (!Edthareketno->text().trimmed().isEmpty())
            EdthareketnoExit();
    }));
    EdtcariNo->installEventFilter(new EnterFiltresi(this, [this] { EdtcariNoExit(); }));
    aramaDugmesiEkle(Edthareketno, "EdthareketnoButton", [this] { EdthareketnoPropertiesButtonClick(); });
    // toggled and not clicked, so the format combo also follows when code changes the tick, for
    // instance while the form is being cleared.
    connectGuarded(ChbMail, &QCheckBox::toggled, this, [this] { chbMailClick(); });
    connectGuarded(BtnAlisIadeAktar, &QToolButton::clicked, this, [this] { BtnAlisIadeAktarClick(); });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(BtnFiyatListesi, &QToolButton::clicked, this, [this] { BtnFiyatListesiClick(); });
    connectGuarded(BtnTFG, &QToolButton::clicked, this, [this] { BtnTFGClick(); });
    connectGuarded(BtnFatura, &QToolButton::clicked, this, [this] { BtnFaturaClick(); });
    connectGuarded(BtnIrsaliye, &QToolButton::clicked, this, [this] { BtnIrsaliyeClick(); });
    // The row is not needed, as the menu opens at the mouse pointer. In the empty mode there is no
    // line to show a picture for, so nothing opens.
    connectGuarded(dbgTVSatis, &GridView::rowDoubleClicked, this, [this](int) {
        if (TFBaseHareket::glbDurum != Bos)
            pmResim->popup(QCursor::pos());
    });
    // Values written by code also arrive here, which is why methods such as
    // chb_ParaBirimiPropertiesCloseUp raise AutoEdit around their writes.
    connectGuarded(mtSatis, &MemTable::valueChanged, this, [this](int row, int field) { alanDegisti(row, field); });
    setCariResmi(false);
}

TFrmSatisIadesi::~TFrmSatisIadesi()
{
    // Detaches the grid first, because both objects are destroyed after this body and the grid
    // must not reach a table that is already gone.
    dbgTVSatis->setTable(nullptr);
    // Clears the entry only if it still points to this form; a form registered later keeps its
    // own.
    if (Screens::instance(QStringLiteral("TFrmSatisIadesi")) == this)
        Screens::setInstance(QStringLiteral("TFrmSatisIadesi"), nullptr);
}

} // namespace talvo
