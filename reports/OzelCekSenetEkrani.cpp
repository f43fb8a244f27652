/*
 * Shows cheques or notes by their current position in one grid, with a shared base screen that a
 * PortfoyTuru adapts to either kind. The controls of the top bar are read by filtre(), and
 * BtnYazdirClick() passes that filter to CekSenetPortfoyService, which fills mt for the grid.
 * Presets from outside arrive through onAyarla() and tipAyarla() and count from the next run. The
 * cheque screen extends the filter with an amount range and adds a menu that opens the cheque
 * documents modally; the note screen only wires its print button.
 */
#include "reports/OzelCekSenetEkrani.h"

#include "cheques/BordroTurleri.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/FinansRaporu.h"
#include "shell/GridYazdir.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Adds a label and a check list to the end of the bar. The parent must already have a layout,
// since it is used without a test; the parent also owns both widgets.
CheckCombo* isaretListesi(QWidget* ust, const char* ad, const QString& etiket, const QList<std::pair<QString, QString>>& ogeler)
{
    auto* lay = ust->layout();
    lay->addWidget(new QLabel(etiket, ust));
    auto* c = new CheckCombo(ust);
    c->setObjectName(QLatin1String(ad));
    for (const auto& [kod, metin] : ogeler)
        c->addEntry(kod, metin);
    lay->addWidget(c);
    return c;
}

// Makes entries whose code is also their label, so "TL" becomes {"TL", "TL"} and the checked codes
// are the texts the user sees.
QList<std::pair<QString, QString>> ayni(const QStringList& l)
{
    QList<std::pair<QString, QString>> r;
    for (const QString& s : l)
        r.append({s, s});
    return r;
}

} // namespace

// The kind is kept as a reference in m_tur, so the object passed in must outlive the screen.
// Default ticks are set before the signals are connected, which leaves the first run to
// FormShow().
TFOzelCekSenetEkrani::TFOzelCekSenetEkrani(const PortfoyTuru& tur, QWidget* parent) : TFBaseRaporDialog(parent), m_tur(tur)
{
    ekranKimligi(*this, QString::fromLatin1(tur.formAdi), tur.baslik, tur.formNo);
    resize(1200, 680);
    // The captions do not follow the member names: BtnYazdir runs the list and BtnDuzenle is the
    // print button.
    BtnYazdir->setText(QStringLiteral("GÖSTER"));
    BtnDuzenle->setText(QStringLiteral("YAZDIR"));

    auto* lay = new QVBoxLayout(cxGroupBox2);
    m_ust = new QWidget(cxGroupBox2);
    m_ust->setObjectName(QStringLiteral("pnlUst"));
    // The layout installs itself on m_ust, and isaretListesi() adds to it, so it has to exist
    // before the first list is made.
    new QHBoxLayout(m_ust);
    lay->addWidget(m_ust);
    chb_Durum = isaretListesi(m_ust, "chb_Durum", QStringLiteral("Son Yer"), ayni(kPortfoyYerleri));
    cb_FiltrePB = isaretListesi(m_ust, "cb_FiltrePB", QStringLiteral("Filtre PB"),
                                ayni({QStringLiteral("Hepsi"), QStringLiteral("TL"), QStringLiteral("USD"),
                                      QStringLiteral("EUR"), QStringLiteral("GBP")}));
    m_ust->layout()->addWidget(new QLabel(QStringLiteral("Döküm PB"), m_ust));
    cb_DokumPB = new QComboBox(m_ust);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    cb_DokumPB->addItems(kDortParaBirimi);
    m_ust->layout()->addWidget(cb_DokumPB);
    cbDrm = isaretListesi(m_ust, "cbDrm", QStringLiteral("Drm"),
                          ayni({QString::fromLatin1(tur.drmHepsi), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3")}));
    // Here code and label differ: the filter asks for "0" and "1", the user sees the words. The
    // list has no entry for all, so it is not among those given to hepsiKuraliBagla().
    chbKarsiliksiz = isaretListesi(m_ust, "chbKarsiliksiz", QStringLiteral("Cari/Karşılıksız"),
                                   {{QStringLiteral("0"), QStringLiteral("CARI")}, {QStringLiteral("1"), QStringLiteral("KARSILIKSIZ")}});
    chb_Kendi = new QCheckBox(QString::fromUtf8(tur.kendiMetin), m_ust);
    chb_Kendi->setObjectName(QLatin1String(tur.kendiKutu));
    m_ust->layout()->addWidget(chb_Kendi);
    chb_Vade = new QCheckBox(QString::fromUtf8(tur.vadeMetin), m_ust);
    chb_Vade->setObjectName(QStringLiteral("chb_Vade"));
    m_ust->layout()->addWidget(chb_Vade);
    for (CheckCombo* c : {chb_Durum, cb_FiltrePB, cbDrm})
        hepsiKuraliBagla(c);
    chb_Durum->setChecked(QStringLiteral("PORTFOY"), true);
    chbKarsiliksiz->setChecked(QStringLiteral("0"), true);

    // The fields depend on the kind, as do the columns below: the serial number column is bound to
    // CekNo for cheques and to SenetNo for notes.
    CekSenetPortfoyService::alanlar(mt, tur.cek);
    dbgDBTV = new GridView(cxGroupBox2, QStringLiteral("dbgDBTV"));
    dbgDBTV->setTable(&mt);
    lay->addWidget(dbgDBTV, 1);
    // Each column is named after its field, for example "dbgDBTVTarih", and is read-only because
    // the grid only lists.
    const auto kolon = [this](const QString& alan, const QString& baslik, int en) {
        GridColumn* c = dbgDBTV->addColumn(QStringLiteral("dbgDBTV") + alan, alan, baslik, en);
        c->setReadOnly(true);
        return c;
    };
    kolon(QStringLiteral("Tarih"), QStringLiteral("Tarih"), 80);
    kolon(QStringLiteral("BordroNo"), QStringLiteral("Bordro No"), 70);
    kolon(QStringLiteral("BelgeNo"), QStringLiteral("Belge No"), 80);
    kolon(tur.cek ? QStringLiteral("CekNo") : QStringLiteral("SenetNo"), tur.cek ? QStringLiteral("Çek No") : QStringLiteral("Senet No"), 80);
    kolon(QStringLiteral("GeldigiKartNo"), QStringLiteral("Geldiği Kart No"), 100);
    kolon(QStringLiteral("GeldigiKartUnvan"), QStringLiteral("Geldiği Kart Ünvan"), 160);
    kolon(QStringLiteral("SonYerHesapNo"), QStringLiteral("Son Yer Hesap No"), 100);
    kolon(QStringLiteral("SonYerHesapUnvan"), QStringLiteral("Son Yer Hesap Ünvan"), 160);
    if (tur.cek) {
        kolon(QStringLiteral("BK"), QStringLiteral("BK"), 50);
        kolon(QStringLiteral("BankaUnvan"), QStringLiteral("Banka Ünvan"), 120);
        kolon(QStringLiteral("SK"), QStringLiteral("SK"), 50);
        kolon(QStringLiteral("SubeUnvan"), QStringLiteral("Şube Ünvan"), 120);
    }
    kolon(QStringLiteral("ParaBirimi"), QStringLiteral("PB"), 40);
    kolon(QStringLiteral("Vade"), QStringLiteral("Vade"), 80);
    GridColumn* tutar = kolon(QStringLiteral("Tutar"), QStringLiteral("Tutar"), 100);
    // amounts of different currencies are never added
    tutar->setFooterSum(true);
    // With rows of 100 TL, 50 TL and 30 USD the footer keeps 150 TL apart from 30 USD.
    tutar->setFooterSumPer(QStringLiteral("ParaBirimi"));
    tutar->setFooterFormat(QStringLiteral("###,###.00"));
    kolon(QStringLiteral("DParaBirimi"), QStringLiteral("D.PB"), 40);
    GridColumn* dtutar = kolon(QStringLiteral("DTutar"), QStringLiteral("D.Tutar"), 100);
    // One plain sum is enough here, because the converted amounts share a single output currency.
    dtutar->setFooterSum(true);
    dtutar->setFooterFormat(QStringLiteral("###,###.00"));
    kolon(QStringLiteral("Kesideci"), QStringLiteral("Keşideci"), 160);
    kolon(QStringLiteral("Ay"), QStringLiteral("Ay"), 40);
    kolon(QStringLiteral("AyIsim"), QStringLiteral("Ay İsim"), 80);
    dbgDBTV->setFilterRowVisible(true);

    lbKurEksik = new QLabel(dxStatusBar1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    dxStatusBar1->addWidget(lbKurEksik, 2);

    const auto calistir = [this] { BtnYazdirClick(); };
    // The lists run on closing, not on each tick, so ticking three entries costs one read.
    for (CheckCombo* c : {chb_Durum, cb_FiltrePB, cbDrm, chbKarsiliksiz})
        connectGuarded(c, &CheckCombo::closedUp, this, calistir);
    // Unlike the clicked signals below, this one also fires when code changes the index, so code
    // that sets the currency has to block it.
    connectGuarded(cb_DokumPB, &QComboBox::currentIndexChanged, this, calistir);
    connectGuarded(chb_Kendi, &QCheckBox::clicked, this, calistir);
    connectGuarded(chb_Vade, &QCheckBox::clicked, this, calistir);
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, calistir);
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgDBTV, &GridView::rowDoubleClicked, this, [this](int r) { dbgDBTVCellDblClick(r); });
    // Comes after the columns have been added, so the layout is set up for a complete grid.
    izgaraDuzeni(dbgDBTV, QString::fromLatin1(m_tur.izgara));
}

TFOzelCekSenetEkrani::~TFOzelCekSenetEkrani()
{
    // closing the lists while the children are hidden must not run the list any more
    for (QObject* o : std::initializer_list<QObject*>{chb_Durum, cb_FiltrePB, cbDrm, chbKarsiliksiz, cb_DokumPB})
        QObject::disconnect(o, nullptr, this, nullptr);
    // mt is a member and is destroyed before QWidget deletes the child widgets. Without this the
    // grid would outlive the table it points to.
    dbgDBTV->setTable(nullptr);
    Screens::releaseInstance(QString::fromLatin1(m_tur.sinif), this);
}

void TFOzelCekSenetEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(QString::fromLatin1(m_tur.sinif), this);
    // The saved grid layout is read before the first run fills the list.
    izgaraDuzenleriniOku();
    BtnYazdirClick();
}

void TFOzelCekSenetEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    // The destructor releases the instance as well, which covers a screen destroyed without having
    // been closed.
    Screens::releaseInstance(QString::fromLatin1(m_tur.sinif), this);
}

// The two flags of chbKarsiliksiz are independent, so both or neither may be set. The document
// kind comes from tip, which the calling code sets and no control shows.
PortfoyFiltresi TFOzelCekSenetEkrani::filtre() const
{
    PortfoyFiltresi f;
    f.yerler = chb_Durum->checkedCodes();
    f.paraBirimleri = cb_FiltrePB->checkedCodes();
    f.kendi = chb_Kendi->isChecked();
    f.vadesiGelmemis = chb_Vade->isChecked();
    f.drm = durumOgeleri(cbDrm);
    f.cari = chbKarsiliksiz->isChecked(QStringLiteral("0"));
    f.karsiliksiz = chbKarsiliksiz->isChecked(QStringLiteral("1"));
    f.tip = tip;
    f.dokumPB = cb_DokumPB->currentText();
    return f;
}

// The factor count and its label are cleared first, so a run that fails leaves no count from the
// run before. filtre() is virtual, which is how the cheque screen's amounts get in.
void TFOzelCekSenetEkrani::BtnYazdirClick()
{
    kurEksigi.sifirla();
    lbKurEksik->clear();
    try {
        CekSenetPortfoyService(*Dm, m_tur).oku(mt, filtre(), kurEksigi);
    } catch (const GirdiHatasi& e) {
        // Refused input empties the list, so that old rows do not stand under a filter they were
        // not read with. Only GirdiHatasi is handled here; other exceptions go on to the caller.
        mt.clear();
        Dialogs::showMessage(e.message());
        return;
    }
    lbKurEksik->setText(kurEksigi.metin());
}

void TFOzelCekSenetEkrani::onAyarla(const CekSenetOnAyar& a)
{
    // Blocked signals keep the presets from starting a run for each control they change. Nothing
    // is read here: the values take effect with the next run.
    const QSignalBlocker b1(chbKarsiliksiz), b2(chb_Durum), b3(cb_DokumPB), b4(chb_Kendi);
    // A value other than these two words clears both ticks.
    chbKarsiliksiz->setChecked(QStringLiteral("0"), a.karsiliksiz == QLatin1String("CARI"));
    chbKarsiliksiz->setChecked(QStringLiteral("1"), a.karsiliksiz == QLatin1String("KARSILIKSIZ"));
    // Each position is set one by one, so earlier ticks do not linger: "HEPSI" ticks the whole
    // list, "PORTFOY" that one alone, and an unknown word none.
    for (const QString& y : kPortfoyYerleri)
        chb_Durum->setChecked(y, a.durum == QLatin1String("HEPSI") || y == a.durum);
    // An empty currency leaves the current choice as it is.
    if (!a.dokumPB.isEmpty())
        cb_DokumPB->setCurrentText(a.dokumPB);
    chb_Kendi->setChecked(a.kendi);
}

void TFOzelCekSenetEkrani::izgaraYazdir()
{
    gridYazdir(*dbgDBTV, windowTitle(), this);
}

void TFOzelCekSenetEkrani::dbgDBTVCellDblClick(int satir)
{
    // The row number is checked against mt because it is used to read the serial from there.
    if (satir < 0 || satir >= mt.rowCount())
        return;
    CekSenetPortfoyService(*Dm, m_tur).arac().tarihce(mt.value(satir, QStringLiteral("BelgeNo")).toString());
}

// ---- cheques ----------------------------------------------------------------------------

namespace {

// One document of the cheque menu: the action's object name, its caption, the screen class to
// create, the form number and the message for a missing right. The number serves both for the
// rights check and as the tag of the opened form. Captions and messages are read as UTF-8, the
// names as Latin-1.
struct CekBelgesi {
    const char* aksiyon;
    const char* metin;
    const char* sinif;
    int formNo;
    const char* yetkiYok;
    bool serbest;   // "Serbest" kind, no sale
};
// The position is the index given to belgeAc() and must match the action list in the
// TFOzelCekEkrani constructor. Added or removed rows also mean changing the bounds 5 and 4 used
// there and in belgeAc().
const CekBelgesi kCekBelgeleri[] = {
    {"Alim1", "Alım", "TFrmCekAlimi", 172211, "Çek Alım Ekranına Yetkiniz Bulunmamaktadır.", true},
    {"Kesim1", "Kesim", "TFCekKesim", 172212, "Çek Kesim Ekranına Yetkiniz Bulunmamaktadır.", true},
    {"Ciro1", "Ciro", "TFrmCekCiro", 172221, "Çek Ciro Ekranına Yetkiniz Bulunmamaktadır.", false},
    {"ade1", "İade", "TFrmCekIade", 172223, "Çek İade Ekranına Yetkiniz Bulunmamaktadır.", false},
    {"Caridenade1", "Caridenİade", "TFrmCekCaridenIade", 172251, "Çek Cariden İade Ekranına Yetkiniz Bulunmamaktadır.", false},
};

} // namespace

TFOzelCekEkrani::TFOzelCekEkrani(QWidget* parent) : TFOzelCekSenetEkrani(ozelCekEkrani(), parent)
{
    auto* ust = ustCubuk()->layout();
    cb_Bakiye = new QCheckBox(QStringLiteral("TUTAR"), ustCubuk());
    cb_Bakiye->setObjectName(QStringLiteral("cb_Bakiye"));
    edtBakiye1 = new QLineEdit(ustCubuk());
    edtBakiye1->setObjectName(QStringLiteral("edtBakiye1"));
    EdtBakiye2 = new QLineEdit(ustCubuk());
    EdtBakiye2->setObjectName(QStringLiteral("EdtBakiye2"));
    for (QWidget* w : std::initializer_list<QWidget*>{cb_Bakiye, edtBakiye1, EdtBakiye2})
        ust->addWidget(w);
    edtBakiye1->setEnabled(false);
    EdtBakiye2->setEnabled(false);
    // The tick only opens or closes the two fields; tick and amounts are read with the next run.
    connectGuarded(cb_Bakiye, &QCheckBox::clicked, this, [this] {
        edtBakiye1->setEnabled(cb_Bakiye->isChecked());
        EdtBakiye2->setEnabled(cb_Bakiye->isChecked());
    });

    BtnDokum = new QPushButton(QStringLiteral("YAZDIR"), cxGroupBox3);
    BtnDokum->setObjectName(QStringLiteral("BtnDokum"));
    auto* bar = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout());
    bar->insertWidget(bar->indexOf(BtnDuzenle) + 1, BtnDokum);
    // BtnDokum takes the place right after this button with the same caption, so only one of the
    // two is shown.
    BtnDuzenle->setVisible(false);
    connectGuarded(BtnDokum, &QPushButton::clicked, this, [this] { izgaraYazdir(); });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // Pointers to the members let the loop fill them in table order; the handler copies i, so each
    // action keeps its own index.
    QAction** aksiyonlar[] = {&Alim1, &Kesim1, &Ciro1, &ade1, &Caridenade1};
    for (int i = 0; i < 5; ++i) {
        QAction* a = pmGrid->addAction(QString::fromUtf8(kCekBelgeleri[i].metin));
        a->setObjectName(QLatin1String(kCekBelgeleri[i].aksiyon));
        *aksiyonlar[i] = a;
        connectGuarded(a, &QAction::triggered, this, [this, i] { belgeAc(i); });
    }
    dbgDBTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(dbgDBTV, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& p) { pmGrid->popup(dbgDBTV->mapToGlobal(p)); });
}

// One function shared by all instances and returned by reference, so that it can be replaced.
// While it is empty, belgeAc() uses exec().
std::function<void(QDialog&)>& TFOzelCekEkrani::modalGoster()
{
    static std::function<void(QDialog&)> f;
    return f;
}

// Opens one cheque document modally and deletes it afterwards. The order matters: the right is
// checked before a screen is created, and the tag and presets are set before it is shown. An index
// outside the table is pulled to its nearest end, so -1 opens the first document and 9 the last.
void TFOzelCekEkrani::belgeAc(int i)
{
    const CekBelgesi& b = kCekBelgeleri[std::clamp(i, 0, 4)];
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, b.formNo)) {
        Dialogs::showMessage(QString::fromUtf8(b.yetkiYok));
        return;
    }
    const QString sinif = QString::fromLatin1(b.sinif);
    // A registered instance of this class means the document is already open, and a second one is
    // not created.
    if (Screens::instance(sinif))
        return;
    // The screen has no parent, so this method must delete it. The QPointer becomes null if the
    // screen is deleted while it is shown.
    QPointer<QWidget> w = Screens::create(sinif, nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QString::fromUtf8(b.metin)));
        return;
    }
    setFormTag(w, b.formNo);
    if (b.serbest) {
        // The child widgets are looked up by object name, and a screen without them is simply left
        // as it is.
        if (auto* t = w->findChild<QComboBox*>(QStringLiteral("CbTip")))
            t->setCurrentIndex(0);
        if (auto* s = w->findChild<QLineEdit*>(QStringLiteral("EdtSatis"))) {
            s->setVisible(false);
            s->setText(QStringLiteral("0"));
        }
    }
    Screens::setInstance(sinif, w);
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
        if (modalGoster())
            modalGoster()(*d);
        else
            d->exec();
    }
    // Still set only if the screen has survived being shown; otherwise releasing and deleting
    // would touch a dead object.
    if (w) {
        Screens::releaseInstance(sinif, w);
        delete w.data();
    }
}

PortfoyFiltresi TFOzelCekEkrani::filtre() const
{
    PortfoyFiltresi f = TFOzelCekSenetEkrani::filtre();
    // The amounts go on as typed text, even while the box is unticked; tutarVar carries the tick.
    f.tutarVar = cb_Bakiye->isChecked();
    f.tutar1 = edtBakiye1->text();
    f.tutar2 = EdtBakiye2->text();
    return f;
}

// ---- notes ------------------------------------------------------------------------------

TFOzelSenetEkrani::TFOzelSenetEkrani(QWidget* parent) : TFOzelCekSenetEkrani(ozelSenetEkrani(), parent)
{
    // The base only captions this button; it is connected here because the cheque screen hides it
    // and prints through BtnDokum.
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { izgaraYazdir(); });
}

} // namespace talvo
