/*
 * Shows the movements of a date range as four grids, and the detail window behind a single row.
 * The refresh button and FormShow lead to BtnTazeleClick, which takes one list of rows from
 * OzelIcmalHareketService::hesapla and deals it out to the grids. It also keeps that list with the
 * currency and dates it was computed for, and detayAc hands these kept values to the detail, so
 * the detail matches the figures on screen even if the boxes were edited since. The output
 * currency is read from the forms ini file in the constructor and written back in FormClose.
 */
#include "reports/OzelIcmalHareket.h"

#include "core/Dm.h"
#include "core/GirisBellegi.h"
#include "core/KurEksigi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "reports/FinansRaporTaban.h"
#include "reports/OzelIcmalListeleri.h"
#include "shell/IslemIlerleme.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFOzelIcmalHareket");
// Section and key of the remembered output currency. The constructor reads and FormClose writes
// under the same pair; changing either one loses the user's saved choice.
const QString kBolum = QStringLiteral("O_icmal");
const QString kAnahtar = QStringLiteral("cb_DokumParaBirimi");
// whole units: the summary is read at a glance
const QString kBicim = QStringLiteral("###,###");

// A separator bar 4 pixels thick, upright when dikey is true. A plain frame does not paint its
// palette's background, hence the automatic fill.
QFrame* maviCubuk(QWidget* parent, bool dikey)
{
    auto* f = new QFrame(parent);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(Qt::blue));
    f->setPalette(p);
    if (dikey)
        f->setFixedWidth(4);
    else
        f->setFixedHeight(4);
    return f;
}

} // namespace

// Sets the dates and registers the instance here and not on show, so both happen once for each
// form object.
TFOzelIcmalHareket::TFOzelIcmalHareket(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FOzelIcmalHareket"));
    setWindowTitle(QStringLiteral("Özel İcmal Hareket Ekranı"));
    setFixedSize(688, 521);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    BtnTazele = new QPushButton(cxGroupBox1);
    BtnTazele->setObjectName(QStringLiteral("BtnTazele"));
    BtnTazele->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtnTazele->setToolTip(QStringLiteral("Tazele"));
    BtnCikis = new QPushButton(cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    BtnCikis->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    BtnCikis->setToolTip(QStringLiteral("Çıkış"));
    auto* lbPB = new QLabel(QStringLiteral("Para Birimi"), cxGroupBox1);
    lbPB->setObjectName(QStringLiteral("lbParaBirimi"));
    cb_DokumParaBirimi = new QComboBox(cxGroupBox1);
    cb_DokumParaBirimi->setObjectName(QStringLiteral("cb_DokumParaBirimi"));
    // As the first entry this is the current one until the saved currency is found below.
    cb_DokumParaBirimi->addItem(kHepsi);
    cb_DokumParaBirimi->addItems(kDortParaBirimi);
    Ed_Tarih1 = new QLineEdit(cxGroupBox1);
    Ed_Tarih1->setObjectName(QStringLiteral("Ed_Tarih1"));
    auto* lbArasinda = new QLabel(QStringLiteral("arasında"), cxGroupBox1);
    lbArasinda->setObjectName(QStringLiteral("lbArasinda"));
    Ed_Tarih2 = new QLineEdit(cxGroupBox1);
    Ed_Tarih2->setObjectName(QStringLiteral("Ed_Tarih2"));
    for (QLineEdit* e : {Ed_Tarih1, Ed_Tarih2})
        e->setInputMask(QStringLiteral("99.99.9999;_"));
    for (QWidget* w : std::initializer_list<QWidget*>{BtnTazele, BtnCikis, lbPB, cb_DokumParaBirimi, Ed_Tarih1,
                                                      lbArasinda, Ed_Tarih2})
        ust->addWidget(w);
    ust->addStretch(1);
    lay->addLayout(ust);

    auto* izgaralar = new QGridLayout;
    izgaralar->setSpacing(0);
    // One order runs through the names, the grid pointers and the tables in mt. The values of
    // HareketIzgarasi must follow it as well, because they are used as indexes into mt; a new grid
    // has to be added in all of these places.
    const char* const adlar[] = {"Satis", "Alis", "Gelir", "Gider"};
    GridView** yerler[] = {&dbgTVSatis, &dbgTVAlis, &dbgTVGelir, &dbgTVGider};
    QFont kalin(QStringLiteral("Tahoma"), 9);
    kalin.setBold(true);
    for (int i = 0; i < 4; ++i) {
        const QString ad = QLatin1String(adlar[i]);
        auto* kutu = new QWidget(cxGroupBox1);
        kutu->setObjectName(QStringLiteral("gr_") + ad);
        auto* kl = new QVBoxLayout(kutu);
        kl->setContentsMargins(2, 2, 2, 2);
        MemTable& t = mt[size_t(i)];
        // Rows are appended by position, so the order is title, amount, index in m_satirlar.
        t.addField(QStringLiteral("Baslik"));
        t.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), kBicim);
        t.addField(QStringLiteral("Satir"), QMetaType(QMetaType::Int));
        auto* g = new GridView(kutu, QStringLiteral("dbgTV") + ad);
        g->setTable(&t);
        g->setEditable(false);
        g->setInsertAllowed(false);
        g->setDeleteAllowed(false);
        GridColumn* b = g->addColumn(QStringLiteral("dbgTV") + ad + QStringLiteral("Baslik"), QStringLiteral("Baslik"),
                                     QString(), 200);
        GridColumn* a = g->addColumn(QStringLiteral("dbgTV") + ad + QStringLiteral("Tutar"), QStringLiteral("Tutar"),
                                     QString(), 110);
        a->setDisplayFormat(kBicim);
        for (GridColumn* c : {b, a}) {
            c->setReadOnly(true);
            c->setCellFont(kalin);
        }
        g->addColumn(QStringLiteral("dbgTV") + ad + QStringLiteral("Satir"), QStringLiteral("Satir"), QString(), 10)
            ->setVisible(false);
        kl->addWidget(g);
        *yerler[i] = g;
        // Places the boxes at the corners of a 3 by 3 layout: i = 0 goes to row 0, column 0; 1 to
        // row 0, column 2; 2 to row 2, column 0; 3 to row 2, column 2. The middle row and column
        // stay free for the bars.
        izgaralar->addWidget(kutu, i < 2 ? 0 : 2, i % 2 == 0 ? 0 : 2);
    }
    // The upright bar spans the three rows of column 1 and the flat one the three columns of row
    // 1, so they cross in the centre cell.
    izgaralar->addWidget(maviCubuk(cxGroupBox1, true), 0, 1, 3, 1);
    izgaralar->addWidget(maviCubuk(cxGroupBox1, false), 1, 0, 1, 3);
    lay->addLayout(izgaralar, 1);
    lbKurEksik = new QLabel(cxGroupBox1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    lay->addWidget(lbKurEksik);

    // the output currency of the last closing; an old "YTL" or none is TL
    QString pb = IniFile(GirisBellegi::formsIni()).readString(kBolum, kAnahtar).trimmed();
    if (pb.isEmpty() || pb == QLatin1String("YTL"))
        pb = QStringLiteral("TL");
    // A saved text that is not in the list gives -1 and leaves the first entry selected.
    const int i = cb_DokumParaBirimi->findText(pb);
    if (i >= 0)
        cb_DokumParaBirimi->setCurrentIndex(i);
    // Read once, so both ends of the range rest on the same day even if midnight passes in
    // between. The range starts as yesterday to today.
    const QDate bugun = TDm::GetSqlDate();
    Ed_Tarih1->setText(fmt::dateToStr(bugun.addDays(-1)));
    Ed_Tarih2->setText(fmt::dateToStr(bugun));

    connectGuarded(BtnTazele, &QPushButton::clicked, this, [this] { BtnTazeleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // Just the Satis and Alis grids react to a double click; the other two have no connection.
    connectGuarded(dbgTVSatis, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVSatisCellDblClick(r); });
    connectGuarded(dbgTVAlis, &GridView::rowDoubleClicked, this, [this](int r) { dbgTVAlisCellDblClick(r); });
    Screens::setInstance(kSinif, this);
}

TFOzelIcmalHareket::~TFOzelIcmalHareket()
{
    // The four tables are members and are destroyed before the child grids, which must not keep
    // pointers to them.
    for (GridView* g : {dbgTVSatis, dbgTVAlis, dbgTVGelir, dbgTVGider})
        g->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

GridView* TFOzelIcmalHareket::izgara(HareketIzgarasi g) const
{
    switch (g) {
    case HareketIzgarasi::Satis:
        return dbgTVSatis;
    case HareketIzgarasi::Alis:
        return dbgTVAlis;
    case HareketIzgarasi::Gelir:
        return dbgTVGelir;
    case HareketIzgarasi::Gider:
        // Leaves the switch so that the last return also serves as the answer for a value outside
        // the enum, and each path returns a grid.
        break;
    }
    return dbgTVGider;
}

// Calculates again on each show with the dates in the boxes. The constructor set those once, so a
// form shown again keeps the range the user typed.
void TFOzelIcmalHareket::FormShow()
{
    // the screen keeps its fixed place and captions: no base show step
    guarded([this] { BtnTazeleClick(); });
}

void TFOzelIcmalHareket::FormClose()
{
    TFBaseForm::FormClose();
    // Saves the choice in the box, even if no refresh has used it yet. It is guarded so that a
    // failed write does not keep the release below from running.
    guarded([this] { IniFile(GirisBellegi::formsIni()).writeString(kBolum, kAnahtar, cb_DokumParaBirimi->currentText()); });
    Screens::releaseInstance(kSinif, this);
}

// Rows and m_satirlar are emptied together because the Satir values are indexes into that list.
// The kept currency and dates may stay: with no rows, detayAc returns before it reads them.
void TFOzelIcmalHareket::temizle()
{
    for (MemTable& t : mt)
        t.clear();
    m_satirlar.clear();
    lbKurEksik->clear();
}

void TFOzelIcmalHareket::BtnTazeleClick()
{
    // Done first, so each early return below leaves empty grids and no figures from an earlier
    // range.
    temizle();
    // Read once: the same text goes into the calculation and is later kept for the detail.
    const QString pb = cb_DokumParaBirimi->currentText();
    HareketSonucu r;
    QDate t1, t2;
    try {
        // a date that does not read stops the run before any query
        t1 = girilenTarih(Ed_Tarih1->text());
        t2 = girilenTarih(Ed_Tarih2->text());
        Dm->ReConn_to_DB();
        // Lives only inside the try, so it is gone before a handler opens a dialog.
        IslemIlerleme ilerleme(QStringLiteral("Özel icmal hareketleri hazırlanıyor..."), this);
        r = OzelIcmalHareketService(*Dm).hesapla(t1, t2, pb, [&ilerleme](int i, int n) { return ilerleme(i, n); });
    } catch (const GirdiHatasi& e) {
        // Wrong input shows its own text; it is caught ahead of the general handler, which would
        // title it as a failed calculation.
        Dialogs::showMessage(e.message());
        return;
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        // a summary with some of its sections would read as the whole range
        Dialogs::showError(QStringLiteral("İcmal Hareketleri Hazırlanamadı!"), e);
        return;
    }
    // Reached only after a complete run, so the list, currency and dates kept here belong
    // together.
    m_satirlar = r.satirlar;
    m_pb = pb;
    m_t1 = t1;
    m_t2 = t2;
    for (MemTable& t : mt)
        t.beginUpdate();
    // The index counts across all four grids. If the list holds Satis, Alis, Satis, the Satis grid
    // gets Satir 0 and 2 and the Alis grid gets 1, so the second Satis row leads back to
    // m_satirlar[2].
    for (int i = 0; i < m_satirlar.size(); ++i) {
        const HareketSatiri& s = m_satirlar[i];
        mt[size_t(s.izgara)].appendRow(QVariantList{s.baslik, s.tutar, i});
    }
    for (MemTable& t : mt)
        t.endUpdate();
    KurEksigi eksik;
    eksik.ekle(r.kurEksik);
    lbKurEksik->setText(eksik.metin());
}

// Opens the detail of a row in grid g. A row outside the table or an index outside the list is
// ignored.
void TFOzelIcmalHareket::detayAc(HareketIzgarasi g, int row)
{
    const MemTable& t = mt[size_t(g)];
    if (row < 0 || row >= t.rowCount())
        return;
    const int i = t.value(row, QStringLiteral("Satir")).toInt();
    if (i < 0 || i >= m_satirlar.size())
        return;
    TFOzelIcmalHareketDetay f(nullptr);
    // The detail gets its own copy of the row and does not reach back into m_satirlar.
    f.Satir = m_satirlar[i];
    f.Baslik = f.Satir.baslik;
    f.PB = m_pb;
    // The dates travel as text and FormShow of the detail parses them again, so dateToStr must
    // write a form that girilenTarih reads.
    f.Tarih1 = fmt::dateToStr(m_t1);
    f.Tarih2 = fmt::dateToStr(m_t2);
    TFOzelIcmalListe::modal(f);
}

// ---- the detail -----------------------------------------------------------------------------

TFOzelIcmalHareketDetay::TFOzelIcmalHareketDetay(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FOzelIcmalHareketDetay"));
    setWindowTitle(QStringLiteral("Özel İcmal Hareket Detay"));
    resize(398, 456);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("PB"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), kBicim);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    dbgTV->addColumn(QStringLiteral("dbgTVColumn1"), QStringLiteral("Unvan"), QString(), 228)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVColumn2"), QStringLiteral("PB"), QString(), 50)->setReadOnly(true);
    GridColumn* t = dbgTV->addColumn(QStringLiteral("dbgTVColumn3"), QStringLiteral("Tutar"), QString(), 112);
    t->setReadOnly(true);
    t->setDisplayFormat(kBicim);
    t->setFooterSum(true);
    // The closing 0 in the pattern forces a digit, so a sum of zero is written as 0; the cell
    // pattern ends in # and forces none.
    t->setFooterFormat(QStringLiteral("###,##0"));
    lay->addWidget(dbgTV, 1);
    auto* alt = new QWidget(cxGroupBox1);
    alt->setObjectName(QStringLiteral("Panel1"));
    alt->setFixedHeight(69);
    lay->addWidget(alt);
}

TFOzelIcmalHareketDetay::~TFOzelIcmalHareketDetay()
{
    // Same rule as in the form above: mt goes before the grid that shows it.
    dbgTV->setTable(nullptr);
}

// Loads the detail on show; the caller must have set Satir, PB and both dates by then.
void TFOzelIcmalHareketDetay::FormShow()
{
    TFBaseForm::FormShow();
    mt.clear();
    const char* const basliklar[] = {"Unvan", "PB", "Tutar"};
    // Captions are blanked first and set only once invoice lines are known to exist, so each early
    // return leaves a bare list.
    for (int c = 0; c < 3; ++c)
        dbgTV->columnAt(c)->setCaption(QString());
    HareketDetayi d;
    try {
        // The dates are parsed inside the try, so an unreadable one ends in the input message
        // below.
        d = OzelIcmalHareketService(*Dm).detay(Satir, PB, girilenTarih(Tarih1), girilenTarih(Tarih2));
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
        return;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Detay Hazırlanamadı!"), e);
        return;
    }
    if (!d.fatura)
        return;   // not an invoice line: an empty list without captions
    // The names double as captions, and their order must be that in which the constructor added
    // the columns.
    for (int c = 0; c < 3; ++c)
        dbgTV->columnAt(c)->setCaption(QLatin1String(basliklar[c]));
    mt.beginUpdate();
    for (const HareketDetaySatiri& r : d.satirlar)
        mt.appendRow(QVariantList{r.unvan, r.pb, r.tutar});
    mt.endUpdate();
}

} // namespace talvo
