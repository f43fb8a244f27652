/*
 * Shows one customer account in four grids, a totals block and a picture. Entering an account,
 * stepping through the list or opening with a preset one ends in BtnYenileClick, which checks the
 * rights and has CariAnalizService fill the MemTables behind the grids. A sort of the statement
 * goes through KumBakiyeTazele, which rewrites the running balance in the displayed order.
 * AutoEdit links the two paths: while it is set, a sort leaves the balances alone.
 */
#include "reports/sales/CariAnalizEkraniSatis.h"

#include "core/Dm.h"
#include "core/KurEksigi.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelIcmalService.h"
#include "reports/sales/CariAnalizService.h"
#include "reports/sales/ModelAnalizEkraniSatis.h"
#include "reports/sales/ModelAnalizService.h"
#include "reports/sales/ModelAnalizTaban.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo {

using namespace analiz;

namespace {
// Section of the forms ini file where FormClose saves the TOPLAMLAR box and FormShow reads it
// back; under another name the saved states would no longer be found.
const QString kBolum = QStringLiteral("CariAnalizEkraniSatis");
}

// The account travels as the property glbModelKod, so the text here must match the Q_PROPERTY
// name. FormShow picks it up and refreshes at once; with an empty cariNo the screen opens without
// loading an account.
void cariSatisAnaliziAc(const QString& cariNo, QWidget* acan, bool hakSor)
{
    analizEkraniAc(kCariAnalizEkraniSatis, QStringLiteral("CARİ ANALİZ EKRANI SATIS"),
                   {{QStringLiteral("glbModelKod"), cariNo}}, acan, hakSor);
}

// The tables get their fields before the grids are attached to them. The columns refer to those
// fields by name, so a field renamed in CariAnalizService has to be renamed here too.
TFCariAnalizEkraniSatis::TFCariAnalizEkraniSatis(QWidget* parent)
    : TFBaseForm(parent),
      m_mt(std::make_unique<MemTable>()),
      mtModel(std::make_unique<MemTable>()),
      mtOzet(std::make_unique<MemTable>()),
      mtAy(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FCariAnalizEkraniSatis"));
    setWindowTitle(QStringLiteral("CARİ ANALİZ EKRANI SATIŞ"));
    Tag = 192000;
    resize(1200, 760);
    Screens::setInstance(kCariAnalizEkraniSatis, this);
    CariAnalizService::ekstreAlanlari(*m_mt);
    CariAnalizService::modelAlanlari(*mtModel);
    CariAnalizService::ozetAlanlari(*mtOzet);
    CariAnalizService::ayAlanlari(*mtAy);

    auto* ana = new QHBoxLayout(cxGroupBox1);
    auto* sol = new QVBoxLayout;
    auto* cariSatiri = new QHBoxLayout;
    cariSatiri->addWidget(etiket(cxGroupBox1, {}, QStringLiteral("CARİ")));
    edtModelKod = new QLineEdit(cxGroupBox1);
    edtModelKod->setObjectName(QStringLiteral("edtModelKod"));
    QAction* ara = addLookupButton(edtModelKod);
    cariSatiri->addWidget(edtModelKod, 1);
    sol->addLayout(cariSatiri);
    auto* dugmeler = new QHBoxLayout;
    // Listed as shown from left to right: first, previous, next, last. The numbers in the names
    // therefore run 1, 4, 3, 2. The signs in isaretler go by the same positions, so both lists
    // must change together.
    const std::pair<QPushButton**, std::pair<const char*, const char*>> gezinti[] = {
        {&btnBarLargeButton1, {"btnBarLargeButton1", "İlk Kayıt"}},
        {&btnBarLargeButton4, {"btnBarLargeButton4", "Önceki Kayıt"}},
        {&btnBarLargeButton3, {"btnBarLargeButton3", "Sonraki Kayıt"}},
        {&btnBarLargeButton2, {"btnBarLargeButton2", "Son Kayıt"}}};
    const char* const isaretler[] = {"|<", "<", ">", ">|"};
    int i = 0;
    for (const auto& [b, ad] : gezinti) {
        *b = dugme(cxGroupBox1, QString::fromLatin1(ad.first), QString::fromLatin1(isaretler[i++]));
        (*b)->setToolTip(QString::fromUtf8(ad.second));
        (*b)->setFixedWidth(30);
        dugmeler->addWidget(*b);
    }
    BtnYenile = dugme(cxGroupBox1, QStringLiteral("BtnYenile"), QStringLiteral("Yenile"));
    BtnModelKart = dugme(cxGroupBox1, QStringLiteral("BtnModelKart"), QStringLiteral("Model"));
    dugmeler->addWidget(BtnYenile);
    dugmeler->addWidget(BtnModelKart);
    sol->addLayout(dugmeler);
    chbKarlilik = new QCheckBox(QStringLiteral("TOPLAMLAR"), cxGroupBox1);
    chbKarlilik->setObjectName(QStringLiteral("chbKarlilik"));
    sol->addWidget(chbKarlilik);

    ToplamKutusu t(cxGroupBox1);
    gbKarlilik = t.kutu();
    // the quantities and the row captions always show
    QLabel* maliyet = nullptr;
    // std::tie assigns the twelve labels by position, four to a row. The caption of the cost row
    // goes into a local because nothing here uses it again.
    std::tie(maliyet, lb_MaliyetMiktar, lb_MaliyetBF, lb_MaliyetTutar, lb_Cikan, lb_SatisMiktar, lb_SatisBF,
             lb_SatisTutar, lb_Kar2, lb_OlusanKarMiktar, lb_OlusanKarBF, lb_OlusanKarTutar) =
        t.ucSatir(QStringLiteral("Maliyet"), false);
    sol->addWidget(gbKarlilik);
    lbKurEksik = etiket(cxGroupBox1, QStringLiteral("lbKurEksik"));
    lbKurEksik->setWordWrap(true);
    sol->addWidget(lbKurEksik);
    img1 = etiket(cxGroupBox1, QStringLiteral("img1"));
    img1->setMinimumSize(240, 260);
    img1->setAlignment(Qt::AlignCenter);
    sol->addWidget(img1, 1);
    ana->addLayout(sol);

    auto* sag = new QVBoxLayout;
    auto* ust = new QHBoxLayout;
    EdtModelUnvan = new QLineEdit(cxGroupBox1);
    EdtModelUnvan->setObjectName(QStringLiteral("EdtModelUnvan"));
    EdtModelUnvan->setEnabled(false);
    ust->addWidget(EdtModelUnvan, 1);
    btnBtnCikis = dugme(cxGroupBox1, QStringLiteral("btnBtnCikis"), QStringLiteral("Çıkış"));
    ust->addWidget(btnBtnCikis);
    sag->addLayout(ust);

    const QString tutar = QStringLiteral("###,##0.00"), kur = QStringLiteral("###,##0.0000");
    dbgDBTV = izgara(cxGroupBox1, QStringLiteral("dbgDBTV"), m_mt.get());
    sutun(dbgDBTV, QStringLiteral("Tarih"), QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy"));
    sutun(dbgDBTV, QStringLiteral("Saat"), QStringLiteral("Saat"), {}, false, 60);
    sutun(dbgDBTV, QStringLiteral("Aciklama"), QStringLiteral("Aciklama"), {}, false, 200);
    sutun(dbgDBTV, QStringLiteral("Kur"), QStringLiteral("Kur"), kur);
    sutun(dbgDBTV, QStringLiteral("PB"), QStringLiteral("PB"), {}, false, 40);
    sutun(dbgDBTV, QStringLiteral("Borc"), QStringLiteral("Borc"), tutar);
    sutun(dbgDBTV, QStringLiteral("Alacak"), QStringLiteral("Alacak"), tutar);
    sutun(dbgDBTV, QStringLiteral("DBorc"), QStringLiteral("DBorc"), tutar, true);
    sutun(dbgDBTV, QStringLiteral("DAlacak"), QStringLiteral("DAlacak"), tutar, true);
    // the closing balance whatever the order: the sum of the differences
    GridColumn* bakiye = sutun(dbgDBTV, QStringLiteral("Bakiye"), QStringLiteral("Bakiye"), tutar, true);
    // A debit of 100 and a credit of 30 leave balances of 100 and 70. Adding those would give 170,
    // while the differences 100 and -30 add up to the true 70.
    bakiye->setFooterField(QStringLiteral("Fark"));
    // Fark is hidden here and still supplies the footer of Bakiye, so it cannot be dropped as
    // unused.
    for (const char* gizli : {"Drm", "Vade", "Fark", "OriginTablo", "OriginId", "Kur1", "Kur2", "OriginTip", "RecId"})
        sutun(dbgDBTV, QString::fromLatin1(gizli), QString::fromLatin1(gizli))->setVisible(false);
    sag->addWidget(dbgDBTV, 3);

    dbgCariTV = izgara(cxGroupBox1, QStringLiteral("dbgCariTV"), mtModel.get());
    sutun(dbgCariTV, QStringLiteral("ModelKod"), QStringLiteral("ModelKod"), {}, false, 100);
    sutun(dbgCariTV, QStringLiteral("ModelUnvan"), QStringLiteral("ModelUnvan"), {}, false, 180);
    satisSutunlari(dbgCariTV);
    sag->addWidget(dbgCariTV, 2);

    auto* alt = new QHBoxLayout;
    dbgTVOzet = izgara(cxGroupBox1, QStringLiteral("dbgTVOzet"), mtOzet.get());
    sutun(dbgTVOzet, QStringLiteral("Unvan"), QStringLiteral("Unvan"), {}, false, 120);
    sutun(dbgTVOzet, QStringLiteral("Vade"), QStringLiteral("Vade"));
    sutun(dbgTVOzet, QStringLiteral("Borc"), QStringLiteral("Borc"), tutar, true);
    sutun(dbgTVOzet, QStringLiteral("Alacak"), QStringLiteral("Alacak"), tutar, true);
    // The field is Bakiye, the heading Fark. Here it is the row's own debit less credit and not a
    // running figure, so its plain sum is meaningful.
    sutun(dbgTVOzet, QStringLiteral("Bakiye"), QStringLiteral("Fark"), tutar, true);
    alt->addWidget(dbgTVOzet, 1);
    dbgTVAy = izgara(cxGroupBox1, QStringLiteral("dbgTVAy"), mtAy.get());
    sutun(dbgTVAy, QStringLiteral("Unvan"), QStringLiteral("Unvan"));
    sutun(dbgTVAy, QStringLiteral("Miktar"), QStringLiteral("Miktar"), tutar, true);
    sutun(dbgTVAy, QStringLiteral("Bf"), QStringLiteral("Bf"), tutar);
    sutun(dbgTVAy, QStringLiteral("Tutar"), QStringLiteral("Tutar"), tutar, true);
    alt->addWidget(dbgTVAy, 1);
    sag->addLayout(alt, 2);
    ana->addLayout(sag, 1);

    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(BtnModelKart, &QPushButton::clicked, this, [this] { BtnModelKartClick(); });
    connectGuarded(btnBtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(chbKarlilik, &QCheckBox::toggled, this, [this] { chbKarlilikClick(); });
    connectGuarded(ara, &QAction::triggered, this, [this] { edtModelKodPropertiesButtonClick(); });
    kodAlaniniBagla(this, edtModelKod, BtnYenile, [this] { edtModelKodExit(); }, [this] { edtModelKodExit(); });
    // The index counts from 0 through the buttons in the order of their numbers, and the array
    // turns it into a step for gez. Index 2 is btnBarLargeButton3 and gives 1, the next account;
    // index 3 gives -1, the previous one.
    gezintiyiBagla(this, {btnBarLargeButton1, btnBarLargeButton2, btnBarLargeButton3, btnBarLargeButton4},
                   [this](int i) { gez(std::array<int, 4>{0, 2, 1, -1}[i]); });
    // after the grid's own sort on the header click, connected before this
    connectGuarded(dbgDBTV->view()->header(), &QHeaderView::sectionClicked, this,
                   [this] { dbgDBTVDataControllerSortingChanged(); });
    connectGuarded(dbgCariTV, &GridView::rowDoubleClicked, this, [this] { dbgCariTVCellDblClick(); });
    connectGuarded(dbgCariTV, &GridView::currentRowChanged, this, [this] {
        // the price lists of the focused model
        const QString m = odakModel();
        // Without a focused model the old hint is removed, and no price list is asked for with an
        // empty code.
        lb_SatisBF->setToolTip(m.isEmpty() ? QString() : ModelAnalizService(*Dm).fiyatListesiIpucu(m));
    });
}

// Repeats the release made in FormClose, so a form destroyed without being closed does not stay
// registered.
TFCariAnalizEkraniSatis::~TFCariAnalizEkraniSatis()
{
    Screens::releaseInstance(kCariAnalizEkraniSatis, this);
}

QString TFCariAnalizEkraniSatis::cari() const
{
    return edtModelKod->text().trimmed();
}

// Returns an empty text when no row is focused. The grid's current row is used directly as a row
// number of mtModel.
QString TFCariAnalizEkraniSatis::odakModel() const
{
    const int r = dbgCariTV->currentRow();
    return r < 0 ? QString() : mtModel->value(r, QStringLiteral("ModelKod")).toString();
}

void TFCariAnalizEkraniSatis::FormShow()
{
    TFBaseForm::FormShow();
    edtModelKod->clear();
    edtModelKod->setFocus();
    for (QLabel* l : {lb_MaliyetMiktar, lb_MaliyetBF, lb_MaliyetTutar, lb_SatisMiktar, lb_SatisBF, lb_SatisTutar,
                      lb_OlusanKarMiktar, lb_OlusanKarBF, lb_OlusanKarTutar})
        l->setText(QStringLiteral("0"));
    const IniFile ini(formsIniPath());
    chbKarlilik->setChecked(ini.readString(kBolum, QStringLiteral("Karlilik")) == QLatin1String("1"));
    // setChecked emits toggled only when the state changes. A box that was unchecked and stays so
    // would not reach the handler, so the direct call sets the visibility in both cases.
    chbKarlilikClick();
    etiketleriDuzelt(this, img1);
    paraHakkiniUygula(this);
    // The preset is kept after use, so showing the same form again loads it again unless an opener
    // has set another account.
    if (!glbModelKod.isEmpty()) {
        edtModelKod->setText(glbModelKod);
        BtnYenile->setFocus();
        BtnYenileClick();
    }
}

// The box is stored as 1 or 0. FormShow compares with 1, so a missing or different value comes
// back as unchecked.
void TFCariAnalizEkraniSatis::FormClose()
{
    TFBaseForm::FormClose();
    IniFile ini(formsIniPath());
    ini.writeStrings(kBolum, {{QStringLiteral("Karlilik"), chbKarlilik->isChecked() ? QStringLiteral("1")
                                                                                    : QStringLiteral("0")}});
    Screens::releaseInstance(kCariAnalizEkraniSatis, this);
}

// Ticking the box needs no query: BtnYenileClick computes the block whether it is visible or not.
void TFCariAnalizEkraniSatis::chbKarlilikClick()
{
    gbKarlilik->setVisible(chbKarlilik->isChecked());
}

// Leaving the box empty is no request to clear the screen; the account loaded last stays in the
// grids.
void TFCariAnalizEkraniSatis::edtModelKodExit()
{
    if (cari().isEmpty())
        return;
    EdtModelUnvan->setText(Dm->GetCariUnvanList(cari()));
    BtnYenileClick();
}

// The list comes from aramaSorgusu, so it offers just the accounts the user's filter admits. Both
// gitemindex calls need the same key, made of the form's and the field's name. A search ended
// without a choice leaves the code box as it was.
void TFCariAnalizEkraniSatis::edtModelKodPropertiesButtonClick()
{
    const QString ad = objectName() + QStringLiteral(".edtModelKod");
    Dm->Oku_gitemindex(ad);
    Dm->ArabulDev(CariAnalizService(*Dm).aramaSorgusu(), QStringLiteral("KartNo"), QStringLiteral("20,100"),
                  edtModelKod->text());
    Dm->Yaz_gitemindex(ad);
    if (Dm->AraOk) {
        AutoEdit = true;
        edtModelKod->setText(Dm->gvListeleReturn1);
    }
}

// Steps through the accounts in the order of their numbers, reading the list anew on each call.
// First and last work from any state, but next and previous need the current number in the list
// and do nothing for one typed from outside it. Clamping stops at the ends: in a list of five,
// next from index 4 stays at 4 and refreshes the same account.
void TFCariAnalizEkraniSatis::gez(int adim)
{
    const QStringList l = CariAnalizService(*Dm).musteriHesaplari();
    if (l.isEmpty())
        return;
    qsizetype i = 0;
    if (adim == 2) {
        i = l.size() - 1;
    } else if (adim != 0) {
        const qsizetype simdiki = l.indexOf(cari());
        if (simdiki < 0)
            return;
        i = std::clamp<qsizetype>(simdiki + adim, 0, l.size() - 1);
    }
    edtModelKod->setText(l.at(i));
    BtnYenileClick();
}

// ucSatiriYaz takes the labels by position: cost, sale, profit, and in each row quantity, unit
// price, amount. Two labels swapped here would show right figures in the wrong place.
void TFCariAnalizEkraniSatis::toplamlariYaz(const ModelToplamBlogu& b)
{
    ToplamKutusu::ucSatiriYaz({lb_MaliyetMiktar, lb_MaliyetBF, lb_MaliyetTutar, lb_SatisMiktar, lb_SatisBF, lb_SatisTutar,
                               lb_OlusanKarMiktar, lb_OlusanKarBF, lb_OlusanKarTutar},
                              b);
}

// Runs at the start of a refresh, so the figures of the previous account are gone even when the
// refresh stops early for want of a number or a right.
void TFCariAnalizEkraniSatis::toplamlariSifirla()
{
    toplamlariYaz(CariAnalizService::sifir());
    lb_Cikan->setText(QStringLiteral("Satış"));
    lbKurEksik->clear();
}

// Loads the account's picture or, failing that, the stock one beside the program. Errors are
// swallowed in both attempts, because this runs in the middle of a refresh and an unreadable file
// must not keep the grids from being filled.
void TFCariAnalizEkraniSatis::resimYukle(const QString& ad)
{
    img1->clear();
    const QString klasor = userPrefs().glbCariResimYolu;
    resimYolu = QDir(Dm->ExeYolu).filePath(QStringLiteral("cariresimler/bos.jpg"));
    QImage img;
    if (!ad.trimmed().isEmpty() && !klasor.trimmed().isEmpty()) {
        try {
            const QString yol = ResimServisi::yol(klasor, ad);
            if (!yol.isEmpty() && QFileInfo(yol).isFile())
                img = ResimServisi::oku(yol, img1->size());
            // The path changes only once the image has been decoded. A file that exists but cannot
            // be read leaves bos.jpg in resimYolu, which the second attempt then loads.
            if (!img.isNull())
                resimYolu = yol;
        } catch (const Error&) {
            img = QImage();
        }
    }
    if (img.isNull() && QFileInfo(resimYolu).isFile()) {
        try {
            img = ResimServisi::oku(resimYolu, img1->size());
        } catch (const Error&) {
        }
    }
    if (!img.isNull())
        img1->setPixmap(QPixmap::fromImage(img));
}

// Order matters: old totals go first, then the right is tested, and only then is account data
// read. The card comes before the grids because its currency decides which amount columns they
// read.
void TFCariAnalizEkraniSatis::BtnYenileClick()
{
    AutoEdit = true;
    // The guard clears the flag on the early returns and on an exception too; left set, it would
    // stop the balance from following later sorts.
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    toplamlariSifirla();
    const QString no = cari();
    if (no.isEmpty())
        return;
    CariAnalizService s(*Dm);
    if (!s.yetkili(no)) {
        // nothing of an account outside the rights
        for (MemTable* t : {m_mt.get(), mtModel.get(), mtOzet.get(), mtAy.get()})
            t->clear();
        EdtModelUnvan->clear();
        img1->clear();
        Dialogs::showMessage(QStringLiteral("%1 numaralı cariye yetkiniz yok.").arg(no));
        return;
    }
    EdtModelUnvan->setText(Dm->GetCariUnvanList(no));
    const CariAnalizService::Kart k = s.kart(no);
    pb = k.pb;
    resimYukle(k.resim);
    s.ekstre(no, pb, *m_mt);
    s.modeller(no, pb, *mtModel);
    // modeller delivers the rows by net quantity, smallest first; this puts the models with the
    // largest gross sales on top.
    mtModel->sort(QStringLiteral("SatisMiktar"), Qt::DescendingOrder);
    s.ozet(no, pb, *mtOzet);
    s.aylar(no, pb, *mtAy);

    // the totals block in TL; its arithmetic never fails, a failing query is shown
    KurEksigi eksik;
    BugununKurlari kurlar(*Dm, [](const QString& p) { return bugununKuru(*Dm, p); });
    // The block is in TL whatever pb is, so for an account kept in USD its amounts differ from
    // those in the model grid.
    const QList<CariAnalizService::ModelSatisi> satislar = s.tlSatislar(no);
    // The costs are fetched through the callback, one model at a time. All calls share kurlar and
    // eksik, so the rates missing for any model are gathered in one text, which is written after
    // the loop.
    toplamlariYaz(
        CariAnalizService::toplamBlogu(satislar, [&](const QString& m) { return s.maliyetBF(m, kurlar, eksik); }));
    // These members keep the unrounded net sums, while the labels hold formatted text.
    SatisMiktar = SatisTutar = 0;
    for (const CariAnalizService::ModelSatisi& m : satislar) {
        SatisMiktar += m.miktar;
        SatisTutar += m.tutar;
    }
    lbKurEksik->setText(eksik.metin());
}

// During a refresh ekstre writes the balances itself, so a sort signalled then is ignored.
void TFCariAnalizEkraniSatis::dbgDBTVDataControllerSortingChanged()
{
    if (!AutoEdit)
        KumBakiyeTazele();
}

// displayedRows gives the table's row numbers in the order on screen, the order in which the
// balance has to accumulate.
void TFCariAnalizEkraniSatis::KumBakiyeTazele()
{
    CariAnalizService::kumBakiye(*m_mt, dbgDBTV->displayedRows());
}

void TFCariAnalizEkraniSatis::dbgCariTVCellDblClick()
{
    const QString m = odakModel();
    if (m.isEmpty())
        return;
    // a sibling, not a child: closing one never closes the other
    modelSatisAnaliziAc(m, parentWidget());
}

// With no focused row modelKartiAc receives an empty code.
void TFCariAnalizEkraniSatis::BtnModelKartClick()
{
    modelKartiAc(odakModel(), this);
}

} // namespace talvo
