/*
 * Builds the account balance screen, turns its filter boxes into one condition object for
 * CariBakiyeService and shows the rows which that service puts into the form's own table. The grid
 * is bound to this table, and the workbook and the double click read it directly, so they work on
 * the last successful refresh, not on the current state of the filter boxes. An opener can store
 * presets and refresh before the form appears; the presets are read again on each later refresh.
 */
#include "accounts/CariBakiye.h"

#include "accounts/OzelCariAcici.h"
#include "accounts/SutunSecici.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/report/XlsxKitap.h"
#include "shell/GridYazdir.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Names the widget and returns the same pointer with its own type, so creating, naming and
// assigning fit in one expression.
template <typename T>
T* adli(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// An editable box accepts text outside its list, so readers of such a box must check the text or
// give unknown text a meaning, as BtnYenileClick does.
QComboBox* secim(QWidget* p, const char* name, const QStringList& items, bool editable)
{
    auto* c = adli(new QComboBox(p), name);
    c->addItems(items);
    c->setEditable(editable);
    return c;
}

} // namespace

TFCariBakiye::TFCariBakiye(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FCariBakiye"));
    setWindowTitle(QStringLiteral("Cari Bakiye"));
    resize(900, 600);
    // The table gets its fields before the grid is bound to it and before a refresh, so even an
    // empty list has its columns.
    CariBakiyeService::alanlar(mt);

    auto* l = new QVBoxLayout(cxGroupBox2);
    auto* filtre = new QHBoxLayout;
    auto* f1 = new QFormLayout;
    CbDrm = secim(cxGroupBox2, "CbDrm", {QStringLiteral("F"), QStringLiteral("R")}, true);
    CbDokumPB = secim(cxGroupBox2, "CbDokumPB", CariBakiyeService::dokumParaBirimleri(), true);
    cbSecenek = secim(cxGroupBox2, "cbSecenek",
                      {QStringLiteral("Tüm Bakiyeler"), QStringLiteral("Sadece Müşteriler"), QStringLiteral("Sadece Satıcılar")},
                      false);
    cbKartTipi = secim(cxGroupBox2, "cbKartTipi", {QString()}, false);
    f1->addRow(QStringLiteral("Drm"), CbDrm);
    f1->addRow(QStringLiteral("Dokum PB"), CbDokumPB);
    f1->addRow(QString(), cbSecenek);
    f1->addRow(QStringLiteral("Kart Tipi"), cbKartTipi);
    filtre->addLayout(f1);
    CbFiltrePB = adli(new QListWidget(cxGroupBox2), "CbFiltrePB");
    // Item 0 is "Hepsi" and the currencies follow from index 1; the itemChanged handler and
    // BtnYenileClick both rely on this order. The ticks are set before the signal is connected, so
    // filling the list triggers nothing.
    for (const QString& s : CariBakiyeService::dokumParaBirimleri()) {
        auto* it = new QListWidgetItem(s, CbFiltrePB);
        it->setCheckState(Qt::Unchecked);
    }
    CbFiltrePB->setMaximumHeight(110);
    filtre->addWidget(new QLabel(QStringLiteral("Filtre PB"), cxGroupBox2));
    filtre->addWidget(CbFiltrePB);
    auto* f2 = new QFormLayout;
    cb_Bakiye = adli(new QCheckBox(QStringLiteral("TUTAR (HARİÇ)"), cxGroupBox2), "cb_Bakiye");
    edtBakiye1 = adli(new QLineEdit(cxGroupBox2), "edtBakiye1");
    edtBakiye2 = adli(new QLineEdit(cxGroupBox2), "edtBakiye2");
    edtBakiye1->setEnabled(false);
    edtBakiye2->setEnabled(false);
    f2->addRow(cb_Bakiye);
    f2->addRow(edtBakiye1);
    f2->addRow(edtBakiye2);
    filtre->addLayout(f2);
    BtnYenile = adli(new QPushButton(QStringLiteral("GÖSTER"), cxGroupBox2), "BtnYenile");
    filtre->addWidget(BtnYenile);
    BtnExcel = adli(new QPushButton(QStringLiteral("EXCEL"), cxGroupBox2), "BtnExcel");
    filtre->addWidget(BtnExcel);
    l->addLayout(filtre);

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    dbgTV->addColumn(QStringLiteral("dbgTVCariNo"), QStringLiteral("CariNo"), QStringLiteral("CariNo"), 90);
    dbgTV->addColumn(QStringLiteral("dbgTVCariUnvan"), QStringLiteral("CariUnvan"), QStringLiteral("CariUnvan"), 220);
    dbgTV->addColumn(QStringLiteral("dbgTVBakiye"), QStringLiteral("Bakiye"), QStringLiteral("Bakiye"), 110);
    dbgTV->addColumn(QStringLiteral("dbgTViL"), QStringLiteral("iL"), QStringLiteral("iL"), 100);
    dbgTV->addColumn(QStringLiteral("dbgTVTel"), QStringLiteral("Tel"), QStringLiteral("Tel"), 110);
    dbgTV->addColumn(QStringLiteral("dbgTVParaBirimi"), QStringLiteral("ParaBirimi"), QStringLiteral("PB"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVMsTip"), QStringLiteral("MsTip"), QStringLiteral("MsTip"), 80);
    l->addWidget(dbgTV, 1);

    auto* toplam = new QHBoxLayout;
    toplam->addWidget(new QLabel(QStringLiteral("TOPLAM"), cxGroupBox2));
    // The loop holds the addresses of the member pointers, so each new box is stored in its member
    // and not in a copy.
    for (auto [alan, ad] : {std::pair{&EdtToplamTL, "EdtToplamTL"}, std::pair{&EdtToplamUSD, "EdtToplamUSD"},
                            std::pair{&EdtToplamEUR, "EdtToplamEUR"}, std::pair{&EdtToplamGBP, "EdtToplamGBP"}}) {
        *alan = adli(new QLineEdit(cxGroupBox2), ad);
        (*alan)->setReadOnly(true);
        toplam->addWidget(*alan);
    }
    l->addLayout(toplam);

    auto* secici = new QHBoxLayout;
    cbGorunen = secim(cxGroupBox2, "cbGorunen", {}, false);
    cbGorunmeyen = secim(cxGroupBox2, "cbGorunmeyen", {}, false);
    cxButton1 = adli(new QPushButton(QStringLiteral(">>>"), cxGroupBox2), "cxButton1");
    cxButton2 = adli(new QPushButton(QStringLiteral("<<<"), cxGroupBox2), "cxButton2");
    secici->addWidget(new QLabel(QStringLiteral("GÖRÜNEN ALANLAR"), cxGroupBox2));
    secici->addWidget(cbGorunen);
    secici->addWidget(cxButton1);
    secici->addWidget(cxButton2);
    secici->addWidget(new QLabel(QStringLiteral("GÖRÜNMEYEN ALANLAR"), cxGroupBox2));
    secici->addWidget(cbGorunmeyen);
    l->addLayout(secici);
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });

    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(cb_Bakiye, &QCheckBox::clicked, this, [this] { cb_BakiyeClick(); });
    // Ticking the currencies raises itemChanged again for each of them, but only item 0 starts the
    // loop, so the nested calls end at once. Unticking "Hepsi" leaves the currencies as they are.
    connectGuarded(CbFiltrePB, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        // "Hepsi" ticks the four currencies
        if (it == CbFiltrePB->item(0) && it->checkState() == Qt::Checked)
            for (int i = 1; i < CbFiltrePB->count(); ++i)
                CbFiltrePB->item(i)->setCheckState(Qt::Checked);
    });
}

// Adds the distinct non-empty card types behind the blank entry that the constructor put first;
// that blank entry stands for no card type condition. The column boxes are filled here too, from
// the grid's columns and under the form's object name, the same key the two move buttons pass.
void TFCariBakiye::FormShow()
{
    TFBaseRaporDialog::FormShow();
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral("select distinct mstip from om_pr_mstip where mstip <> '' order by mstip"));
    q.exec();
    while (q.next())
        cbKartTipi->addItem(q.value(0).toString());
    sutunSeciciDoldur(dbgTV, cbGorunen, cbGorunmeyen, objectName());
}

void TFCariBakiye::cxButton1Click()
{
    sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, objectName(), false, QStringLiteral("İşlem başarısız."));
}

void TFCariBakiye::cxButton2Click()
{
    sutunTasi(dbgTV, cbGorunen, cbGorunmeyen, objectName(), true, QStringLiteral("İşlem başarısız."));
}

// Both bounds go back to 0 on every click, so an earlier band never returns unnoticed. A band from
// 0 to 0 leaves out nothing, because no balance is both above 0 and below 0.
void TFCariBakiye::cb_BakiyeClick()
{
    edtBakiye1->setEnabled(cb_Bakiye->isChecked());
    edtBakiye2->setEnabled(cb_Bakiye->isChecked());
    edtBakiye1->setText(QStringLiteral("0"));
    edtBakiye2->setText(QStringLiteral("0"));
}

// Collects the conditions, runs the service and writes the totals. Input that fails a check ends
// the method with a message before the service is called, so the grid and the totals keep their
// previous content.
void TFCariBakiye::BtnYenileClick()
{
    CariBakiyeKosul k;
    k.dokumPB = CbDokumPB->currentText().trimmed();
    // The box is editable, and the service treats any text outside its four currencies as "Hepsi".
    // Without this check a mistyped currency would silently give the unconverted list.
    if (!CariBakiyeService::dokumParaBirimleri().contains(k.dokumPB)) {
        Dialogs::showMessage(QStringLiteral("Döküm para birimi Hepsi, TL, USD, EUR veya GBP olmalıdır."));
        return;
    }
    if (cb_Bakiye->isChecked()) {
        double alt = 0, ust = 0;
        if (!fmt::tryStrToFloat(edtBakiye1->text(), &alt) || !fmt::tryStrToFloat(edtBakiye2->text(), &ust)) {
            Dialogs::showMessage(QStringLiteral("Tutar aralığı geçerli bir sayı değil."));
            return;
        }
        // Both bounds are exclusive: with 100 and 500 a balance of 250 is left out, while 100 and
        // 500 themselves stay. With the box unticked haricBant stays unset and no balance is
        // dropped.
        k.haricBant = std::make_pair(alt, ust);
    }
    // Starts at 1 because "Hepsi" is not a currency code. With no tick the list stays empty, which
    // means no currency condition, the same rows as a list without that filter.
    for (int i = 1; i < CbFiltrePB->count(); ++i)
        if (CbFiltrePB->item(i)->checkState() == Qt::Checked)
            k.paraBirimleri << CbFiltrePB->item(i)->text();
    // The state box is editable as well: anything but exactly "F" is handled like "R".
    k.faturali = CbDrm->currentText() == QLatin1String("F");
    // A preset card type wins over the combo box for as long as it is set, whatever the user picks
    // there.
    k.kartTipi = !myFilter.isEmpty() ? myFilter : cbKartTipi->currentText();
    if (cbSecenek->currentIndex() == 1)
        k.secenek = QStringLiteral("M");
    else if (cbSecenek->currentIndex() == 2)
        k.secenek = QStringLiteral("S");
    // The pattern must stay the same as the one onAyarla writes, or the preset date would not
    // parse.
    if (!FiltreTarih.isEmpty())
        k.tarih = QDate::fromString(FiltreTarih, QStringLiteral("dd.MM.yyyy"));
    k.karsiliksiz = Karsiliksiz;
    // This call throws when a rate is missing, before it changes mt. The lines below are then
    // skipped, so the total boxes still match the rows in the grid. In a converted list every row
    // carries the display currency, so the other three totals show zero.
    const CariBakiyeToplam t = CariBakiyeService(*Dm).yenile(k, mt);
    const QString bicim = QStringLiteral("###,##0.00");
    EdtToplamTL->setText(fmt::formatFloat(bicim, t.tl) + QStringLiteral(" TL"));
    EdtToplamUSD->setText(fmt::formatFloat(bicim, t.usd) + QStringLiteral(" USD"));
    EdtToplamEUR->setText(fmt::formatFloat(bicim, t.eur) + QStringLiteral(" EUR"));
    EdtToplamGBP->setText(fmt::formatFloat(bicim, t.gbp) + QStringLiteral(" GBP"));
}

// Stores the presets first and refreshes last, since BtnYenileClick reads them. The card type goes
// into myFilter and not into the combo box, whose types are loaded only in FormShow. An invalid
// date becomes an empty string and so sets no date limit.
void TFCariBakiye::onAyarla(const QString& karsiliksiz, const QString& kartTipi, const QDate& tarih,
                            const QString& dokumPB)
{
    Karsiliksiz = karsiliksiz;
    myFilter = kartTipi;
    CbDrm->setCurrentIndex(0);
    FiltreTarih = tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    // A currency outside the list still lands in the box, and BtnYenileClick then refuses it with
    // its message.
    CbDokumPB->setEditText(dokumPB);
    BtnYenileClick();
}

// The form lives on the stack and exec blocks until it is closed, so it needs no owner to delete
// it. The refresh comes before exec, so the list is already filled when the window opens.
void TFCariBakiye::ozettenAc(const QString& karsiliksiz, const QString& kartTipi, const QDate& tarih,
                             const QString& dokumPB)
{
    TFCariBakiye f(nullptr);
    f.onAyarla(karsiliksiz, kartTipi, tarih, dokumPB);
    f.exec();
}

QString TFCariBakiye::excelDosyasi()
{
    return Dm->VeriYolu + QStringLiteral("CariBakiye.xlsx");
}

// Writes the visible rows into a workbook and opens it. Row 2 holds the headings, the data starts
// at row 3 and the column order follows basliklar. If the table has rows but none is visible, the
// workbook still gets its headings and four zero totals.
void TFCariBakiye::BtnExcelClick()
{
    if (mt.rowCount() == 0)
        return;
    report::XlsxKitap k;
    kitapCercevesi(k, QStringLiteral("CARİ BAKİYE"), 6, 6, 6, 10);
    k.yaziBoyu(0, 0, 0, 6, 10);
    k.kalin(2, 0, 2, 6);
    const QStringList basliklar{QStringLiteral("CARİNO"), QStringLiteral("UNVAN"), QStringLiteral("BAKİYE"),
                                QStringLiteral("İL"), QStringLiteral("TEL"), QStringLiteral("PB"), QStringLiteral("MSTIP")};
    for (int c = 0; c < basliklar.size(); ++c)
        k.metin(2, c, basliklar[c]);
    const QStringList pbler{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    // The totals are added up again from the visible rows, so they can differ from the total
    // boxes, which cover all rows of the last refresh.
    double toplam[4] = {0, 0, 0, 0};
    int satir = 3;
    for (int r = 0; r < mt.visibleCount(); ++r, ++satir) {
        // visibleRow turns a position in the shown order into a row index of mt, which is what
        // value expects.
        const int i = mt.visibleRow(r);
        const double b = mt.value(i, QStringLiteral("Bakiye")).toDouble();
        const QString pb = mt.value(i, QStringLiteral("ParaBirimi")).toString();
        k.metin(satir, 0, mt.value(i, QStringLiteral("CariNo")).toString());
        k.metin(satir, 1, mt.value(i, QStringLiteral("CariUnvan")).toString());
        k.sayi(satir, 2, b);
        k.metin(satir, 3, mt.value(i, QStringLiteral("iL")).toString());
        k.metin(satir, 4, mt.value(i, QStringLiteral("Tel")).toString());
        k.metin(satir, 5, pb);
        k.metin(satir, 6, mt.value(i, QStringLiteral("MsTip")).toString());
        k.yaziBoyu(satir, 0, satir, 5, 8);
        // A row in a currency outside the four is still listed but enters no total, as in the
        // service's own sums.
        if (const int p = static_cast<int>(pbler.indexOf(pb)); p >= 0)
            toplam[p] += b;
    }
    ++satir;   // one empty row before the totals
    k.kalin(satir, 0, satir, 6);
    k.yaziBoyu(satir, 0, satir, 6, 10);
    // With 5 data rows the data fills rows 3 to 7, row 8 stays empty and the totals take rows 9 to
    // 12 in the order of pbler.
    for (int p = 0; p < 4; ++p, ++satir) {
        k.metin(satir, 1, QStringLiteral("TOPLAM %1 BAKİYE").arg(pbler[p]));
        k.sayi(satir, 2, toplam[p]);
    }
    TFOnizleme::dosyaAcici()(k.kaydet(excelDosyasi()));
}

void TFCariBakiye::BtnYazdirClick()
{
    gridYazdir(*dbgTV, windowTitle(), this);
}

// The row is used directly as an index into mt, so a number outside its rows is ignored before the
// account is read.
void TFCariBakiye::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt.rowCount())
        return;
    ozelCariEkraniAc(nullptr, mt.value(row, QStringLiteral("CariNo")).toString(), 184100);
}

} // namespace talvo
