/*
 * Builds the stock value screen and the workbook made from its list. The constructor lays out the
 * filter panel and a read-only grid over the member table mt; FormShow then fills the choice
 * lists. "Göster" gathers the panel into a StokDegerSecimi, adds today's rates and has
 * StokDegerService fill mt, the average unit cost and the record of missing rates. Printing and
 * the workbook start from the rows already in mt, so the list has to be made first.
 */
#include "reports/stock/OzelStokDegerEkrani.h"

#include "accounts/SutunSecici.h"
#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/report/Report.h"
#include "platform/report/XlsxKitap.h"
#include "reports/RaporDugmeleri.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/OzellikListeleri.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Three separate keys: kSinif for the screen's entry in Screens, kForm for the object name, the
// search key and the column choice, kIzgara for the grid layout. Changing one cuts the tie to
// whatever is kept under it.
const QString kSinif = QStringLiteral("TFOzelStokDegerEkrani");
const QString kForm = QStringLiteral("FOzelStokDegerEkrani");
const QString kIzgara = QStringLiteral("OzelStokDegerEkrani");

// One grid column. tutar marks a number column, which gets two decimals and a width of 90 instead
// of 110.
struct Kolon {
    const char* ad;
    const char* alan;
    const char* baslik;   // empty: the field's name
    bool tutar;
};
// The order here is the column order of the grid. The constructor looks some of these object names
// up again for footers and group averages, so a name changed here has to change there too.
const Kolon kKolonlar[] = {
    {"dbgTVCinsKod", "CinsKod", "", false},         {"dbgTVDepoKod", "DepoKod", "", false},
    {"dbgTVModelKod", "ModelKod", "", false},       {"dbgTVModelUnvan", "ModelUnvan", "Unvan", false},
    {"dbgTVStokKod", "StokKod", "", false},         {"dbgTVStokunvan", "Stokunvan", "Unvan", false},
    {"dbgTVOK1", "OK1", "Ok1", false},              {"dbgTVKalanMiktar", "KalanMiktar", "Miktar", true},
    {"dbgTVOK2", "OK2", "Ok2", false},              {"dbgTVKalanBF", "KalanBF", "Maliyet", true},
    {"dbgTVKalanMaliyet", "KalanMaliyet", "Tutar", true}, {"dbgTVSatisBF", "SatisBF", "", true},
    {"dbgTVSatisCiro", "SatisCiro", "", true},      {"dbgTVKarTutar", "KarTutar", "", true},
    {"dbgTVOK3", "OK3", "Ok3", false},              {"dbgTVOK4", "OK4", "Ok4", false},
    {"dbgTVOK5", "OK5", "Ok5", false},              {"dbgTVOlcuBirimi", "OlcuBirimi", "Ölçü", false},
    {"dbgTVTema", "Tema", "", false},               {"dbgTVSezon", "Sezon", "", false},
    {"dbgTVKategori", "Kategori", "", false},
};

} // namespace

TFOzelStokDegerEkrani::TFOzelStokDegerEkrani(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Stok Değer Ekranı"));
    Tag = 155300;
    resize(1100, 680);
    // The fields come first, so the grid and its columns are bound to a table that already has
    // them.
    StokDegerService::alanlar(mt);

    // The base dialog's buttons take other roles here: BtnYazdir makes the list and BtnDuzenle
    // prints it, whatever their names say.
    BtnYazdir->setText(QStringLiteral("Göster"));
    BtnDuzenle->setText(QStringLiteral("Yazdır"));
    BtnExcel = new QPushButton(QStringLiteral("Excel"), cxGroupBox3);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    // The cast is unchecked and holds only while the base dialog gives cxGroupBox3 a QHBoxLayout.
    // "Excel" goes right after BtnDuzenle: with that button at index 1 it lands at 2.
    auto* ust = static_cast<QHBoxLayout*>(cxGroupBox3->layout());
    ust->insertWidget(ust->indexOf(BtnDuzenle) + 1, BtnExcel);
    BtnCikis->hide();

    auto* govde = new QVBoxLayout(cxGroupBox2);
    auto* panel = new QWidget(cxGroupBox2);
    panel->setObjectName(QStringLiteral("Panel"));
    auto* f = new QGridLayout(panel);
    govde->addWidget(panel);
    const auto etiket = [&](const char* ad, const QString& metin, int satir, int sutun) {
        auto* l = new QLabel(metin, panel);
        l->setObjectName(QLatin1String(ad));
        f->addWidget(l, satir, sutun);
        return l;
    };
    etiket("lbDepoNo", QStringLiteral("DepoKod"), 0, 0);
    EdtDepoNo = adliEdit(panel, "EdtDepoNo");
    // The user can change the text only through the search button, not by typing.
    EdtDepoNo->setReadOnly(true);
    f->addWidget(EdtDepoNo, 0, 1);
    connectGuarded(aramaDugmesi(EdtDepoNo, "EdtDepoNoButton"), &QAction::triggered, this,
                   [this] { EdtDepoNoPropertiesButtonClick(); });
    // secim() goes by the index: entry 1 means valuing at the purchase price, so the order of the
    // two entries must stay.
    chb_secenek = adliSecim(panel, "chb_secenek", {QStringLiteral("Stok Maliyetine Göre"), QStringLiteral("Alis Fiyatina Göre")});
    f->addWidget(chb_secenek, 1, 1);
    // Here the text itself goes into the selection as the currency, so these entries are values as
    // well as captions.
    cb_DokumPB = adliSecim(panel, "cb_DokumPB", {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
    f->addWidget(cb_DokumPB, 2, 1);
    ChbModelBazli = new QCheckBox(QStringLiteral("Model Bazlı"), panel);
    ChbModelBazli->setObjectName(QStringLiteral("ChbModelBazli"));
    f->addWidget(ChbModelBazli, 3, 1);
    for (int i = 0; i < 5; ++i) {
        chbOk[i] = new QCheckBox(QStringLiteral("Özel Kod %1").arg(i + 1), panel);
        chbOk[i]->setObjectName(QStringLiteral("chbOk%1").arg(i + 1));
        CbOk[i] = new CheckCombo(panel);
        CbOk[i]->setObjectName(QStringLiteral("CbOk%1").arg(i + 1));
        // The boxes start unticked, so the combos start disabled; chbOk1Click keeps the two in
        // step afterwards.
        CbOk[i]->setEnabled(false);
        f->addWidget(chbOk[i], i, 2);
        f->addWidget(CbOk[i], i, 3);
        connectGuarded(chbOk[i], &QCheckBox::toggled, this, [this] { chbOk1Click(); });
    }
    etiket("lbOrtMaliyet", QStringLiteral("Ortalama Maliyet"), 0, 4);
    EdtOrtMaliyet = adliEdit(panel, "EdtOrtMaliyet");
    EdtOrtMaliyet->setReadOnly(true);
    QFont kalin = EdtOrtMaliyet->font();
    kalin.setBold(true);
    EdtOrtMaliyet->setFont(kalin);
    f->addWidget(EdtOrtMaliyet, 0, 5);
    etiket("lbGorunen", QStringLiteral("Görünen Alanlar"), 1, 4);
    cbGorunen = adliSecim(panel, "cbGorunen", {});
    f->addWidget(cbGorunen, 1, 5);
    etiket("lbGorunmeyen", QStringLiteral("Görünmeyen Alanlar"), 2, 4);
    cbGorunmeyen = adliSecim(panel, "cbGorunmeyen", {});
    f->addWidget(cbGorunmeyen, 2, 5);
    auto* dugmeler = new QHBoxLayout;
    cxButton1 = new QPushButton(QStringLiteral(">>>"), panel);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("<<<"), panel);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    dugmeler->addWidget(cxButton1);
    dugmeler->addWidget(cxButton2);
    f->addLayout(dugmeler, 3, 5);
    f->setColumnStretch(6, 1);

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    for (const Kolon& k : kKolonlar) {
        // Titles go through fromUtf8 because some hold Turkish letters, such as "Ölçü"; read as
        // Latin-1, each such letter would show as two wrong characters. An empty title falls back
        // to the field's name, which is plain ASCII.
        const QString baslik = *k.baslik ? QString::fromUtf8(k.baslik) : QLatin1String(k.alan);
        GridColumn* c = dbgTV->addColumn(QLatin1String(k.ad), QLatin1String(k.alan), baslik, k.tutar ? 90 : 110);
        c->setReadOnly(true);
        if (k.tutar)
            c->setDisplayFormat(bicim::kIkiHane);
    }
    // Quantities and totals can be added over the rows; unit prices such as KalanBF and SatisBF
    // cannot, so they get no sum.
    for (const char* ad : {"dbgTVKalanMiktar", "dbgTVKalanMaliyet", "dbgTVSatisCiro"})
        dbgTV->columnByName(QLatin1String(ad))->setFooterSum(true);
    // a group's row: the average unit cost of its rows under "Maliyet"
    dbgTV->columnByName(QStringLiteral("dbgTVKalanBF"))->setGroupAverageField(QStringLiteral("OrtMal"));
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    govde->addWidget(dbgTV, 1);

    lbKurEksik = kurEksikEtiketi(dxStatusBar1, 2);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    izgaraDuzeni(dbgTV, kIzgara);
}

// mt is a member and dies before the base class deletes the child widgets, so the grid must let go
// of the table here or it would outlive the rows it points to.
TFOzelStokDegerEkrani::~TFOzelStokDegerEkrani()
{
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

// Uses Dm without a test, so the data module must exist before the screen is shown. The closing
// chbOk1Click sets the combos by their boxes again once their lists are filled.
void TFOzelStokDegerEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    izgaraDuzenleriniOku();
    sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, kForm);
    ozellikListeleriniDoldur(*Dm, CbOk, nullptr, nullptr, nullptr);
    chbOk1Click();
}

// Sets all five pairs on each call, so every box can share this handler and it does not matter
// which one changed.
void TFOzelStokDegerEkrani::chbOk1Click()
{
    for (int i = 0; i < 5; ++i)
        CbOk[i]->setEnabled(chbOk[i]->isChecked());
}

// The search is kept under "FOzelStokDegerEkrani.EdtDepoNo". Its statement ends in "and ", so
// Dm->DepoYetkim must hold a complete condition; an empty one would break the SQL. The choice
// comes back in the shared field gvListeleReturn1 and is read at once, before another search can
// overwrite it. Without a choice the old code stays.
void TFOzelStokDegerEkrani::EdtDepoNoPropertiesButtonClick()
{
    const QString anahtar = objectName() + u'.' + EdtDepoNo->objectName();
    if (arabulKayitli(*Dm, anahtar,
                      QStringLiteral("Select DepoKod From sss_kr_Depo Where flgAktif = 1 and ") + Dm->DepoYetkim,
                      QStringLiteral("DepoKod"), QStringLiteral("100"), EdtDepoNo->text()))
        EdtDepoNo->setText(Dm->gvListeleReturn1);
    EdtDepoNo->setFocus();
}

// Turns the panel into the service's input without touching the database; the exchange rates are
// left for BtnYazdirClick to add.
StokDegerSecimi TFOzelStokDegerEkrani::secim() const
{
    StokDegerSecimi s;
    s.depoKod = EdtDepoNo->text();
    s.alisFiyatina = chb_secenek->currentIndex() == 1;
    s.pb = cb_DokumPB->currentText();
    s.modelBazli = ChbModelBazli->isChecked();
    // Only a ticked box sets its entry, with both the ticked codes and their display text. An
    // unticked box leaves the entry as it was constructed, even if its disabled combo still has
    // ticks.
    for (int i = 0; i < 5; ++i)
        if (chbOk[i]->isChecked())
            s.ok[size_t(i)] = StokMizanListesi{CbOk[i]->checkedCodes(), CbOk[i]->displayText()};
    // The price preferences are read on every call, so a changed preference counts from the next
    // "Göster" on.
    const UserPrefs& p = userPrefs();
    s.satinAlmaFiyat = p.SatinAlmaFiyat;
    s.satinAlmaFiyatListe = p.SatinAlmaFiyatListe;
    s.satisFiyat = p.SatisFiyat;
    s.satisFiyatListe = p.SatisFiyatListe;
    return s;
}

void TFOzelStokDegerEkrani::BtnYazdirClick()
{
    StokDegerSecimi s = secim();
    s.kurlar = StokDegerService::bugununKurlari(*Dm);
    // The record of missing rates and both result fields are emptied before the run, so nothing
    // from an earlier list is added to or left standing if this one fails or is cancelled.
    kurEksigi.sifirla();
    lbKurEksik->clear();
    EdtOrtMaliyet->clear();
    double ortalama = 0;
    bool tamam = false;
    {
        // The inner block ends the progress object before the results are shown. Its answer to
        // each row count goes back to topla, which is how a cancel reaches the calculation.
        IslemIlerleme ilerleme(QStringLiteral("Stok değerleri hesaplanıyor..."), this);
        tamam = StokDegerService(*Dm).topla(s, mt, ortalama, kurEksigi, [&ilerleme](int satir) { return ilerleme(satir, 0); });
        ilerleme.kapat();
    }
    // Set before the test for a cancel, so the note on missing rates shows for a cancelled run
    // too.
    lbKurEksik->setText(kurEksigi.metin());
    if (!tamam) {
        mt.clear();   // cancelled: nothing shows
        return;
    }
    EdtOrtMaliyet->setText(fmt::formatFloat(bicim::kIkiHane, ortalama));
}

void TFOzelStokDegerEkrani::BtnDuzenleClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

void TFOzelStokDegerEkrani::BtnExcelClick()
{
    const report::XlsxKitap k = stokDegerKitabi(mt, ChbModelBazli->isChecked());
    // The file name is joined on directly, so VeriYolu must end with a separator. The workbook is
    // written first and only then opened.
    const QString yol = report::xlsxPath(Dm->VeriYolu + QStringLiteral("StokDeger.xlsx"));
    kitabiYerineYaz(k, yol);
    TFOnizleme::dosyaAcici()(yol);
}

// This handler and cxButton2Click differ only in the direction flag: false for ">>>", true for
// "<<<".
void TFOzelStokDegerEkrani::cxButton1Click()
{
    sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, kForm, false, QStringLiteral("Kayıt Tamamlanamadı!"));
}

void TFOzelStokDegerEkrani::cxButton2Click()
{
    sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, kForm, true, QStringLiteral("Kayıt Tamamlanamadı!"));
}

// Row and column numbers count from 0 here, so row 2 is the sheet's third row and the data starts
// at index 3. An empty mt still gives the headers and a total row of zeros.
report::XlsxKitap stokDegerKitabi(const MemTable& mt, bool modelBazli)
{
    report::XlsxKitap x;
    const QString bicim = QStringLiteral("#,##0.00");
    kitapCercevesi(x, QStringLiteral("Stok Değer"), 8, 0, 11, 30);
    // Widths for the first five columns; the other seven take 40.
    const double genislik[] = {15, 40, 15, 15, 15};
    for (int c = 0; c < 12; ++c)
        x.sutunGenisligi(c, c < 5 ? genislik[c] : 40);
    x.yaziBoyu(0, 0, 0, 11, 20);
    x.kalin(2, 0, 2, 11);
    const char* basliklar[] = {"Kod", "Unvan", "Miktar", "Maliyet", "Tutar", "Ok1",
                               "Ok2", "Ok3", "Birim", "Tema", "Sezon", "Kategori"};
    for (int c = 0; c < 12; ++c)
        x.metin(2, c, QLatin1String(basliklar[c]));
    double miktar = 0, deger = 0;
    int s = 3;
    // s runs along with r, so after two rows it is 5: row 5 stays empty and the totals go to row
    // 6.
    for (int r = 0; r < mt.rowCount(); ++r, ++s) {
        x.metin(s, 0, mt.value(r, modelBazli ? QStringLiteral("ModelKod") : QStringLiteral("StokKod")).toString());
        x.metin(s, 1, mt.value(r, modelBazli ? QStringLiteral("ModelUnvan") : QStringLiteral("Stokunvan")).toString());
        const QVariant kalan = mt.value(r, QStringLiteral("KalanMiktar")), bf = mt.value(r, QStringLiteral("KalanBF")),
                       tutar = mt.value(r, QStringLiteral("KalanMaliyet"));
        x.sayi(s, 2, kalan.toDouble(), bicim);
        // A missing unit cost leaves the cell empty instead of showing 0, which would read as a
        // real price.
        if (!bf.isNull())
            x.sayi(s, 3, bf.toDouble(), bicim);
        // The quantity is left out together with the value, or the average would be too low. With
        // 10 pieces worth 100 and 5 pieces without a rate, the totals are 10 and 100 and the
        // average 10.00; counting all 15 would give 6.67.
        if (!tutar.isNull()) {   // a value without its rate adds to no total
            x.sayi(s, 4, tutar.toDouble(), bicim);
            miktar += kalan.toDouble();
            deger += tutar.toDouble();
        }
        int c = 5;
        for (const char* ad : {"OK1", "OK2", "OK3", "OlcuBirimi", "Tema", "Sezon", "Kategori"})
            x.metin(s, c++, mt.value(r, QLatin1String(ad)).toString());
    }
    // s is the row after the data; the totals go one row below it
    const int toplam = s + 1;
    x.metin(toplam, 1, QStringLiteral("Toplam"));
    x.sagaYasla(toplam, 1);
    x.sayi(toplam, 2, miktar, bicim);
    // A total quantity of 0, as in an empty list, gives 0 rather than a division by zero.
    x.sayi(toplam, 3, miktar == 0 ? 0 : deger / miktar, bicim);
    x.sayi(toplam, 4, deger, bicim);
    x.kalin(toplam, 2, toplam, 4);
    x.sayiBicimi(3, 2, s, 4, bicim);
    return x;
}

} // namespace talvo
