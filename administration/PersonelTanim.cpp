/*
 * Builds the personnel card in code and moves one person between the widgets and PersonelService,
 * with glbDurum deciding what each handler may do. KayitOku fills the fields from a stored row,
 * loads the account's movements and ends in Gozat; kayit gathers the same fields back for
 * BtnKaydetClick, which saves and reads the row again. DefaultPersonelId carries the current
 * person between these steps, ResimYolu the picture and m_oneri the account number proposed at the
 * start of an add. Mode changes pass through gecisSonrasi, which empties what does not belong to
 * the new mode. The movement grid is read-only, but its menu and double click open voucher screens
 * for the person's account, after which the card is read again.
 */
#include "administration/PersonelTanim.h"

#include "administration/PersonelModal.h"
#include "administration/PersonelSecenek.h"
#include "administration/PlanlanmisGorevler.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/EvrakGirisi.h"
#include "shell/GridYazdir.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo {

namespace {

// FormShow registers the card in Screens under this key and the destructor releases it, so both
// must use the same text.
const QString kSinif = QStringLiteral("TFPersonelTanim");

// Runs `fn` on the events of one control without taking over the card's own event filter.
class OlayFiltresi : public QObject {
public:
    // The filter is a child of the control it watches, so it is deleted with it and a control
    // pointer captured in fn does not outlive its target.
    OlayFiltresi(QObject* parent, std::function<bool(QEvent*)> fn) : QObject(parent), m_fn(std::move(fn)) {}
    // The result of fn decides: true swallows the event, false lets the control handle it as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override { return m_fn(event); }

private:
    std::function<bool(QEvent*)> m_fn;
};

// Returns the pointer with its concrete type, so a widget can be created, named and assigned in
// one expression. The object names matter at run time: EdtHesapNoAra passes one on to the search.
template <class T>
T* adli(T* w, const char* ad)
{
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}

// A QDateEdit cannot be empty, so its minimum date stands for no date. With the minimum set by
// tarihAlani, 30.12.1899 is read as a null QDate and other dates come back unchanged.
QDate tarihOku(const QDateEdit* d)
{
    return d->date() == d->minimumDate() ? QDate() : d->date();
}

// The inverse of tarihOku: an invalid date becomes the minimum, so a missing date survives loading
// and saving as missing.
void tarihYaz(QDateEdit* d, const QDate& t)
{
    d->setDate(t.isValid() ? t : d->minimumDate());
}

} // namespace

TFPersonelTanim::TFPersonelTanim(QWidget* parent) : TFTanimKart(parent)
{
    setObjectName(QStringLiteral("FPersonelTanim"));
    setWindowTitle(QStringLiteral("Personel Tanım"));
    Tag = 141100;
    BtnEvrakEkle->show();
    btn1->hide();
    ayar = TanimKartAyar::kodKarti(QStringLiteral("Id"), QStringLiteral("10,50,100"));
    // the labels carry five blanks on this card
    ayar.etiketBosluk = false;

    const auto tarihAlani = [this](const char* ad) {
        auto* d = adli(new QDateEdit(cxGroupBox2), ad);
        d->setDisplayFormat(bicim::kTarih);
        d->setCalendarPopup(true);
        // This minimum is the empty value that tarihOku and tarihYaz rely on; changing it changes
        // which date counts as missing.
        d->setMinimumDate(QDate(1899, 12, 30));
        return d;
    };
    const auto liste = [this](const char* ad, const QStringList& ogeler = {}) {
        auto* c = adli(new QComboBox(cxGroupBox2), ad);
        c->addItems(ogeler);
        return c;
    };
    const auto dugme = [this](const char* ad) {
        auto* b = adli(new QToolButton(cxGroupBox2), ad);
        b->setText(QStringLiteral("..."));
        setTag(b, 1);   // the button decides by mode itself
        return b;
    };
    // The first widget takes the spare width and the second keeps its natural size, which suits a
    // field followed by its small button.
    const auto yanYana = [](QWidget* a, QWidget* b) {
        auto* l = new QHBoxLayout;
        l->addWidget(a, 1);
        l->addWidget(b);
        return l;
    };

    auto* ana = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);
    auto* sol = new QFormLayout;
    auto* orta = new QFormLayout;
    ust->addLayout(sol, 1);
    ust->addLayout(orta, 1);

    EdtKayitTarih = tarihAlani("EdtKayitTarih");
    setTag(EdtKayitTarih, 1);
    sol->addRow(etiket("lblKayitTarih", QStringLiteral("Kayıt Tarihi ")), EdtKayitTarih);
    EdtId = adli(new QLineEdit(cxGroupBox2), "EdtId");
    sol->addRow(etiket("lblId", QStringLiteral("No")), anahtarKur(EdtId));
    EdtAd = adli(new QLineEdit(cxGroupBox2), "EdtAd");
    sol->addRow(etiket("lblAd", QStringLiteral("Ad")), EdtAd);
    EdtSoyad = adli(new QLineEdit(cxGroupBox2), "EdtSoyad");
    sol->addRow(etiket("lblSoyad", QStringLiteral("Soyad")), EdtSoyad);
    cbKartTipi = liste("cbKartTipi");
    BtnKartTipi = dugme("BtnKartTipi");
    sol->addRow(etiket("lblKartTipi", QStringLiteral("Kart Tipi")), yanYana(cbKartTipi, BtnKartTipi));
    cbGorev = liste("cbGorev");
    BtnGorev = dugme("BtnGorev");
    sol->addRow(etiket("lblGorev", QStringLiteral("Görevi")), yanYana(cbGorev, BtnGorev));
    CbCinsiyet = liste("CbCinsiyet", {QStringLiteral("Kadın"), QStringLiteral("Erkek")});
    sol->addRow(etiket("lblCinsiyet", QStringLiteral("Cinsiyet")), CbCinsiyet);
    CbDogumYer = liste("CbDogumYer");
    EdtDogumTarih = tarihAlani("EdtDogumTarih");
    sol->addRow(etiket("lblDogum", QStringLiteral("Doğum Yeri / Tarihi")), yanYana(CbDogumYer, EdtDogumTarih));
    CbMedeniHal = liste("CbMedeniHal", {QStringLiteral("Bekar"), QStringLiteral("Evli")});
    sol->addRow(etiket("lblMedeniHal", QStringLiteral("Medeni Hali")), CbMedeniHal);
    EdtEvlilikTarih = tarihAlani("EdtEvlilikTarih");
    sol->addRow(etiket("lblEvlilikTarih", QStringLiteral("Evlilik Tarihi")), EdtEvlilikTarih);
    EdtCocukSayisi = adli(new QLineEdit(cxGroupBox2), "EdtCocukSayisi");
    sol->addRow(etiket("lblCocukSayisi", QStringLiteral("Çocuk Sayısı")), EdtCocukSayisi);

    const auto telefon = [this](const char* ad) {
        auto* e = adli(new QLineEdit(cxGroupBox2), ad);
        // twelve digits: country code, area code, number
        e->setInputMask(QStringLiteral("+00(000)000.00.00"));
        // An event filter runs before the control handles the event, so at a key press
        // telefonDuzelt sees the text as it was before that key. The key release that follows
        // catches a field the key has just emptied.
        e->installEventFilter(new OlayFiltresi(e, [this, e](QEvent* ev) {
            switch (ev->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                telefonDuzelt(e);
                break;
            default:
                break;
            }
            // The event must go on to the line edit; returning true here would block typing and
            // focus changes.
            return false;
        }));
        return e;
    };
    EdtCep1 = telefon("EdtCep1");
    orta->addRow(etiket("lblCep1", QStringLiteral("Cep1")), EdtCep1);
    EdtCep2 = telefon("EdtCep2");
    orta->addRow(etiket("lblCep2", QStringLiteral("Cep2")), EdtCep2);
    EdtEvTel = telefon("EdtEvTel");
    orta->addRow(etiket("lblEvTel", QStringLiteral("Ev Tel")), EdtEvTel);
    EdtSicilNo = adli(new QLineEdit(cxGroupBox2), "EdtSicilNo");
    orta->addRow(etiket("lblSicilNo", QStringLiteral("SSK Sicil No")), EdtSicilNo);
    EdtTcNo = adli(new QLineEdit(cxGroupBox2), "EdtTcNo");
    orta->addRow(etiket("lblTcNo", QStringLiteral("T.C / Pasaport No")), EdtTcNo);
    EdtHesapNo = adli(new QLineEdit(cxGroupBox2), "EdtHesapNo");
    // Ten digit places in the shape of the service's accounts, 335.01. followed by five digits.
    // Unfilled places appear as blanks between the dots, which is why the service treats an empty
    // mask as no number.
    EdtHesapNo->setInputMask(QStringLiteral("000.00.00000"));
    setTag(EdtHesapNo, 1);
    EdtHesapNoButton = dugme("EdtHesapNoButton");
    orta->addRow(etiket("lblHesapNo", QStringLiteral("HesapNo")), yanYana(EdtHesapNo, EdtHesapNoButton));
    cbEvSehir = liste("cbEvSehir");
    orta->addRow(etiket("lblEvSehir", QStringLiteral("Ev Şehir")), cbEvSehir);
    cbEvSemt = liste("cbEvSemt");
    orta->addRow(etiket("lblEvSemt", QStringLiteral("Ev Semt")), cbEvSemt);
    EdtEvAdres = adli(new QPlainTextEdit(cxGroupBox2), "EdtEvAdres");
    EdtEvAdres->setFixedHeight(50);
    orta->addRow(etiket("lblEvAdres", QStringLiteral("Ev Adres")), EdtEvAdres);
    CbAktif = adli(new QCheckBox(QStringLiteral("   Aktif"), cxGroupBox2), "CbAktif");
    spMaas = adli(new QDoubleSpinBox(cxGroupBox2), "spMaas");
    // A QDoubleSpinBox stops at 99.99 by default and clamps what setValue gives it, so without the
    // wider range KayitOku would show, and a save would store, a cut salary.
    spMaas->setRange(0, 1e12);
    spMaas->setDecimals(2);
    spMaas->setGroupSeparatorShown(true);
    orta->addRow(CbAktif, spMaas);

    auto* sag = new QVBoxLayout;
    ust->addLayout(sag);
    imgresim = adli(new QLabel(cxGroupBox2), "imgresim");
    imgresim->setFixedSize(160, 180);
    imgresim->setScaledContents(true);
    imgresim->setFrameShape(QFrame::Box);
    imgresim->setContextMenuPolicy(Qt::CustomContextMenu);
    sag->addWidget(imgresim);
    EdtAciklama = adli(new QPlainTextEdit(cxGroupBox2), "EdtAciklama");
    sag->addWidget(EdtAciklama, 1);

    // The order of these fields is the order in which hareketleriOku lists its values; a field
    // added or moved here must be added or moved there too.
    mtHareket.addField(QStringLiteral("RecNo"), QMetaType(QMetaType::Int));
    mtHareket.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    mtHareket.addField(QStringLiteral("Aciklama"));
    for (const char* f : {"BorcTutarTL", "AlacakTutarTL", "Fark", "Bakiye"})
        mtHareket.addField(QString::fromLatin1(f), QMetaType(QMetaType::Double), bicim::kIkiHane);
    for (const char* f : {"OriginTablo", "OriginId", "TTM"})
        mtHareket.addField(QString::fromLatin1(f));
    dbg = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    dbg->addColumn(QStringLiteral("dbgTVRecNo"), QStringLiteral("RecNo"), QStringLiteral("#"), 40);
    dbg->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 90)
        ->setDisplayFormat(bicim::kTarih);
    dbg->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Aciklama"), 260);
    dbg->addColumn(QStringLiteral("dbgTVBorc"), QStringLiteral("BorcTutarTL"), QStringLiteral("Borc"), 100)
        ->setFooterSum(true);
    dbg->addColumn(QStringLiteral("dbgTVAlacak"), QStringLiteral("AlacakTutarTL"), QStringLiteral("Alacak"), 100)
        ->setFooterSum(true);
    // Hidden, yet its field is still needed: the footer under Bakiye is summed from Fark.
    dbg->addColumn(QStringLiteral("dbgTVFark"), QStringLiteral("Fark"), QStringLiteral("Fark"), 80)->setVisible(false);
    GridColumn* bakiye = dbg->addColumn(QStringLiteral("dbgTVBakiye"), QStringLiteral("Bakiye"), QStringLiteral("Bakiye"), 100);
    bakiye->setFooterSum(true);
    // Adds up Fark instead of the Bakiye cells above it: two rows with Fark 100 and -40 give a
    // footer of 60.
    bakiye->setFooterField(QStringLiteral("Fark"));   // the account's balance
    // Dropping the five characters of the dbgTV prefix gives both field name and caption, so
    // dbgTVOriginTablo shows OriginTablo. The columns stay hidden; dbgTVCellDblClick takes these
    // values from mtHareket directly.
    for (const char* c : {"dbgTVOriginTablo", "dbgTVOriginId", "dbgTVTTM"})
        dbg->addColumn(QString::fromLatin1(c), QString::fromLatin1(c).mid(5), QString::fromLatin1(c).mid(5), 80)
            ->setVisible(false);
    for (GridColumn* c : dbg->columns())
        c->setReadOnly(true);
    dbg->setTable(&mtHareket);
    ana->addWidget(dbg, 1);

    pmHareket = new QMenu(this);
    pmHareket->setObjectName(QStringLiteral("pmHareket"));
    SerbestFi1 = adli(pmHareket->addAction(QStringLiteral("Serbest Fiş")), "SerbestFi1");
    QMenu* kasa = pmHareket->addMenu(QStringLiteral("Kasa"));
    ahsil1 = adli(kasa->addAction(QStringLiteral("Tahsil")), "ahsil1");
    ediye2 = adli(kasa->addAction(QStringLiteral("Tediye")), "ediye2");
    QMenu* banka = pmHareket->addMenu(QStringLiteral("Banka"));
    ahsil2 = adli(banka->addAction(QStringLiteral("Tahsil")), "ahsil2");
    ediye3 = adli(banka->addAction(QStringLiteral("Tediye")), "ediye3");
    QMenu* aylik = pmHareket->addMenu(QStringLiteral("Aylık İşlem"));
    Bor1 = adli(aylik->addAction(QStringLiteral("Borç")), "Bor1");
    Alacak1 = adli(aylik->addAction(QStringLiteral("Alacak")), "Alacak1");
    int i = 0;
    // The position in this list becomes the index into the belgeler table of belgeMenusu:
    // SerbestFi1 is 0, the cash pair 1 and 2, the bank pair 3 and 4. Reordering one without the
    // other opens the wrong screen. Each lambda keeps its own copy of the number.
    for (QAction* a : {SerbestFi1, ahsil1, ediye2, ahsil2, ediye3})
        connectGuarded(a, &QAction::triggered, this, [this, n = i++] { belgeMenusu(n); });
    connectGuarded(Bor1, &QAction::triggered, this, [this] { AylikIslem(QStringLiteral("Borç")); });
    connectGuarded(Alacak1, &QAction::triggered, this, [this] { AylikIslem(QStringLiteral("Alacak")); });
    dbg->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Scroll areas report this position in viewport coordinates, so it is mapped through the
    // viewport and not through the view. The menu appears only while a stored person is being
    // viewed.
    connect(dbg->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (glbDurum == Gozat)
            pmHareket->popup(dbg->view()->viewport()->mapToGlobal(p));
    });
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });

    // Kept as a replaceable function, so the choice of a file is separate from ResimYukle, which
    // works on a path alone. A cancelled dialog gives an empty string, which ResimYukle ignores.
    resimSec = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Resim Yükle"), QString(),
                                            QStringLiteral("Resimler (*.jpg *.jpeg *.png *.bmp *.gif)"));
    };
    connect(imgresim, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (glbDurum != Ekle && glbDurum != Degistir)
            return;
        QMenu menu(this);
        QAction* yukle = menu.addAction(QStringLiteral("Resim Yükle"));
        yukle->setObjectName(QStringLiteral("ResimYkle1"));
        // exec returns null when the menu is dismissed, so nothing happens then. This slot is
        // attached with plain connect, so the work gets its own guarded call.
        if (menu.exec(imgresim->mapToGlobal(p)) == yukle)
            guarded([this] { ResimYukle(resimSec()); });
    });

    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(EdtHesapNoButton, &QToolButton::clicked, this, [this] { EdtHesapNoAra(); });
    connectGuarded(BtnKartTipi, &QToolButton::clicked, this, [this] { BtnKartTipiClick(); });
    connectGuarded(BtnGorev, &QToolButton::clicked, this, [this] { BtnGorevClick(); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex. That is
    // why KayitOku calls cbEvSehirCloseUp itself after selecting the stored city.
    connectGuarded(cbEvSehir, &QComboBox::activated, this, [this] { cbEvSehirCloseUp(); });
    connectGuarded(CbMedeniHal, &QComboBox::activated, this, [this] { CbMedeniHalCloseUp(); });
}

TFPersonelTanim::~TFPersonelTanim()
{
    // mtHareket is a member and is destroyed before the QWidget base deletes the child widgets, so
    // the grid has to let go of the table first.
    dbg->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

// ---- lifecycle ----------------------------------------------------------------------------

void TFPersonelTanim::FormShow()
{
    // the base's empty mode forgets the opener's preset
    const int onAyar = DefaultPersonelId;
    TFTanimKart::FormShow();
    Screens::setInstance(kSinif, this);
    etiketleriSadelestir(cxGroupBox2, QStringLiteral("     "));
    // Without the data module the card is shown bare: no lists and no preset person, since
    // everything below reads the database.
    if (!Dm)
        return;
    // The lists must be filled before a person is loaded, because KayitOku selects combo entries
    // by finding their text.
    listeleriDoldur();
    resmiGoster();
    // A positive preset opens that person, and goes on to edit mode only if the row was loaded and
    // the user may change it. A preset of -1 starts an add; 0 leaves the card empty.
    if (onAyar > 0) {
        if (KayitOku(QString::number(onAyar)) && DegistirYetki(Dm->glbKullaniciAdi, Tag))
            BtnDegistirClick();
    } else if (onAyar == -1) {
        ekleBaslat();
    }
}

// Also resets the selection after each fill: adding items to an empty combo box selects the first
// one, and without the -1 a new person would silently get the first city, card type and job.
void TFPersonelTanim::listeleriDoldur()
{
    PersonelService s(*Dm);
    const QStringList sehirler = s.sehirler();
    for (QComboBox* c : {CbDogumYer, cbEvSehir}) {
        c->clear();
        c->addItems(sehirler);
        c->setCurrentIndex(-1);
    }
    cbKartTipi->clear();
    cbKartTipi->addItems(s.kartTipleri());
    cbKartTipi->setCurrentIndex(-1);
    cbGorev->clear();
    cbGorev->addItems(s.gorevler());
    cbGorev->setCurrentIndex(-1);
}

// Gives the base card the ids of the live persons as text, in the ascending order of idler.
QStringList TFPersonelTanim::anahtarListesi()
{
    QStringList out;
    for (int id : PersonelService(*Dm).idler())
        out << QString::number(id);
    return out;
}

QString TFPersonelTanim::aramaSql() const
{
    return QStringLiteral("select id,ad,soyad From om_kr_personel where silindi=0");
}

// Hook for the end of a mode change. It clears what the card holds outside its plain fields:
// picture name, movements and district list, for both the empty card and a new person.
void TFPersonelTanim::gecisSonrasi(Durum d)
{
    // the movement list is read, never typed in
    dbg->setEditable(false);
    dbg->setInsertAllowed(false);
    dbg->setDeleteAllowed(false);
    BtnEvrakEkle->setEnabled(d == Gozat);
    if (d == Bos || d == Ekle) {
        ResimYolu.clear();
        mtHareket.clear();
        cbEvSemt->clear();
        resmiGoster();
    }
    // Only the empty mode drops the id. An add leaves the previous one standing, which does no
    // harm to the new row because kayit uses the id in Degistir alone.
    if (d == Bos)
        DefaultPersonelId = 0;
    // Comes after each mode change because the read-only state of the marriage fields depends on
    // the mode as well as on the marital status.
    medeniHalUygula();
}

// ---- loading ------------------------------------------------------------------------------

void TFPersonelTanim::secimYap(QComboBox* c, const QString& metin)
{
    // findText gives -1 for a text that is not in the list, which leaves the box without a
    // selection instead of keeping the previous person's value.
    c->setCurrentIndex(c->findText(metin, Qt::MatchExactly));
}

// True only when the row was found and shown. Text that is not a number leaves the card untouched,
// while an unknown id empties it unless an add is under way.
bool TFPersonelTanim::KayitOku(const QString& anahtar)
{
    // Refuses a nested load while the fields are being filled, so a signal from a half-filled card
    // cannot start another one.
    if (m_yukleniyor)
        return false;
    bool sayi = false;
    const int id = anahtar.trimmed().toInt(&sayi);
    if (!sayi)
        return false;
    const std::optional<PersonelKaydi> k = PersonelService(*Dm).oku(id);
    if (!k) {
        // an add keeps what was typed; otherwise the card empties
        if (glbDurum != Ekle)
            Gecis(Bos);
        return false;
    }
    m_yukleniyor = true;
    tarihYaz(EdtKayitTarih, k->kayittarihi);
    EdtId->setText(QString::number(k->id));
    EdtAd->setText(k->ad);
    EdtSoyad->setText(k->soyad);
    secimYap(cbKartTipi, k->karttipi);
    secimYap(cbGorev, k->gorev);
    secimYap(CbCinsiyet, k->cinsiyet);
    secimYap(CbDogumYer, k->dogumyer);
    tarihYaz(EdtDogumTarih, k->dogumtarih);
    secimYap(CbMedeniHal, k->medenihal);
    tarihYaz(EdtEvlilikTarih, k->evliliktarih);
    EdtCocukSayisi->setText(k->cocuksayisi);
    EdtCep1->setText(k->cep1);
    EdtCep2->setText(k->cep2);
    EdtEvTel->setText(k->evtel);
    EdtSicilNo->setText(k->ssksicilno);
    EdtTcNo->setText(k->tcno);
    EdtHesapNo->setText(k->onmhshesapno);
    secimYap(cbEvSehir, k->evsehir);
    // The district list depends on the city, so the order is fixed: select the city, fill its
    // districts, then select the stored district. Selecting the district earlier would be undone
    // by the clear.
    cbEvSehirCloseUp();
    secimYap(cbEvSemt, k->evsemt);
    EdtEvAdres->setPlainText(k->evadres);
    EdtAciklama->setPlainText(k->aciklama);
    CbAktif->setChecked(k->aktif);
    spMaas->setValue(k->maas);
    ResimYolu = k->resimyolu;
    m_yukleniyor = false;
    // Reads the account number from EdtHesapNo, so it has to follow the filling of that field.
    hareketleriOku();
    Gecis(Gozat);
    DefaultPersonelId = k->id;
    resmiGoster();
    return true;
}

void TFPersonelTanim::hareketleriOku()
{
    // Clearing and refilling are bracketed as one update, so the table is not presented half
    // filled. An account without movements leaves the list empty.
    mtHareket.beginUpdate();
    mtHareket.clear();
    for (const PersonelHareketi& h : PersonelService(*Dm).hareketler(EdtHesapNo->displayText()))
        mtHareket.appendRow(QVariantList{h.RecNo, h.Tarih, h.Aciklama, h.BorcTutarTL, h.AlacakTutarTL, h.Fark, h.Bakiye,
                                         h.OriginTablo, h.OriginId, h.TTM});
    mtHareket.endUpdate();
}

// Shows the blank picture when no folder is set in the user's preferences. Tolerates a missing Dm,
// since a mode change can bring control here before FormShow has checked for it.
void TFPersonelTanim::resmiGoster()
{
    const QString klasor = userPrefs().glbPersonelResimYolu;
    const QString program = Dm ? Dm->ExeYolu : QString();
    imgresim->setPixmap(QPixmap::fromImage(
        klasor.trimmed().isEmpty() ? QImage(ResimServisi::bosResim(program))
                                   : ResimServisi::klasordenGoster(klasor, ResimYolu, program)));
}

// ---- the bar -----------------------------------------------------------------------------

void TFPersonelTanim::BtnEkleClick()
{
    // The base step comes first because the change to Ekle clears parts of the card; the defaults
    // below are written onto the emptied form.
    TFTanimKart::BtnEkleClick();
    // Today is taken from the database side, not from the clock of this workstation.
    const QDate bugun = TDm::GetSqlDate();
    for (QDateEdit* d : {EdtKayitTarih, EdtDogumTarih, EdtEvlilikTarih})
        d->setDate(bugun);
    for (QLineEdit* e : {EdtEvTel, EdtCep1, EdtCep2})
        e->setText(PersonelService::kBosTelefon);
    // a new person is taken on active
    CbAktif->setChecked(true);
    // Emptied before the attempt, so a failing hesapOnerisi cannot leave an older proposal behind
    // for kaydet to compare with.
    m_oneri.clear();
    EdtAd->setFocus();
    try {
        // The text is both shown and remembered. On saving, kaydet recognises a number left as
        // proposed and takes the next free one: if 335.01.00008 was proposed and another user has
        // used it meanwhile, this person gets a later number.
        m_oneri = PersonelService(*Dm).hesapOnerisi();
        EdtHesapNo->setText(m_oneri);
    } catch (const ConvertError& e) {
        // Account numbers that cannot be counted on do not stop the add; the user sees the message
        // and can enter a number by hand.
        Dialogs::showMessage(e.message());
    }
}

// Gathers the card without checking anything. The id is set only for an edit, so an add cannot
// carry the id of the person viewed before. Masked fields are taken as displayed, with their
// separators.
PersonelKaydi TFPersonelTanim::kayit() const
{
    PersonelKaydi k;
    k.id = glbDurum == Degistir ? DefaultPersonelId : 0;
    k.kayittarihi = tarihOku(EdtKayitTarih);
    k.ad = EdtAd->text();
    k.soyad = EdtSoyad->text();
    k.cinsiyet = CbCinsiyet->currentText();
    k.dogumyer = CbDogumYer->currentText();
    k.dogumtarih = tarihOku(EdtDogumTarih);
    k.medenihal = CbMedeniHal->currentText();
    k.evliliktarih = tarihOku(EdtEvlilikTarih);
    k.evtel = EdtEvTel->displayText();
    k.evsemt = cbEvSemt->currentText();
    k.evsehir = cbEvSehir->currentText();
    k.evadres = EdtEvAdres->toPlainText();
    k.cep1 = EdtCep1->displayText();
    k.cep2 = EdtCep2->displayText();
    k.resimyolu = ResimYolu;
    k.aciklama = EdtAciklama->toPlainText();
    k.ssksicilno = EdtSicilNo->text();
    k.tcno = EdtTcNo->text();
    k.onmhshesapno = EdtHesapNo->displayText();
    k.cocuksayisi = EdtCocukSayisi->text();
    k.karttipi = cbKartTipi->currentText();
    k.gorev = cbGorev->currentText();
    k.aktif = CbAktif->isChecked();
    k.maas = spMaas->value();
    return k;
}

void TFPersonelTanim::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    const bool yeni = glbDurum == Ekle;
    // An edit has already reconnected in BtnDegistirClick, so only an add does it here.
    if (yeni)
        Dm->ReConn_to_DB();
    // Save can be reached without a phone field having had an event, so the empty ones are filled
    // before kayit reads them.
    for (QLineEdit* e : {EdtEvTel, EdtCep1, EdtCep2})
        telefonDuzelt(e);
    const PersonelKaydi k = kayit();
    // The name checks run ahead of the account question, so nobody is asked about an account for a
    // card that will be refused. kaydet repeats them.
    if (!calistir([&] { PersonelService::adKontrol(k); }))
        return;
    PersonelService s(*Dm);
    // the question comes before the write transaction
    bool hesapAcilsin = true;
    // Only an add can lead to the question; an edit passes true. Any answer other than Yes counts
    // as no, and kaydet then refuses the save without writing.
    if (yeni && s.hesapSorulmali(k))
        hesapAcilsin = Dialogs::messageDlg(PersonelService::kHesapSorusu, DlgType::Confirmation,
                                           {DlgButton::Yes, DlgButton::No})
                       == DlgButton::Yes;
    PersonelKaydi kaydedilen;
    const bool tamam = calistir([&] { kaydedilen = s.kaydet(k, yeni, hesapAcilsin, m_oneri); },
                                PersonelService::kKayitHatasi);
    if (tamam) {
        // The proposal is spent only after a successful save. After a failed one it stays, so a
        // second attempt can still have its number replaced.
        m_oneri.clear();
        DefaultPersonelId = kaydedilen.id;
        // Reads the row back so that the card shows what was stored, including an account number
        // that kaydet replaced.
        kayitSonrasiOku(kaydedilen.id, [&] { KayitOku(QString::number(kaydedilen.id)); });
    }
    TFTanimKart::BtnKaydetClick();
}

void TFPersonelTanim::BtnDegistirClick()
{
    TFTanimKart::BtnDegistirClick();
    // The base may decline the change of mode, so the connection is renewed and the focus moved
    // only if the card really is in Degistir.
    if (glbDurum != Degistir)
        return;
    Dm->ReConn_to_DB();
    EdtAd->setFocus();
}

// Permission is checked first, then the mode, and the confirmation is asked last, so the user
// confirms only a deletion that can go ahead. The result of sil is not looked at: a person already
// deleted elsewhere empties the card as well.
void TFPersonelTanim::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    if (glbDurum != Gozat || !silmeOnay())
        return;
    const int id = DefaultPersonelId;
    if (calistir([&] { PersonelService(*Dm).sil(id); }))
        Gecis(Bos);
}

void TFPersonelTanim::BtnVazgecClick()
{
    TFTanimKart::BtnVazgecClick();
    // The proposal belongs to the abandoned add; kept, it could be compared with the number of a
    // later save.
    m_oneri.clear();
}

void TFPersonelTanim::BtnYazdirClick()
{
    gridYazdir(*dbg, windowTitle(), this);
}

// Documents are attached to a stored id, so an add or an empty card has nothing to attach them to.
void TFPersonelTanim::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat || DefaultPersonelId <= 0)
        return;
    evrakGirisiAc(this, QString::number(DefaultPersonelId), QStringLiteral("PersonelTanim"),
                  QStringLiteral("PersonelTanim"));
}

// ---- fields ---------------------------------------------------------------------------------

void TFPersonelTanim::EdtHesapNoAra()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Offers active accounts beginning with 335, which is wider than the 335.01. group used for
    // proposals. When the search returns false the number on the card stays; otherwise the chosen
    // one arrives in gvListeleReturn1.
    if (!ara(EdtHesapNo->objectName(),
             QStringLiteral("select hesapno,Unvan from om_kr_hesapplani where aktif=1 and hesapno starting with '335'"),
             QStringLiteral("hesapno"), QStringLiteral("60,120"), QString()))
        return;
    EdtHesapNo->setText(Dm->gvListeleReturn1);
}

void TFPersonelTanim::BtnKartTipiClick()
{
    TFPersonelKartTipi f(this);
    personelModal(f);
    // The selected title is remembered because the list is rebuilt after the dialog. It is found
    // again by its text, so a title renamed or removed there leaves the box without a selection.
    const QString secili = cbKartTipi->currentText();
    cbKartTipi->clear();
    cbKartTipi->addItems(PersonelService(*Dm).kartTipleri());
    secimYap(cbKartTipi, secili);
}

// Works as BtnKartTipiClick does, for the job titles.
void TFPersonelTanim::BtnGorevClick()
{
    TFPersonelGorev f(this);
    personelModal(f);
    const QString secili = cbGorev->currentText();
    cbGorev->clear();
    cbGorev->addItems(PersonelService(*Dm).gorevler());
    secimYap(cbGorev, secili);
}

// Districts are looked up by the position of the city, not its name: index 0 becomes 1, the first
// city of sehirler. This holds only while cbEvSehir keeps the order it was filled in, so the box
// must not be sorted or given extra entries.
void TFPersonelTanim::cbEvSehirCloseUp()
{
    cbEvSemt->clear();
    if (cbEvSehir->currentIndex() < 0)
        return;
    cbEvSemt->addItems(PersonelService(*Dm).ilceler(cbEvSehir->currentIndex() + 1));
    cbEvSemt->setCurrentIndex(-1);
}

void TFPersonelTanim::CbMedeniHalCloseUp()
{
    medeniHalUygula();
}

// For a single person the marriage date and number of children are disabled but keep their values.
// With any other status, or none selected, they are enabled and are read-only outside add and
// edit. The comparison needs the exact item text given to CbMedeniHal in the constructor.
void TFPersonelTanim::medeniHalUygula()
{
    const bool acik = glbDurum == Ekle || glbDurum == Degistir;
    const bool bekar = CbMedeniHal->currentText() == QLatin1String("Bekar");
    EdtEvlilikTarih->setEnabled(!bekar);
    EdtCocukSayisi->setEnabled(!bekar);
    EdtEvlilikTarih->setReadOnly(!acik);
    EdtCocukSayisi->setReadOnly(!acik);
}

// Acts only when no digit is left, as when the mask shows nothing but its separators; the field
// then gets twelve zeros. A partly typed number has at least one digit and is left alone.
void TFPersonelTanim::telefonDuzelt(QLineEdit* e)
{
    const QString metin = e->displayText();
    if (std::none_of(metin.begin(), metin.end(), [](QChar c) { return c.isDigit(); }))
        e->setText(PersonelService::kBosTelefon);
}

void TFPersonelTanim::ResimYukle(const QString& secilen)
{
    // The mode is checked here as well as in the picture menu, because the method takes a path and
    // does not depend on the menu having been used.
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (secilen.isEmpty() || !ResimServisi::resimMi(secilen))
        return;
    const QString klasor = userPrefs().glbPersonelResimYolu;
    if (klasor.trimmed().isEmpty()) {
        Dialogs::showMessage(
            QStringLiteral("Resim Klasörü Tanımlı Değil! Kullanıcı Tercihlerinden Resim Yolunu Giriniz."));
        return;
    }
    // another person's file of that name stays; the copy takes a free name
    ResimYolu = ResimServisi::kopyala(secilen, klasor, ResimServisi::Cakisma::YeniAd);
    // ResimYolu now names the copy in the picture folder. It reaches the person's row only with
    // the next save, through kayit.
    resmiGoster();
}

// ---- what the movement list opens -----------------------------------------------------------

void TFPersonelTanim::belgeAc(const Belge& b, const QString& hareketNo)
{
    // A refused user gets the message of the menu entry or movement that was used, and the card is
    // not read again.
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, b.no)) {
        Dialogs::showMessage(QString::fromUtf8(b.red));
        return;
    }
    const QString sinif = QString::fromLatin1(b.sinif);
    // A screen of this class that is already registered is not opened a second time; control goes
    // straight to the reload at the end.
    if (!Screens::instance(sinif)) {
        if (!Screens::has(sinif)) {
            Dialogs::showMessage(Screens::notAvailableText(sinif));
        } else if (QPointer<QWidget> w = Screens::create(sinif, nullptr)) {
            setFormTag(w, b.no);
            w->setProperty("oc", true);
            // An empty hareketNo asks for a new document, prefilled with this person's account and
            // TL. Otherwise the screen is told which existing movement to show. Values are passed
            // as named properties, so this card needs no header of the screens it opens.
            if (hareketNo.isEmpty()) {
                w->setProperty("DefaultCariNo", EdtHesapNo->displayText().trimmed());
                w->setProperty("DefaultPB", QStringLiteral("TL"));
                // 172800 is the number of TFrmSerbestFis in the tables below; the type box and the
                // sale field are preset only on the cash and bank screens, and only where such a
                // child exists.
                if (b.no != 172800) {
                    if (auto* tip = w->findChild<QComboBox*>(QStringLiteral("CbTip")))
                        tip->setCurrentIndex(0);
                    if (auto* satis = w->findChild<QLineEdit*>(QStringLiteral("EdtSatis"))) {
                        satis->setVisible(false);
                        satis->setText(QStringLiteral("0"));
                    }
                }
            } else {
                w->setProperty("DefaultHareketNo", hareketNo);
            }
            // Registered before the modal run, so that while the screen is open a second request
            // finds it.
            Screens::setInstance(sinif, w);
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                personelModal(*d);
            // The screen may have been destroyed during its modal run. The QPointer is null then,
            // the release is skipped and the delete below does nothing.
            if (w)
                Screens::releaseInstance(sinif, w);
            delete w.data();
        }
    }
    // Reads the person again even if nothing was opened, so a voucher entered meanwhile appears in
    // the movement list.
    KayitOku(QString::number(DefaultPersonelId));
}

// Opens a blank document; the index comes from the menu wiring in the constructor, and the table
// below must keep the same order.
void TFPersonelTanim::belgeMenusu(int hangi)
{
    static const Belge belgeler[] = {
        {"TFrmSerbestFis", 172800, "Serbest Fiş Ekranına Yetkiniz Bulunmamaktadır."},
        {"TFrmKasaTahsil", 172110, "Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır."},
        {"TFrmKasaTediye", 172120, "Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır."},
        {"TFrmBankaEftTahsil", 172410, "Havale Tahsil Ekranına Yetkiniz Bulunmamaktadır."},
        {"TFrmBankaTediye", 172420, "Havale Tediye Ekranına Yetkiniz Bulunmamaktadır."},
    };
    if (glbDurum != Gozat || hangi < 0 || hangi >= int(std::size(belgeler)))
        return;
    belgeAc(belgeler[hangi], QString());
}

// Opens the document behind a movement, chosen by its source table and, where it matters, its TTM.
// A row with KASA and TEDIYE opens TFrmKasaTediye with that row's OriginId; SERBEST matches
// whatever its TTM is. A row that fits no entry does nothing.
void TFPersonelTanim::dbgTVCellDblClick(int row)
{
    if (glbDurum != Gozat || row < 0 || row >= mtHareket.rowCount())
        return;
    struct Kaynak {
        const char* tablo;
        const char* ttm;   // nullptr: any
        Belge belge;
    };
    static const Kaynak kaynaklar[] = {
        {"KASA", "TAHSIL", {"TFrmKasaTahsil", 172110, "Kasa Tahsil Ekranına Yetkiniz Bulunmamaktadır."}},
        {"KASA", "TEDIYE", {"TFrmKasaTediye", 172120, "Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır."}},
        {"SERBEST", nullptr,
         {"TFrmSerbestFis", 172800, "SerbestFiş Tanımlama Ekranına Yetkiniz Bulunmamaktadır."}},
        {"HAVALE", "TAHSIL",
         {"TFrmBankaEftTahsil", 172410, "Havale - EFT Tahsil Ekranına Yetkiniz Bulunmamaktadır."}},
        {"HAVALE", "TEDIYE",
         {"TFrmBankaTediye", 172420, "Havale - EFT Tediye Ekranına Yetkiniz Bulunmamaktadır."}},
    };
    const QString tablo = mtHareket.value(row, QStringLiteral("OriginTablo")).toString();
    const QString ttm = mtHareket.value(row, QStringLiteral("TTM")).toString();
    for (const Kaynak& k : kaynaklar)
        if (tablo == QLatin1String(k.tablo) && (!k.ttm || ttm == QLatin1String(k.ttm))) {
            belgeAc(k.belge, mtHareket.value(row, QStringLiteral("OriginId")).toString());
            return;
        }
}

// Hands the person and the side, Borç or Alacak, to the planned tasks dialog. Both are set before
// the modal run because the dialog has no other way to learn them from here.
void TFPersonelTanim::AylikIslem(const QString& tip)
{
    if (glbDurum != Gozat || DefaultPersonelId <= 0)
        return;
    TFPlanlanmisGorevler f(this);
    f.DefaultPersonelId = DefaultPersonelId;
    f.DefaultTip = tip;
    personelModal(f);
}

} // namespace talvo
