/*
 * One form serves four tracking screens, sales and purchase, orders and quotations, and a
 * TakipTuru describes how they differ. The constructor builds the filters and, for each tab, a
 * grid, a table and possibly a menu, kept in parallel lists under the tab's index. BtnYenileClick
 * is the centre: it turns the filters into a Kosul and has SiparisTakipService fill the table of
 * the active tab. Changing tabs, moving a row to another status and returning from an opened order
 * all lead back to it.
 */
#include "reports/orders/SiparisTakip.h"

#include "accounts/SutunSecici.h"
#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"
#include "reports/RaporCercevesi.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/Onizleme.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvo {

namespace {

using K = TakipTuru::Kind;

const QString kDegismis = QStringLiteral("Satır bu arada başka bir kullanıcı tarafından değiştirildi; liste yenilendi.");
const QString kAlinmis = QStringLiteral("Bu teklif satırı bir siparişe alınmış; aktif edilemez.");

// Fields missing from the table get a width of 85.
int sutunGenisligi(const QString& alan)
{
    static const QHash<QString, int> g = {
        {QStringLiteral("HareketNo"), 60}, {QStringLiteral("SiraNo"), 45},     {QStringLiteral("Tarih"), 80},
        {QStringLiteral("CariNo"), 80},    {QStringLiteral("Unvan"), 160},     {QStringLiteral("Aciklama"), 140},
        {QStringLiteral("OzelSartlar"), 140}, {QStringLiteral("ModelUnvan"), 140}, {QStringLiteral("StokKod"), 110},
        {QStringLiteral("ParaBirimi"), 40}, {QStringLiteral("KdvOran"), 50},   {QStringLiteral("BasTarih"), 80},
        {QStringLiteral("BitTarih"), 80},
    };
    return g.value(alan, 85);
}

QLineEdit* tarihAlani(QWidget* ust, const char* ad)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    // The mask asks for digits around fixed dots, so text() on an untouched field returns the two
    // dots and not an empty string. A test for emptiness alone would not recognise a blank date.
    e->setInputMask(QStringLiteral("99.99.9999;_"));
    e->setMaximumWidth(95);
    return e;
}

} // namespace

// Which controls exist depends on the kind: quotations get just a date pair, purchase orders add
// the check boxes, and sales orders also get the order number, the Excel button and the column
// chooser. Other methods test some of these pointers for null to find out, so the ones not created
// here have to stay null.
TFSiparisTakip::TFSiparisTakip(const TakipTuru& t, QWidget* parent) : TFBaseForm(parent), tur(t)
{
    setObjectName(QLatin1String(t.formAdi));
    setWindowTitle(QString::fromUtf8(t.baslik));
    Tag = t.formNo;
    resize(1150, 640);
    const bool satis = t.kind == K::SatisSiparis;
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    lay->addLayout(ust);
    if (t.siparis()) {
        auto* kutu = new QGroupBox(cxGroupBox1);
        kutu->setObjectName(QStringLiteral("cxGroupBox2"));
        auto* kl = new QHBoxLayout(kutu);
        const auto filtre = [&](QCheckBox*& cb, const char* ad, const char* metin) {
            cb = new QCheckBox(QString::fromUtf8(metin), kutu);
            cb->setObjectName(QLatin1String(ad));
            kl->addWidget(cb);
            // clicked reports the user's clicks but not setChecked, so code that ticks a box has
            // to call cbSipTarihClick itself, as FormShow does.
            connectGuarded(cb, &QCheckBox::clicked, this, [this] { cbSipTarihClick(); });
        };
        filtre(cbSipTarih, "cbSipTarih", "Sipariş Tarihi");
        EdtSipTrh1 = tarihAlani(kutu, "EdtSipTrh1");
        EdtSipTrh2 = tarihAlani(kutu, "EdtSipTrh2");
        kl->addWidget(EdtSipTrh1);
        kl->addWidget(EdtSipTrh2);
        filtre(cbTerminTarih, "cbTerminTarih", "Termin Tarihi");
        EdtTerminTrh1 = tarihAlani(kutu, "EdtTerminTrh1");
        EdtTerminTrh2 = tarihAlani(kutu, "EdtTerminTrh2");
        kl->addWidget(EdtTerminTrh1);
        kl->addWidget(EdtTerminTrh2);
        if (satis) {
            filtre(chbSiparis, "chbSiparis", "Sipariş No");
            Edthareketno = new QLineEdit(kutu);
            Edthareketno->setObjectName(QStringLiteral("Edthareketno"));
            Edthareketno->setReadOnly(true);
            Edthareketno->setMaximumWidth(110);
            kl->addWidget(Edthareketno);
            QAction* ara = addLookupButton(Edthareketno);
            connectGuarded(ara, &QAction::triggered, this, [this] { EdthareketnoPropertiesButtonClick(); });
        }
        kl->addStretch();
        ust->addWidget(kutu, 1);
        // Brings the edits in line with the still unticked boxes, so it has to wait until all of
        // them have been created.
        cbSipTarihClick();
        BtnYenile = new QPushButton(QString::fromUtf8(satis ? "YENİLE" : "Göster"), cxGroupBox1);
        BtnYenile->setObjectName(QStringLiteral("BtnYenile"));
        BtnYazdir = new QPushButton(QString::fromUtf8(satis ? "YAZDIR" : "Yazdır"), cxGroupBox1);
        BtnYazdir->setObjectName(QStringLiteral("BtnYazdir"));
        ust->addWidget(BtnYenile);
        ust->addWidget(BtnYazdir);
        connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
        if (satis) {
            BtnExcel = new QPushButton(QStringLiteral("EXCEL"), cxGroupBox1);
            BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
            ust->addWidget(BtnExcel);
            connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
            // The chooser's two lists and two buttons are created by this call and handed back
            // through the arguments, so the buttons can be connected only afterwards.
            lay->addLayout(sutunSeciciSatiri(cxGroupBox1, cbGorunen, cbGorunmeyen, cxButton1, cxButton2));
            connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { sutunTasi(false); });
            connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { sutunTasi(true); });
        }
    } else {
        ust->addWidget(new QLabel(QStringLiteral("Teklif Tarihi"), cxGroupBox1));
        EdtTarih1 = tarihAlani(cxGroupBox1, "EdtTarih1");
        EdtTarih2 = tarihAlani(cxGroupBox1, "EdtTarih2");
        ust->addWidget(EdtTarih1);
        ust->addWidget(EdtTarih2);
        BtnYenile = new QPushButton(QStringLiteral("GÖSTER"), cxGroupBox1);
        BtnYenile->setObjectName(QStringLiteral("BtnGoster"));
        ust->addWidget(BtnYenile);
        ust->addStretch();
    }
    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });

    sekmeler = new QTabWidget(cxGroupBox1);
    sekmeler->setObjectName(QLatin1String(t.sekmeKontrol));
    lay->addWidget(sekmeler, 1);
    // The tab index i is also the index into izgaralar, listeler and menuler. Each pass therefore
    // has to append exactly one entry to all three, which is why a tab without a menu still adds a
    // null.
    for (int i = 0; i < t.sekmeler.size(); ++i) {
        const TakipSekmesi& s = t.sekmeler[i];
        auto* sayfa = new QWidget(sekmeler);
        sayfa->setObjectName(QLatin1String(s.ad));
        auto* sl = new QVBoxLayout(sayfa);
        sl->setContentsMargins(0, 0, 0, 0);
        auto* mt = new MemTable(this);
        mt->setObjectName(QLatin1String(s.liste));
        SiparisTakipService::alanlar(*mt);
        auto* g = new GridView(sayfa, QLatin1String(s.izgara));
        g->setTable(mt);
        g->setEditable(false);
        g->setInsertAllowed(false);
        g->setDeleteAllowed(false);
        for (const auto& [alan, baslik] : takipSutunlari(t, i)) {
            // the same name in every grid: the column chooser and the layouts find them by it
            GridColumn* c = g->addColumn(QStringLiteral("dbgTV") + alan, alan, baslik, sutunGenisligi(alan));
            c->setReadOnly(true);
            // The display format comes from the table's field, so a format set in
            // SiparisTakipService::alanlar reaches the tabs without being repeated here.
            const QString bicim = mt->field(mt->fieldIndex(alan)).displayFormat;
            if (!bicim.isEmpty())
                c->setDisplayFormat(bicim);
            if (alan == QLatin1String("Miktar")) {
                c->setFooterSum(true);
                // The local string called bicim doesn't get in the way: a name in front of :: is
                // looked up among namespaces and types, not variables.
                c->setFooterFormat(bicim::kIkiHane);
            } else if (alan == QLatin1String("Tutar") || alan == QLatin1String("KdvTutar") ||
                       alan == QLatin1String("TopTutar")) {
                // amounts of different currencies are never added
                c->setFooterSum(true);
                c->setFooterFormat(bicim::kIkiHane);
                c->setFooterSumPer(QStringLiteral("ParaBirimi"));
            }
        }
        sl->addWidget(g);
        sekmeler->addTab(sayfa, QString::fromUtf8(s.baslik));
        // The number is taken before the grid is appended, so the first tab gets 1. The sections
        // follow the order of the tabs, and reordering the tabs would give a grid the layout
        // stored for another.
        izgaraDuzeni(g, QLatin1String(t.izgaraBolumu) + QString::number(izgaralar.size() + 1));
        izgaralar << g;
        listeler << mt;
        QMenu* m = nullptr;
        if (s.menu) {
            m = new QMenu(this);
            m->setObjectName(QLatin1String(s.menu));
            g->setContextMenuPolicy(Qt::CustomContextMenu);
            // The position arrives in the grid's own coordinates, while popup expects screen
            // coordinates.
            connectGuarded(g, &QWidget::customContextMenuRequested, this,
                           [m, g](const QPoint& p) { m->popup(g->mapToGlobal(p)); });
        }
        menuler << m;
        if (t.hedefSinif)
            connectGuarded(g, &GridView::rowDoubleClicked, this, [this, i](int r) { izgaraCiftTiklandi(i, r); });
    }
    // Needs the menus of all tabs, so it runs after the loop above. A transition whose tab has no
    // menu still gets an action, owned by the form, which keeps ogeler in step with tur.gecisler.
    for (int j = 0; j < t.gecisler.size(); ++j) {
        const TakipGecisi& gc = t.gecisler[j];
        QMenu* m = menuler.value(gc.sekme);
        QAction* a = m ? m->addAction(QString::fromUtf8(gc.oge)) : new QAction(QString::fromUtf8(gc.oge), this);
        QString ad = QLatin1String(gc.isleyici);
        ad.chop(5);   // "...Click"
        a->setObjectName(ad);
        connectGuarded(a, &QAction::triggered, this, [this, j] { durumTasi(j); });
        ogeler << a;
    }
    // choosing a tab refreshes it
    connectGuarded(sekmeler, &QTabWidget::currentChanged, this, [this] {
        // Connected once the tabs are in place: adding the first tab changes the current index
        // from -1 to 0, which would otherwise start a query while the form is still being built.
        if (!m_yenileniyor)
            BtnYenileClick();
    });
}

TFSiparisTakip::~TFSiparisTakip()
{
    // The tables and the grids are both destroyed later, with the form's children. Detaching first
    // means no grid still refers to a table that has already gone.
    for (GridView* g : izgaralar)
        g->setTable(nullptr);
    Screens::releaseInstance(QLatin1String(tur.sinif), this);
}

int TFSiparisTakip::aktifSekme() const
{
    return sekmeler->currentIndex();
}

void TFSiparisTakip::sekmeSec(int sekme)
{
    // Setting the index to its present value emits no currentChanged, so the refresh has to be
    // called directly in that case.
    if (sekme == aktifSekme()) {
        BtnYenileClick();
        return;
    }
    sekmeler->setCurrentIndex(sekme);   // refreshes through currentChanged
}

void TFSiparisTakip::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(QLatin1String(tur.sinif), this);
    izgaraDuzenleriniOku();
    // The chooser exists only for sales orders; the other kinds skip this step.
    if (cbGorunen)
        guarded([this] {
            sutunSeciciDoldur(izgaralar, cbGorunen, cbGorunmeyen, QLatin1String(raporCercevesi(QLatin1String(tur.sinif))->formAdi));
        });
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    if (tur.siparis()) {
        // Starts with the order date ticked and both ends set to today. The edits are enabled by
        // the explicit call, as setChecked doesn't trigger the click handler.
        cbSipTarih->setChecked(true);
        cbSipTarihClick();
        EdtSipTrh1->setText(bugun);
        EdtSipTrh2->setText(bugun);
    } else {
        EdtTarih1->setText(bugun);
        EdtTarih2->setText(bugun);
    }
    {
        // Keeps the return to the first tab from refreshing through currentChanged. The refresh
        // below would otherwise be a second query whenever another tab had been left open.
        const QSignalBlocker sessiz(sekmeler);
        sekmeler->setCurrentIndex(0);
    }
    // Comes last because kosul reads the dates filled in above.
    BtnYenileClick();
}

void TFSiparisTakip::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(QLatin1String(tur.sinif), this);
}

void TFSiparisTakip::cbSipTarihClick()
{
    // A kind without the check box is skipped. Unticking only disables the edits and leaves their
    // text, so kosul goes by the box and not by the content.
    const auto ac = [](QCheckBox* cb, std::initializer_list<QLineEdit*> l) {
        if (!cb)
            return;
        for (QLineEdit* e : l)
            if (e)
                e->setEnabled(cb->isChecked());
    };
    ac(cbSipTarih, {EdtSipTrh1, EdtSipTrh2});
    ac(cbTerminTarih, {EdtTerminTrh1, EdtTerminTrh2});
    ac(chbSiparis, {Edthareketno});
}

// Quotations are always limited by their date pair. For orders, a box that isn't ticked leaves its
// part of the Kosul unset, so with no box ticked it carries no restriction from this form.
SiparisTakipService::Kosul TFSiparisTakip::kosul() const
{
    SiparisTakipService::Kosul k;
    if (!tur.siparis()) {
        k.tarih = std::pair{tarihOku(EdtTarih1, QStringLiteral("Teklif Tarihi")),
                            tarihOku(EdtTarih2, QStringLiteral("Teklif Tarihi"))};
        return k;
    }
    if (cbSipTarih->isChecked())
        k.tarih = std::pair{tarihOku(EdtSipTrh1, QStringLiteral("Sipariş Tarihi")),
                            tarihOku(EdtSipTrh2, QStringLiteral("Sipariş Tarihi"))};
    if (cbTerminTarih->isChecked())
        k.termin = std::pair{tarihOku(EdtTerminTrh1, QStringLiteral("Termin Tarihi")),
                             tarihOku(EdtTerminTrh2, QStringLiteral("Termin Tarihi"))};
    if (chbSiparis && chbSiparis->isChecked())
        k.hareketNo = Edthareketno->text();
    return k;
}

void TFSiparisTakip::BtnYenileClick()
{
    const int s = aktifSekme();
    // value returns null for an index outside the list, which covers the index of -1 that a tab
    // widget without a current tab reports.
    MemTable* mt = listeler.value(s);
    if (!mt)
        return;
    // Emptied before the query, so a failed refresh shows an empty list and not rows that belong
    // to earlier filters. The other tabs keep their rows until they are chosen.
    mt->clear();
    // kosul is called inside the callback, so an error thrown while reading a date passes through
    // listeyiDoldur just like one from the query.
    listeyiDoldur(*mt, QString::fromUtf8(tur.siparis() ? "Siparişler Listelenemedi!" : "Teklifler Listelenemedi!"),
                  [&] { SiparisTakipService(*Dm, tur).listele(s, kosul(), *mt); });
}

// gecis is the index of a transition in tur.gecisler. The row comes from the tab named by that
// transition, not from whichever tab is active.
void TFSiparisTakip::durumTasi(int gecis)
{
    const TakipGecisi& g = tur.gecisler.value(gecis);
    MemTable* mt = listeler.value(g.sekme);
    GridView* iz = izgaralar.value(g.sekme);
    if (!mt || mt->rowCount() == 0)
        return;
    const int r = iz->currentRow();
    if (r < 0 || r >= mt->rowCount())
        return;
    // The two numbers together identify the line and are read before the service runs, since the
    // refresh below empties the table.
    const qint64 hno = mt->value(r, QStringLiteral("HareketNo")).toLongLong();
    const int sno = mt->value(r, QStringLiteral("SiraNo")).toInt();
    SiparisTakipService::Sonuc sonuc;
    // A false result ends the method without a message from here and without a refresh, so the
    // list stays as it was.
    if (!kayitYap([&] { sonuc = SiparisTakipService(*Dm, tur).tasi(hno, sno, g.sekme, g); }))
        return;
    if (sonuc == SiparisTakipService::Sonuc::Degismis)
        Dialogs::showMessage(kDegismis);
    else if (sonuc == SiparisTakipService::Sonuc::Alinmis)
        Dialogs::showMessage(kAlinmis);
    // Runs for each outcome that gets this far, including the two refusals: kDegismis tells the
    // user that the list has been renewed, and this call makes that true.
    BtnYenileClick();
}

void TFSiparisTakip::izgaraCiftTiklandi(int sekme, int row)
{
    MemTable* mt = listeler.value(sekme);
    if (!tur.hedefSinif || !mt || row < 0 || row >= mt->rowCount())
        return;
    // The right checked is the one for the form about to be opened, not for this tracking screen.
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, tur.hedefFormNo)) {
        Dialogs::showMessage(yetkiYokMetni(tur.hedefAd));
        return;
    }
    const RaporHedefi h{tur.hedefFormNo, tur.hedefAd, tur.hedefSinif, tur.hedefAd};
    raporHedefiniAc(h, QString::number(mt->value(row, QStringLiteral("HareketNo")).toLongLong()), tur.hedefTekOrnek);
    // what was changed in the order shows at once
    BtnYenileClick();
}

void TFSiparisTakip::EdthareketnoPropertiesButtonClick()
{
    if (!Edthareketno)
        return;
    // The search settings are kept under the form's own object name, so the kinds don't share
    // them. The choice comes back in Dm->gvListeleReturn1, which lives outside this form and is
    // therefore copied at once. Without a choice the previous number stays.
    if (arabulKayitli(*Dm, objectName() + QStringLiteral(".Edthareketno"), SiparisTakipService(*Dm, tur).aramaSql(),
                      QStringLiteral("HareketNo"), QStringLiteral("50,50,100,20,20,150"), Edthareketno->text()))
        Edthareketno->setText(Dm->gvListeleReturn1);
}

void TFSiparisTakip::sutunTasi(bool goster)
{
    const RaporCercevesi* u = raporCercevesi(QLatin1String(tur.sinif));
    // The talvo:: prefix is required: inside the class the plain name finds this method, which
    // hides the free function.
    talvo::sutunTasi(izgaralar, cbGorunen, cbGorunmeyen, QLatin1String(u->formAdi), goster,
                     QString::fromUtf8(u->seciciHatasi));
}

void TFSiparisTakip::BtnYazdirClick()
{
    if (GridView* g = izgaralar.value(aktifSekme()))
        gridYazdir(*g, windowTitle(), this);
}

QString TFSiparisTakip::excelYolu() const
{
    // The file name is joined on directly, so VeriYolu has to end with a path separator.
    return Dm->VeriYolu + QStringLiteral("SatisSiparisOzel.xlsx");
}

void TFSiparisTakip::BtnExcelClick()
{
    const int s = aktifSekme();
    MemTable* mt = listeler.value(s);
    if (!mt)
        return;
    // Declared outside the try so that the file is opened after it. A failure to open is then not
    // reported as a failure to write.
    QString yol;
    try {
        const RaporKitabi k = SiparisTakipService(*Dm, tur).kitap(*mt, s);
        IslemIlerleme ilerleme(QStringLiteral("Excel dosyası hazırlanıyor..."), this);
        // The callback's return value passes the user's wish to stop on to the writer.
        yol = raporKitabiYaz(k, excelYolu(), [&](int i, int n) { return ilerleme(i, n); });
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Excel Dosyası Yazılamadı!"), e);
        return;
    }
    // cancelled: nothing written, nothing opened
    if (!yol.isEmpty())
        TFOnizleme::dosyaAcici()(yol);
}

// The four classes add no behaviour of their own. Each picks its TakipTuru, and a separate type
// for each lets the registry tell them apart.
TFOzelSatisSiparisEkrani::TFOzelSatisSiparisEkrani(QWidget* parent)
    : TFSiparisTakip(takipTuru(K::SatisSiparis), parent)
{
}

TFOzelSatinAlmaSiparisEkrani::TFOzelSatinAlmaSiparisEkrani(QWidget* parent)
    : TFSiparisTakip(takipTuru(K::SatinAlmaSiparis), parent)
{
}

TFOzelSatisTeklif::TFOzelSatisTeklif(QWidget* parent) : TFSiparisTakip(takipTuru(K::SatisTeklif), parent) {}

TFOzelSatinAlmaTeklif::TFOzelSatinAlmaTeklif(QWidget* parent) : TFSiparisTakip(takipTuru(K::SatinAlmaTeklif), parent)
{
}

void registerOrderTrackingScreens()
{
    // FormShow and the destructor look up the registry with tur.sinif, so the text in each
    // TakipTuru has to agree with the key given here.
    Screens::add<TFOzelSatisSiparisEkrani>(QStringLiteral("TFOzelSatisSiparisEkrani"));
    Screens::add<TFOzelSatinAlmaSiparisEkrani>(QStringLiteral("TFOzelSatinAlmaSiparisEkrani"));
    Screens::add<TFOzelSatisTeklif>(QStringLiteral("TFOzelSatisTeklif"));
    Screens::add<TFOzelSatinAlmaTeklif>(QStringLiteral("TFOzelSatinAlmaTeklif"));
}

} // namespace talvo
