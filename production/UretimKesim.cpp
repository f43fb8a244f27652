/*
 * Shows a list of cutting lines in a grid backed by one in-memory table, `mt`. The constructor
 * builds the controls and fixes the columns; FormShow prepares the user's column records, resets
 * both check boxes and loads the rows. Refreshing goes through btnBtnYenileClick, which passes the
 * two check boxes to KesimListeService and has it fill `mt`. A double click opens the cutting
 * screen as a modal dialog on that row's movement number, then reloads the list so that changes
 * made there show up.
 */
#include "production/UretimKesim.h"

#include "accounts/SutunSecici.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/KesimListeService.h"
#include "production/UretimBelgesi.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

// `mt` is created in the initializer list with the form as parent, so Qt deletes it with the form.
// The columns have to exist before the footer loops, because those look them up by object name and
// use the result without a null check.
TFUretimKesim::TFUretimKesim(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FUretimKesim"));
    setWindowTitle(QStringLiteral("Üretim Kesim"));
    Tag = 136300;
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* g = new QGridLayout;
    root->addLayout(g);
    chbAktifPasif = adliOnay(cxGroupBox1, "chbAktifPasif", QStringLiteral("Pasif Kesimleri Göster"));
    chbGarni = adliOnay(cxGroupBox1, "chbGarni", QStringLiteral("Garni Kesimleri Göster"));
    btnBtnYenile = adliButon(cxGroupBox1, "btnBtnYenile", QStringLiteral("Yenile"));
    btnBtnPrint = adliButon(cxGroupBox1, "btnBtnPrint", QStringLiteral("Yazdır"));
    btnBtnClose = adliButon(cxGroupBox1, "btnBtnClose", QStringLiteral("Çıkış"));
    int sutun = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{chbAktifPasif, chbGarni, btnBtnYenile, btnBtnPrint, btnBtnClose})
        g->addWidget(w, 0, sutun++);
    // The chooser row spans six grid columns under the five controls of row 0.
    g->addLayout(sutunSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2, false), 1, 0, 1, 6);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    // Each entry holds the column's object name, its field in `mt` and its caption. The caption
    // goes through fromUtf8 because it has Turkish letters, while the first two are plain ASCII.
    // FormShow passes the object names on as the user's column list, so renaming one changes what
    // is stored for it.
    const QList<std::array<const char*, 3>> kolonlar{
        {"dbgTVHareketNo", "HareketNo", "HNo"},
        {"dbgTVSiraNo", "SiraNo", "SNo"},
        {"dbgTVPastalBoyu", "PastalBoyu", "Pastal Boyu"},
        {"dbgTVPastalBoyuOb", "PastalBoyuOb", "PastalBoyuOb"},
        {"dbgTVPastGramaji", "PastGramaji", "Pastal Gramajı"},
        {"dbgTVKumasEni", "KumasEni", "Kumaş Eni"},
        {"dbgTVKumasEniOb", "KumasEniOb", "KumasEniOb"},
        {"dbgTVMalGramaji", "MalGramaji", "Mal Gramajı"},
        {"dbgTVTahminiBiye", "TahminiBiye", "Tahmini Biye"},
        {"dbgTVKat", "Kat", "Kat"},
        {"dbgTVIsAdedi", "IsAdedi", "İş Adet"},
        {"dbgTVToplamAdet", "ToplamAdet", "Top. Adet"},
        {"dbgTVTekGramaj", "TekGramaj", "Tek Gramaj"},
        {"dbgTVToplamGramaj", "ToplamGramaj", "Top. Gramaj"},
        {"dbgTVBiyelik", "Biyelik", "Biyelik"},
        {"dbgTVToplamKesilenKumas", "ToplamKesilenKumas", "Top. Kes. Kumaş"},
        {"dbgTVGarniHareketNo", "GarniHareketNo", "Garni HNo"},
        {"dbgTVTarih", "Tarih", "Tarih"},
        {"dbgTVSaat", "Saat", "Saat"},
        {"dbgTVModelKod", "ModelKod", "Model Kod"},
        {"dbgTVKumasKod", "KumasKod", "Kumaş Kod"},
        {"dbgTVBasSaat", "BasSaat", "Baş.Saat"},
        {"dbgTVBitSaat", "BitSaat", "Bit.Saat"},
        {"dbgTVToplamSure", "ToplamSure", "Toplam Süre"},
        {"dbgTVPastSorumlusu", "PastSorumlusu", "Pastal Sorumlusu"},
        {"dbgTVPastYardimcisi", "PastYardimcisi", "Pastal Yardımcısı"},
        {"dbgTVAciklama", "Aciklama", "Açıklama"},
        {"dbgTVKumasci", "Kumasci", "Kumaşçı"},
        {"dbgTVRenk", "Renk", "Renk"},
        {"dbgTVPBOB", "PBOB", "PBOB"},
        {"dbgTVKEOB", "KEOB", "KEOB"},
        {"dbgTVSaat1", "Saat1", "Saat1"},
        {"dbgTVBasSaat1", "BasSaat1", "Baş.Saat1"},
        {"dbgTVBitSaat1", "BitSaat1", "Bit.Saat1"}};
    for (const auto& k : kolonlar)
        dbgTV->addColumn(QLatin1String(k[0]), QLatin1String(k[1]), QString::fromUtf8(k[2]), 80);
    for (const char* s : {"dbgTVKat", "dbgTVToplamAdet"}) {
        dbgTV->columnByName(QLatin1String(s))->setFooterSum(true);
        dbgTV->columnByName(QLatin1String(s))->setDisplayFormat(bicim::kTam);
    }
    for (const char* s : {"dbgTVBiyelik", "dbgTVToplamKesilenKumas"})
        dbgTV->columnByName(QLatin1String(s))->setFooterSum(true);
    dbgTV->setTable(mt);
    root->addWidget(dbgTV, 1);

    connectGuarded(btnBtnYenile, &QPushButton::clicked, this, [this] { btnBtnYenileClick(); });
    // `toggled` also fires on setChecked, not just on a click, so each change of a box from code
    // reloads the list unless its signals are blocked, as FormShow does.
    connectGuarded(chbAktifPasif, &QCheckBox::toggled, this, [this] { btnBtnYenileClick(); });
    connectGuarded(chbGarni, &QCheckBox::toggled, this, [this] { btnBtnYenileClick(); });
    connectGuarded(btnBtnClose, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(btnBtnPrint, &QPushButton::clicked, this, [this] { btnBtnPrintClick(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    // The two chooser buttons share sutunTasi and differ in the flag alone: false here, true for
    // cxButton2.
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, KesimListeService::kForm, false, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] {
        sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, KesimListeService::kForm, true, QStringLiteral("Kayıt Tamamlanamadı!"));
    });
    izgaraDuzeni(dbgTV, QStringLiteral("UretimKesim"));
}

TFUretimKesim::~TFUretimKesim()
{
    // The grid and the table are both deleted later, by the Qt parent chain. Detaching the table
    // here means the grid holds no pointer to it, whichever of the two goes first.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFUretimKesim::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    QStringList sutunlar;
    for (GridColumn* c : dbgTV->columns())
        sutunlar << c->objectName();
    // The column records must be in place before the chooser is filled from them. If this step
    // fails, the form stays open with its chooser and list not loaded.
    if (!kayitYap([&] { uretim::sutunlariHazirla(*Dm, KesimListeService::kForm, sutunlar, Dm->glbKullaniciAdi); }))
        return;
    sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, KesimListeService::kForm);
    izgaraDuzenleriniOku();
    // Without the blockers, unticking a ticked box would run the query at once, so reopening with
    // both ticked would load the list three times instead of once. They last to the end of the
    // method, and the refresh is therefore called by hand.
    const QSignalBlocker b1(chbAktifPasif), b2(chbGarni);
    chbAktifPasif->setChecked(false);
    chbGarni->setChecked(false);
    btnBtnYenileClick();
}

void TFUretimKesim::btnBtnYenileClick()
{
    KesimListeService(*Dm).liste(chbAktifPasif->isChecked(), chbGarni->isChecked(), *mt);
}

void TFUretimKesim::btnBtnPrintClick()
{
    gridYazdir(*dbgTV, QStringLiteral("Üretim Kesim"), this);
}

void TFUretimKesim::dbgTVCellDblClick(int row)
{
    // `row` comes from the grid's signal and is checked against the table before it is used as an
    // index.
    if (row < 0 || row >= mt->rowCount())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 132800)) {
        Dialogs::showMessage(QStringLiteral("Kesim Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    QWidget* w = Screens::create(QStringLiteral("TFKesim"));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Kesim Formu")));
        return;
    }
    {
        // The guard deletes the dialog at the end of this block, also when exec throws. The inner
        // block makes that happen before the refresh below.
        const auto sil = qScopeGuard([w] { delete w; });
        // The record to open is handed over by property name, so this code needs no header of the
        // cutting form.
        w->setProperty("DefaultHareketNo", mt->value(row, QStringLiteral("HareketNo")).toString());
        w->setProperty("Tag", 132800);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->exec();
    }
    btnBtnYenileClick();
}

} // namespace talvo
