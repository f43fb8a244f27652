/*
 * Shows one cash or bank account at a time, with a grid per currency, and lets the user step
 * through the accounts. One base screen is built from an OzelHesapTuru description, and the cash
 * screen adds its own buttons and figures to it. Typing, looking up or stepping to an account all
 * end in EdtHesapNoExit, which writes the title and runs the refresh. The refresh reads the
 * account through the service, fills the four tables and then calls the virtual rakamlar. The
 * period passes through the two date fields, which the refresh, the printout and the cash summary
 * all read.
 */
#include "reports/OzelHesapEkrani.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "reports/FinansRaporTaban.h"
#include "reports/KasaOzet.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

namespace {

QToolButton* aracDugmesi(QWidget* parent, const char* ad, const QString& metin, QLayout* lay)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(ad));
    b->setText(metin);
    lay->addWidget(b);
    return b;
}

QString tutarMetni(double v)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), v);
}

} // namespace

// Builds both kinds of screen from tur, with the differences on tur.banka. Only a reference to tur
// is kept, so the description must outlive the screen; the two used here are file-level constants
// of the service.
TFOzelHesapEkrani::TFOzelHesapEkrani(const OzelHesapTuru& tur, QWidget* parent) : TFBaseRaporDialog(parent), m_tur(tur)
{
    ekranKimligi(*this, QString::fromLatin1(tur.formAdi), tur.baslik, tur.formNo);
    resize(1000, 680);
    // The inherited buttons take new roles: BtnYazdir refreshes and BtnDuzenle prints. Their
    // handlers keep the inherited names, so BtnYazdirClick is the refresh.
    BtnYazdir->setText(QStringLiteral("GÖSTER"));
    BtnDuzenle->setText(QStringLiteral("YAZDIR"));
    // the navigation between "YAZDIR" and "ÇIKIŞ"
    auto* ust = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout());
    auto* gezinti = new QHBoxLayout;
    // A layout of its own keeps the four navigation buttons together when the cash screen later
    // inserts its buttons at this same place.
    ust->insertLayout(ust->indexOf(BtnDuzenle) + 1, gezinti);
    btnBarLargeButton1 = aracDugmesi(cxGroupBox3, "btnBarLargeButton1", QStringLiteral("İlk Kayıt"), gezinti);
    btnBarLargeButton4 = aracDugmesi(cxGroupBox3, "btnBarLargeButton4", QStringLiteral("Önceki Kayıt"), gezinti);
    btnBarLargeButton3 = aracDugmesi(cxGroupBox3, "btnBarLargeButton3", QStringLiteral("Sonraki Kayıt"), gezinti);
    btnBarLargeButton2 = aracDugmesi(cxGroupBox3, "btnBarLargeButton2", QStringLiteral("Son Kayıt"), gezinti);

    auto* lay = new QVBoxLayout(cxGroupBox2);
    auto* ust2 = new QGridLayout;
    lay->addLayout(ust2);
    auto* etiket = new QLabel(QString::fromUtf8(tur.etiket), cxGroupBox2);
    EdtHesapNo = new QLineEdit(cxGroupBox2);
    EdtHesapNo->setObjectName(QLatin1String(tur.alan));
    // In a Qt input mask # is an optional position, so a short or empty number is still acceptable
    // and editingFinished is still emitted for it.
    EdtHesapNo->setInputMask(QStringLiteral("###.##.#####"));
    EdtHesapUnvan = new QLineEdit(cxGroupBox2);
    EdtHesapUnvan->setObjectName(QLatin1String(tur.unvanAlani));
    EdtHesapUnvan->setReadOnly(true);
    ust2->addWidget(etiket, 0, 0);
    ust2->addWidget(EdtHesapNo, 0, 1);
    ust2->addWidget(EdtHesapUnvan, 0, 2, 1, 4);
    const QByteArray dugmeAdi = QByteArray(tur.alan) + "Button";
    connectGuarded(aramaDugmesi(EdtHesapNo, dugmeAdi.constData()), &QAction::triggered, this,
                   [this] { EdtHesapNoPropertiesButtonClick(); });
    connectGuarded(EdtHesapNo, &QLineEdit::editingFinished, this, [this] { EdtHesapNoExit(); });

    const auto radyo = [this](const char* ad, const QString& metin) {
        auto* r = new QRadioButton(metin, cxGroupBox2);
        r->setObjectName(QLatin1String(ad));
        // clicked rather than toggled: it comes once for a choice of the user, while toggled would
        // also come from the button that loses its mark. setChecked does not emit it, so code that
        // selects a button must call rb_AralikClick itself.
        connectGuarded(r, &QRadioButton::clicked, this, [this] { rb_AralikClick(); });
        return r;
    };
    rb_Aralik = radyo("rb_Aralik", QStringLiteral("Tarih Aralıkları"));
    Ed_Trh1 = new QLineEdit(cxGroupBox2);
    Ed_Trh1->setObjectName(QStringLiteral("Ed_Trh1"));
    Ed_Trh2 = new QLineEdit(cxGroupBox2);
    Ed_Trh2->setObjectName(QStringLiteral("Ed_Trh2"));
    // Here 9 asks for a digit at every position, and the underscore marks the places still blank.
    for (QLineEdit* e : {Ed_Trh1, Ed_Trh2})
        e->setInputMask(QStringLiteral("99.99.9999;_"));
    rb_gun = radyo("rb_gun", QStringLiteral("Son"));
    Ed_Gun = new QSpinBox(cxGroupBox2);
    Ed_Gun->setObjectName(QStringLiteral("Ed_Gun"));
    Ed_Gun->setRange(1, 3650);
    Ed_Gun->setValue(7);
    rb_ay = radyo("rb_ay", QStringLiteral("Son Ay"));
    ust2->addWidget(rb_Aralik, 1, 0);
    ust2->addWidget(Ed_Trh1, 1, 1);
    ust2->addWidget(Ed_Trh2, 1, 2);
    ust2->addWidget(rb_gun, 1, 3);
    ust2->addWidget(Ed_Gun, 1, 4);
    ust2->addWidget(rb_ay, 1, 5);
    // A changed day count moves the dates only while its own choice is active; otherwise it would
    // overwrite a range typed by hand.
    connectGuarded(Ed_Gun, &QSpinBox::valueChanged, this, [this] {
        if (rb_gun->isChecked())
            rb_AralikClick();
    });

    Sekmeler = new QTabWidget(cxGroupBox2);
    Sekmeler->setObjectName(QStringLiteral("cxPageControl1"));
    lay->addWidget(Sekmeler, 1);
    const QString onek = tur.banka ? QStringLiteral("dbgTV") : QStringLiteral("dbgDBTV");
    // The index ties together the currency code, its table in liste, its grid and its tab. The
    // lambdas connected below take i by value, as they run long after the loop has ended.
    for (int i = 0; i < kDortParaBirimi.size(); ++i) {
        const QString pb = kDortParaBirimi[i];
        MemTable& mt = liste(i);
        OzelHesapService::alanlar(mt);
        auto* g = new GridView(Sekmeler, onek + pb);
        g->setTable(&mt);
        const auto kolon = [&](const char* alan, const QString& baslik, int en, bool gorunur) {
            GridColumn* c = g->addColumn(onek + pb + QLatin1String(alan), QLatin1String(alan), baslik, en);
            c->setVisible(gorunur);
            c->setReadOnly(true);
            return c;
        };
        kolon("Tarih", QStringLiteral("Tarih"), 80, true);
        if (tur.banka)
            kolon("HareketNo", QStringLiteral("HareketNo"), 60, false);
        kolon("Aciklama", QStringLiteral("Açıklama"), 260, true);
        // the bank's USD tab shows the account number, the others its name
        const bool usd = tur.banka && pb == QLatin1String("USD");
        kolon("HesapNo", QStringLiteral("Hesap No"), 100, usd);
        kolon("HesapUnvan", QStringLiteral("Hesap Ünvanı"), 200, !usd);
        // A braced list is evaluated from left to right, so Borç is added before Alacak and the
        // columns stand in that order.
        for (GridColumn* c : {kolon("Borc", QStringLiteral("Borç"), 100, true), kolon("Alacak", QStringLiteral("Alacak"), 100, true)}) {
            c->setFooterSum(true);
            // the bank's foreign tabs write their sums without a leading zero
            if (tur.banka && pb != QLatin1String("TL"))
                c->setFooterFormat(QStringLiteral("###,###.00"));
        }
        if (!tur.banka)
            kolon("Fark", QStringLiteral("Fark"), 80, false);
        // The column is bound to GosterilenBakiye, the copy that kumBakiyeTazele may rewrite, and
        // not to Bakiye, which keeps the balance of the stored order.
        GridColumn* bakiye = g->addColumn(onek + pb + QStringLiteral("Bakiye"), QStringLiteral("GosterilenBakiye"),
                                          QStringLiteral("Bakiye"), 110);
        bakiye->setReadOnly(true);
        if (!tur.banka) {
            // the closing balance under the running balance, whatever the order
            bakiye->setFooterSum(true);
            // Fark holds the opening balance in the first row and debit minus credit in the
            // others, so its sum is the closing balance. With rows of 500, 200 and -50 the footer
            // gives 650, wherever sorting has put them.
            bakiye->setFooterField(QStringLiteral("Fark"));
        }
        kolon("OriginTip", QStringLiteral("OriginTip"), 80, false);
        kolon("OriginId", QStringLiteral("OriginId"), 80, false);
        if (!tur.banka)
            kolon("Id", QStringLiteral("Id"), 40, false);
        if (tur.banka)
            g->view()->header()->setSectionsClickable(false);   // the bank lists keep their order
        else
            connectGuarded(g->view()->header(), &QHeaderView::sectionClicked, this, [this, i] { kumBakiyeTazele(i); });
        connectGuarded(g, &GridView::rowDoubleClicked, this, [this, i](int satir) { dbgCellDblClick(i, satir); });
        Sekmeler->addTab(g, pb);
        m_izgaralar << g;
    }
    lbKurEksik = new QLabel(dxStatusBar1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    dxStatusBar1->addWidget(lbKurEksik, 2);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    // The numbers in the button names do not follow the direction: 1, 4, 3 and 2 stand for first,
    // previous, next and last, which gez takes as 0 to 3.
    connectGuarded(btnBarLargeButton1, &QToolButton::clicked, this, [this] { gez(0); });
    connectGuarded(btnBarLargeButton4, &QToolButton::clicked, this, [this] { gez(1); });
    connectGuarded(btnBarLargeButton3, &QToolButton::clicked, this, [this] { gez(2); });
    connectGuarded(btnBarLargeButton2, &QToolButton::clicked, this, [this] { gez(3); });
}

// The tables are members and die before the base class deletes the child widgets. The grids are
// therefore detached first, or for that moment they would point to destroyed tables.
TFOzelHesapEkrani::~TFOzelHesapEkrani()
{
    for (GridView* g : m_izgaralar)
        g->setTable(nullptr);
    Screens::releaseInstance(QString::fromLatin1(m_tur.sinif), this);
}

// The order must match kDortParaBirimi, since the refresh puts the lines of currency i into
// liste(i). An index out of range is clamped: -1 gives the TL table and 4 the GBP table.
MemTable& TFOzelHesapEkrani::liste(int sekme)
{
    MemTable* l[] = {&mtTL, &mtUSD, &mtEUR, &mtGBP};
    return *l[std::clamp(sekme, 0, 3)];
}

OzelHesapService TFOzelHesapEkrani::servis() const
{
    return OzelHesapService(*Dm, m_tur);
}

// The mask leaves its separators in text(), so a blank field reads as ".." and not as an empty
// string. The handlers that need to know whether an account is given ask here instead of testing
// the raw text.
QString TFOzelHesapEkrani::hesap() const
{
    return TDm::BosHesapNo(EdtHesapNo->text()) ? QString() : EdtHesapNo->text().trimmed();
}

// Starts with today as the range and with the account kept by the last refresh. The dates must be
// in place before EdtHesapNoExit, because that call already fills the lists.
void TFOzelHesapEkrani::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(QString::fromLatin1(m_tur.sinif), this);
    rb_Aralik->setChecked(true);
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    Ed_Trh1->setText(bugun);
    Ed_Trh2->setText(bugun);
    // setChecked above does not emit clicked, so the enabled states are set by this direct call.
    rb_AralikClick();
    {
        const QSignalBlocker b(EdtHesapNo);   // the exit handling below runs once
        EdtHesapNo->setText(IniFile(formsIniPath()).readString(QString::fromLatin1(m_tur.bolum),
                                                               QString::fromLatin1(m_tur.anahtar)));
    }
    guarded([this] { EdtHesapNoExit(); });
    Sekmeler->setCurrentIndex(0);
}

void TFOzelHesapEkrani::FormClose()
{
    TFBaseRaporDialog::FormClose();
    Screens::releaseInstance(QString::fromLatin1(m_tur.sinif), this);
}

// Enables the inputs of the chosen period kind and, for the two relative kinds, writes the
// computed dates into the date fields. It does not refresh the lists.
void TFOzelHesapEkrani::rb_AralikClick()
{
    Ed_Trh1->setEnabled(rb_Aralik->isChecked());
    Ed_Trh2->setEnabled(rb_Aralik->isChecked());
    Ed_Gun->setEnabled(rb_gun->isChecked());
    std::optional<TarihAraligi> a;
    if (rb_gun->isChecked())
        a = sonGunler(TDm::GetSqlDate(), Ed_Gun->value(), true);
    else if (rb_ay->isChecked())
        a = sonAy(TDm::GetSqlDate());
    // For the typed range a stays empty, and the dates the user entered are left alone.
    if (a) {
        Ed_Trh1->setText(fmt::dateToStr(a->ilk));
        Ed_Trh2->setText(fmt::dateToStr(a->son));
    }
}

// The common end of typing, lookup and navigation. The title is written first, and the refresh
// then deals with a missing account by its message, so an empty field needs no branch of its own
// beyond clearing the title.
void TFOzelHesapEkrani::EdtHesapNoExit()
{
    if (!hesap().isEmpty())
        EdtHesapUnvan->setText(m_tur.banka ? Dm->GetTumHesapPlani(hesap()) : Dm->GetHesapPlani(hesap()));
    else
        EdtHesapUnvan->clear();
    BtnYazdirClick();
}

void TFOzelHesapEkrani::EdtHesapNoPropertiesButtonClick()
{
    const QString anahtar = objectName() + u'.' + EdtHesapNo->objectName();
    // A cancelled lookup returns here and leaves the account and the lists as they were. The
    // chosen number comes back through a field of the shared Dm, so it is taken over at once.
    if (!arabulKayitli(*Dm, anahtar, servis().secimListesi(), QStringLiteral("hesapno"), QStringLiteral("60,120"),
                       aramaMetni(EdtHesapNo)))
        return;
    {
        const QSignalBlocker b(EdtHesapNo);
        EdtHesapNo->setText(Dm->gvListeleReturn1);
    }
    EdtHesapNoExit();
}

// The account list is read again at each step, so the navigation follows the accounts the user may
// see at that moment. No result means there is nowhere to go, and nothing is refreshed.
void TFOzelHesapEkrani::gez(int yon)
{
    const std::optional<QString> h = OzelHesapService::gez(servis().hesaplar(), yon, hesap());
    if (!h)
        return;
    {
        const QSignalBlocker b(EdtHesapNo);
        EdtHesapNo->setText(*h);
    }
    EdtHesapNoExit();
}

// Checks the input, reads, fills and only then adds the figures. A missing account or a rejected
// date returns before any list is rewritten.
void TFOzelHesapEkrani::BtnYazdirClick()
{
    if (hesap().isEmpty()) {
        Dialogs::showMessage(QString::fromUtf8(m_tur.bosMesaj));
        EdtHesapNo->setFocus();
        return;
    }
    // The notice about missing rates belongs to one refresh, so the collected state and its label
    // are reset before rakamlar can add to them.
    kurEksigi.sifirla();
    lbKurEksik->clear();
    QDate ilk, son;
    try {
        ilk = girilenTarih(Ed_Trh1->text());
        son = girilenTarih(Ed_Trh2->text());
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    // The whole result is read before the first table is filled, so the four tabs come from the
    // same reading. Each table is filled even when its currency has no lines, which removes the
    // rows of the former account.
    const QMap<QString, HesapDurumu> d = servis().oku(hesap(), ilk, son);
    const OzelHesapService s = servis();
    for (int i = 0; i < kDortParaBirimi.size(); ++i)
        s.doldur(liste(i), d.value(kDortParaBirimi[i]), ilk);
    // Written after a completed reading, so the account FormShow restores is one that was really
    // listed.
    IniFile(formsIniPath()).writeString(QString::fromLatin1(m_tur.bolum), QString::fromLatin1(m_tur.anahtar), hesap());
    // Must come before the label is set: the cash screen reports its missing rates to kurEksigi in
    // this call.
    rakamlar(d);
    lbKurEksik->setText(kurEksigi.metin());
}

// Walks the rows as displayed but writes to their table rows. The opening row takes part like any
// other: if a row of -50 is sorted above an opening of 500, they show -50 and 450. Bakiye is not
// touched.
void TFOzelHesapEkrani::kumBakiyeTazele(int sekme)
{
    MemTable& mt = liste(sekme);
    const int borc = mt.fieldIndex(QStringLiteral("Borc")), alacak = mt.fieldIndex(QStringLiteral("Alacak")),
              goster = mt.fieldIndex(QStringLiteral("GosterilenBakiye"));
    double toplam = 0;
    for (int r : izgara(sekme)->displayedRows()) {
        toplam += mt.value(r, borc).toDouble() - mt.value(r, alacak).toDouble();
        mt.setValue(r, goster, toplam);
    }
}

// satir is an index into the table, not a place on the screen. OriginTip is looked up in
// hedefTipleri, and the same index selects the screen: KASATEDIYE is entry 1 on the cash screen
// and opens hedefler[1]. The opening row carries the number 0 and opens nothing, and neither does
// an unlisted type.
void TFOzelHesapEkrani::dbgCellDblClick(int sekme, int satir)
{
    MemTable& mt = liste(sekme);
    if (satir < 0 || satir >= mt.rowCount())
        return;
    const QString tip = mt.value(satir, QStringLiteral("OriginTip")).toString().trimmed();
    const QString no = mt.value(satir, QStringLiteral("OriginId")).toString().trimmed();
    for (int i = 0; i < 3; ++i)
        if (tip == QLatin1String(m_tur.hedefTipleri[i]) && no != QLatin1String("0")) {
            raporHedefiniAc(m_tur.hedefler[i], no);
            return;
        }
}

void TFOzelHesapEkrani::BtnDuzenleClick()
{
    // A copy, so the account and dates of this printout do not enter the shared description.
    FisRaporuAyari a = m_tur.yazdir;
    a.tarih1 = Ed_Trh1->text();
    a.tarih2 = Ed_Trh2->text();
    a.hesapNo = EdtHesapNo->text();
    fisRaporuCalistir(a);
}

// ---- TFOzelKasaEkrani ---------------------------------------------------------------------

TFOzelKasaEkrani::TFOzelKasaEkrani(QWidget* parent) : TFOzelHesapEkrani(ozelKasaEkrani(), parent)
{
    auto* ust = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout());
    btnBtnYeni = new QToolButton(cxGroupBox3);
    btnBtnYeni->setObjectName(QStringLiteral("btnBtnYeni"));
    btnBtnYeni->setText(QStringLiteral("YENİ"));
    // Inserted right after BtnDuzenle, which pushes the navigation of the base screen to the
    // right. The row then reads YAZDIR, YENİ, ÖZET, navigation, ÇIKIŞ.
    ust->insertWidget(ust->indexOf(BtnDuzenle) + 1, btnBtnYeni);
    BtnOzet = new QToolButton(cxGroupBox3);
    BtnOzet->setObjectName(QStringLiteral("BtnOzet"));
    BtnOzet->setText(QStringLiteral("ÖZET"));
    ust->insertWidget(ust->indexOf(btnBtnYeni) + 1, BtnOzet);
    pmYeni = new QMenu(this);
    pmYeni->setObjectName(QStringLiteral("pmYeni"));
    ahsil2 = pmYeni->addAction(QStringLiteral("Tahsil"));
    ahsil2->setObjectName(QStringLiteral("ahsil2"));
    setTag(ahsil2, 172110);
    ediye2 = pmYeni->addAction(QStringLiteral("Tediye"));
    ediye2->setObjectName(QStringLiteral("ediye2"));
    setTag(ediye2, 172120);
    connectGuarded(btnBtnYeni, &QToolButton::clicked, this, [this] { pmYeni->popup(QCursor::pos()); });
    connectGuarded(ahsil2, &QAction::triggered, this, [this] { ahsil2Click(); });
    connectGuarded(ediye2, &QAction::triggered, this, [this] { ediye2Click(); });
    connectGuarded(BtnOzet, &QToolButton::clicked, this, [this] { BtnOzetClick(); });

    auto* alt = new QHBoxLayout;
    // Takes the addresses of the label members, creates the labels and stores them there, so
    // rakamlar can write to them later. Names and members are paired by position in the order of
    // kDortParaBirimi.
    const auto grup = [&](const char* ad, const QString& baslik, std::array<QLabel**, 4> etiketler,
                          std::array<const char*, 4> adlar) {
        auto* g = new QGroupBox(baslik, cxGroupBox2);
        g->setObjectName(QLatin1String(ad));
        auto* gl = new QGridLayout(g);
        for (int i = 0; i < 4; ++i) {
            gl->addWidget(new QLabel(kDortParaBirimi[i], g), i, 0);
            *etiketler[i] = new QLabel(g);
            (*etiketler[i])->setObjectName(QLatin1String(adlar[i]));
            (*etiketler[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gl->addWidget(*etiketler[i], i, 1);
        }
        alt->addWidget(g);
    };
    grup("grpKasaToplamlari", QStringLiteral("Kasa Toplamları"), {&lbTL, &lbUSD, &lbEUR, &lbGbp},
         {"lbTL", "lbUSD", "lbEUR", "lbGbp"});
    grup("grpBugunkuIslemler", QStringLiteral("Bugünkü İşlemler"), {&lbBugunTL, &lbBugunUSD, &lbBugunEUR, &lbBugunGBP},
         {"lbBugunTL", "lbBugunUSD", "lbBugunEUR", "lbBugunGBP"});
    qobject_cast<QVBoxLayout*>(cxGroupBox2->layout())->addLayout(alt);
}

// Runs within each refresh, never from the base constructor, where these labels do not exist yet.
// It converts the four closing balances into a total per currency and then writes today's net
// movement.
void TFOzelKasaEkrani::rakamlar(const QMap<QString, HesapDurumu>& d)
{
    // every label is written afresh: none keeps another account's figure
    for (QLabel* l : {lbTL, lbUSD, lbEUR, lbGbp})
        l->clear();
    const double T = d.value(QStringLiteral("TL")).kapanis(), U = d.value(QStringLiteral("USD")).kapanis(),
                 E = d.value(QStringLiteral("EUR")).kapanis(), G = d.value(QStringLiteral("GBP")).kapanis();
    // Local copies: a rate asked for below serves this refresh and does not change the one held in
    // Dm.
    double u = Dm->KurSatisUsd, e = Dm->KurSatisEur, g = Dm->KurSatisGbp;
    // today's rates are asked once each, before the figures, only where a label needs them
    for (const QString& pb : gerekenKurlar(T, U, E, G)) {
        // k refers to the local rate of the currency, so the assignment fills u, e or g directly.
        // A rate Dm already has is not asked for again.
        double& k = pb == QLatin1String("USD") ? u : pb == QLatin1String("EUR") ? e : g;
        if (!(k > 0))
            k = bugununKuru(*Dm, pb);
    }
    const KasaToplamlari t = kasaToplamlari(T, U, E, G, u, e, g);
    // A total that cannot be told stays blank, which sets it apart from a real 0.
    const auto yaz = [](QLabel* l, const std::optional<double>& v) { l->setText(v ? tutarMetni(*v) : QString()); };
    yaz(lbTL, t.tl);
    yaz(lbUSD, t.usd);
    yaz(lbEUR, t.eur);
    yaz(lbGbp, t.gbp);
    kurEksigi.ekle(t.eksik);

    const QMap<QString, double> bugun = servis().bugun(hesap());
    QLabel* const sira[] = {lbBugunTL, lbBugunUSD, lbBugunEUR, lbBugunGBP};
    // bugun holds only currencies with a movement today; for the others value() gives 0, so the
    // label shows a zero amount.
    for (int i = 0; i < 4; ++i)
        sira[i]->setText(tutarMetni(bugun.value(kDortParaBirimi[i])));
}

// Entry 0 of the targets is the receipt screen and entry 1, used below, the payment screen. An
// empty number is passed because no existing document is meant.
void TFOzelKasaEkrani::ahsil2Click()
{
    raporHedefiniAc(tur().hedefler[0], QString());
}

void TFOzelKasaEkrani::ediye2Click()
{
    raporHedefiniAc(tur().hedefler[1], QString());
}

void TFOzelKasaEkrani::BtnOzetClick()
{
    if (hesap().isEmpty())
        return;
    // The summary lives on the stack for the length of the modal call, and its account and dates
    // must be set before that call.
    TFKasaOzet o(this);
    o.pKasaNo = hesap();
    o.trh1 = Ed_Trh1->text();
    o.trh2 = Ed_Trh2->text();
    TFKasaOzet::modal(o);
}

// ---- TFOzelBankaEkrani --------------------------------------------------------------------

TFOzelBankaEkrani::TFOzelBankaEkrani(QWidget* parent) : TFOzelHesapEkrani(ozelBankaEkrani(), parent) {}

} // namespace talvo
