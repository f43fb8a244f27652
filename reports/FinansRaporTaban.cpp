/*
 * Builds the filter panels of the finance report screens and runs their two base windows, the
 * report dialog and the grid screen. In the dialog a click on print or Excel resets the
 * missing-rate count, lets the descendant's topla fill mt, and then either writes a workbook or
 * loads a template, binds mt to it and previews it. The grid screen turns the chosen period into
 * two date fields, which aralik reads back when goster fills the grid. Typed values pass through
 * the converters at the top, whose GirdiHatasi both click handlers turn into a plain message.
 * Filter boxes and their fields are paired in FiltreAlanlari, and one handler per dialog brings
 * the enabled states in line with the ticks.
 */
#include "reports/FinansRaporTaban.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/report/Report.h"
#include "shell/AdliDenetim.h"
#include "shell/FormAraclari.h"
#include "shell/GridYazdir.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace talvo {

// Rethrows a conversion failure as GirdiHatasi, because BtnYazdirClick and BtnGosterClick catch
// only that type. A failure elsewhere in the run stays a plain Error and is not mistaken for a
// typing mistake.
QDate girilenTarih(const QString& metin)
{
    try {
        return RaporKosulu::tarih(metin);
    } catch (const Error& e) {
        throw GirdiHatasi(e.message());
    }
}

double girilenTutar(const QString& metin)
{
    try {
        return RaporKosulu::tutar(metin);
    } catch (const Error& e) {
        throw GirdiHatasi(e.message());
    }
}

// Throws GirdiHatasi when a bound does not convert. If the second one fails, bas has already been
// overwritten. The order of the two dates is not checked here.
bool girilenTarihler(const QCheckBox* kutu, const QLineEdit* ilk, const QLineEdit* son, QDate& bas, QDate& bit)
{
    if (!kutu->isChecked())
        return false;
    bas = girilenTarih(ilk->text());
    bit = girilenTarih(son->text());
    return true;
}

bool girilenTutarlar(const QCheckBox* kutu, const QLineEdit* ilk, const QLineEdit* son, double& alt, double& ust)
{
    if (!kutu->isChecked())
        return false;
    alt = girilenTutar(ilk->text());
    ust = girilenTutar(son->text());
    return true;
}

// The text is handed out even when the answer is false, so a caller must test the answer before
// using it as a condition.
bool girilenMetin(const QCheckBox* kutu, const QLineEdit* alan, QString& metin)
{
    metin = alan->text().trimmed();
    return kutu->isChecked();
}

// ---- FiltreAlanlari ----------------------------------------------------------------------

FiltreAlanlari::FiltreAlanlari(QWidget* panel, bool izgarali)
    : m_panel(panel), m_izgara(izgarali ? new QGridLayout(panel) : nullptr)
{
}

QCheckBox* FiltreAlanlari::kutu(const char* ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, m_panel);
    c->setObjectName(QLatin1String(ad));
    return c;
}

QLineEdit* FiltreAlanlari::tarih(const char* ad)
{
    QLineEdit* e = metin(ad);
    // With a mask Qt keeps the separators in text(), so an untouched field reads as ".." and not
    // as an empty string.
    e->setInputMask(QStringLiteral("99.99.9999;_"));
    return e;
}

QLineEdit* FiltreAlanlari::metin(const char* ad)
{
    auto* e = new QLineEdit(m_panel);
    e->setObjectName(QLatin1String(ad));
    return e;
}

// The field starts disabled, so it has to be bound to a box with bagla, directly or through
// filtreKutusu, before a pick is possible. With saltOkunur the user cannot type and only the
// picker fills it.
QLineEdit* FiltreAlanlari::secici(const char* ad, const std::function<void(QLineEdit*)>& arama, bool saltOkunur)
{
    QLineEdit* e = metin(ad);
    e->setReadOnly(saltOkunur);
    e->setEnabled(false);
    connectGuarded(addLookupButton(e, QLatin1String(ad) + QStringLiteral("Button")), &QAction::triggered, e,
                   [e, arama] {
                       // The action is checked against the field's state at the moment of the
                       // click, so a field whose box is off never starts a search.
                       if (e->isEnabled())
                           arama(e);
                   });
    return e;
}

CheckCombo* FiltreAlanlari::isaretListesi(const char* ad, const QStringList& ogeler)
{
    auto* c = new CheckCombo(m_panel);
    c->setObjectName(QLatin1String(ad));
    for (const QString& s : ogeler)
        c->addEntry(s, s);
    return c;
}

QComboBox* FiltreAlanlari::liste(const char* ad, const QStringList& ogeler, int secili)
{
    auto* c = new QComboBox(m_panel);
    c->setObjectName(QLatin1String(ad));
    c->addItems(ogeler);
    c->setCurrentIndex(secili);
    return c;
}

// Needs the panel grid, so it may be called only when the object was built with izgarali true.
// Rows are filled from the top in the order of the calls.
void FiltreAlanlari::satir(QWidget* basi, const QList<QWidget*>& alanlar)
{
    m_izgara->addWidget(basi, m_satir, 0);
    // A single field spans columns 1 and 2, while two fields take one column each, so a one-field
    // row ends flush with a range row.
    for (int i = 0; i < alanlar.size(); ++i)
        m_izgara->addWidget(alanlar[i], m_satir, i + 1, 1, alanlar.size() == 1 ? 2 : 1);
    ++m_satir;
}

// Only records the pair and connects the box; the fields keep their present state until
// etkinlestir runs. The connection ends with baglam, so that object should be whatever tiklama
// uses.
void FiltreAlanlari::bagla(QCheckBox* kutu, const QList<QWidget*>& alanlar, QObject* baglam,
                           const std::function<void()>& tiklama)
{
    m_kutular.append({kutu, alanlar});
    connectGuarded(kutu, &QCheckBox::toggled, baglam, [tiklama] { tiklama(); });
}

// Works in binding order, so a field bound to two boxes ends up following the one bound later.
void FiltreAlanlari::etkinlestir() const
{
    for (const auto& [kutu, alanlar] : m_kutular)
        for (QWidget* w : alanlar)
            w->setEnabled(kutu->isChecked());
}

// ---- TFFinansRaporDialog -----------------------------------------------------------------

TFFinansRaporDialog::TFFinansRaporDialog(QString bolum, QWidget* parent)
    : TFBaseRaporDialog(parent), m_bolum(std::move(bolum)), m_alanlar(cxGroupBox2)
{
    lbKurEksik = new QLabel(dxStatusBar1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    dxStatusBar1->addWidget(lbKurEksik, 2);
    m_hafiza.eksikteKoru = true;   // the designed defaults stand until the user closed once
    // The tag is read at each click and not when connecting, so a tag changed later takes effect.
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(tagOf(BtnYazdir)); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFFinansRaporDialog::filtreKutusu(QCheckBox* kutu, const QList<QWidget*>& alanlar)
{
    m_alanlar.satir(kutu, alanlar);
    m_alanlar.bagla(kutu, alanlar, this, [this] { cb_TarihClick(); });
    // A new box is unticked and sends no toggled signal until it changes, so without this call its
    // fields would start out enabled.
    cb_TarihClick();
}

// There is one date box per dialog in the stored settings; a second call replaces the first.
void TFFinansRaporDialog::tarihKutusu(QCheckBox* kutu, QLineEdit* ilk, QLineEdit* son)
{
    m_hafiza.tarihKutusu = kutu;
    m_hafiza.tarihAlanlari = {ilk, son};
}

QLineEdit* TFFinansRaporDialog::metinSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, const char* ad)
{
    kutu = m_alanlar.kutu(kutuAdi, baslik);
    QLineEdit* e = m_alanlar.metin(ad);
    filtreKutusu(kutu, {e});
    return e;
}

void TFFinansRaporDialog::aralikSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, QLineEdit*& ilk,
                                       const char* ilkAdi, QLineEdit*& son, const char* sonAdi, bool tarihli)
{
    kutu = m_alanlar.kutu(kutuAdi, baslik);
    ilk = tarihli ? m_alanlar.tarih(ilkAdi) : m_alanlar.metin(ilkAdi);
    son = tarihli ? m_alanlar.tarih(sonAdi) : m_alanlar.metin(sonAdi);
    filtreKutusu(kutu, {ilk, son});
}

void TFFinansRaporDialog::tarihSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, QLineEdit*& ilk,
                                      const char* ilkAdi, QLineEdit*& son, const char* sonAdi)
{
    aralikSatiri(kutu, kutuAdi, baslik, ilk, ilkAdi, son, sonAdi, true);
    tarihKutusu(kutu, ilk, son);
}

// Unlike filtrePbSatiri this does not attach hepsiKurali, so ticking "Hepsi" leaves the other
// three ticks alone unless the screen attaches the rule itself.
void TFFinansRaporDialog::durumSatiri(QCheckBox*& kutu, const char* kutuAdi, const QString& baslik, CheckCombo*& liste,
                                      const char* listeAdi)
{
    kutu = m_alanlar.kutu(kutuAdi, baslik);
    liste = m_alanlar.isaretListesi(listeAdi, {QStringLiteral("Hepsi"), QStringLiteral("1"), QStringLiteral("2"),
                                               QStringLiteral("3")});
    filtreKutusu(kutu, {liste});
}

// The list is bound to no filter box, so cb_TarihClick does not touch it and it stays enabled.
CheckCombo* TFFinansRaporDialog::filtrePbSatiri(const char* ad, const QString& baslik, bool hepsiTumunu)
{
    CheckCombo* c = m_alanlar.isaretListesi(ad, QStringList{QStringLiteral("Hepsi")} + kDortParaBirimi);
    if (hepsiTumunu)
        hepsiKurali(c);
    m_alanlar.satir(new QLabel(baslik, cxGroupBox2), {c});
    return c;
}

QComboBox* TFFinansRaporDialog::dokumPbSatiri(const char* ad, const QString& baslik, const QStringList& ogeler, int secili)
{
    QComboBox* c = m_alanlar.liste(ad, ogeler, secili);
    m_alanlar.satir(new QLabel(baslik, cxGroupBox2), {c});
    return c;
}

void TFFinansRaporDialog::cb_TarihClick()
{
    m_alanlar.etkinlestir();
}

// Keeps the order of the entries, which is what puts "Hepsi" first for the status condition.
QList<TDm::CheckItem> durumOgeleri(const CheckCombo* c)
{
    QList<TDm::CheckItem> l;
    for (int i = 0; i < c->entryCount(); ++i)
        l << TDm::CheckItem{c->entryCode(i), c->isChecked(c->entryCode(i))};
    return l;
}

// Entry 0 is taken to be "Hepsi" whatever its text. The rule runs on every change of the ticks, so
// while entry 0 is ticked another item that is unticked gets ticked again; "Hepsi" has to be
// unticked first.
void hepsiKuraliBagla(CheckCombo* c)
{
    QObject::connect(c, &CheckCombo::checksChanged, c, [c] {
        if (c->entryCount() == 0 || !c->isChecked(c->entryCode(0)))
            return;
        // Touching only the unticked entries lets the work run out: should setChecked signal a
        // change and enter this handler again, each pass has fewer entries left to set.
        for (int i = 1; i < c->entryCount(); ++i)
            if (!c->isChecked(c->entryCode(i)))
                c->setChecked(c->entryCode(i), true);
    });
}

// The field's present text goes in as the search text. On false the field is left as it was.
bool TFFinansRaporDialog::tekSecim(QLineEdit* e, const QString& sql, const QString& alan, const QString& genislik)
{
    const QString anahtar = objectName() + u'.' + e->objectName();
    if (!arabulKayitli(*Dm, anahtar, sql, alan, genislik, aramaMetni(e)))
        return false;
    e->setText(Dm->gvListeleReturn1);
    return true;
}

bool TFFinansRaporDialog::cokluSecim(QLineEdit* e, const QString& sql, const QString& alan, const QString& genislik)
{
    QString sonuc;
    ListeleDevSecim(sonuc, sql, alan, genislik, aramaMetni(e));
    // ListeleDevSecim returns nothing itself; the outcome is read from the shared Dm->AraOk, so
    // this test must directly follow the call.
    if (!Dm->AraOk)
        return false;
    e->setText(sonuc);
    return true;
}

QPushButton* TFFinansRaporDialog::excelDugmesi()
{
    auto* b = new QPushButton(QStringLiteral("EXCEL"), cxGroupBox3);
    b->setObjectName(QStringLiteral("BtnExcel"));
    b->setToolTip(QStringLiteral("excel"));
    b->setProperty("Tag", 1);
    // The button goes just before BtnCikis. If BtnCikis were not in this layout, indexOf would
    // give -1 and Qt would append the button at the end.
    if (auto* ust = qobject_cast<QHBoxLayout*>(cxGroupBox3->layout()))
        ust->insertWidget(ust->indexOf(BtnCikis), b);
    connectGuarded(b, &QPushButton::clicked, this, [this] { BtnYazdirClick(1); });
    return b;
}

void TFFinansRaporDialog::ayarlariOku()
{
    raporAyarlariniOku(this, m_bolum, m_hafiza);
    // Keeps FormShow from reading the stored settings again, which would overwrite filter values
    // the caller set in between. The flag is not reset, so later shows skip the reading too.
    m_ayarlarOkundu = true;
    cb_TarihClick();
}

void TFFinansRaporDialog::FormShow()
{
    if (!m_ayarlarOkundu)
        raporAyarlariniOku(this, m_bolum, m_hafiza);
    TFBaseRaporDialog::FormShow();
    // Covers boxes bound with bagla alone, which did not get the first call that filtreKutusu
    // makes and send no signal when the restored tick equals the present one.
    cb_TarihClick();
}

void TFFinansRaporDialog::FormClose()
{
    guarded([this] { raporAyarlariniYaz(this, m_bolum, m_hafiza); });
    TFBaseRaporDialog::FormClose();
}

// An override that adds its own variables must call this one as well, or the template loses its
// rows and the count line.
void TFFinansRaporDialog::raporuHazirla(report::Report& r)
{
    r.setDataset(QStringLiteral("frxDBDataset1"), mt);
    r.setVariable(QStringLiteral("KurEksik"), kurEksigi.metin());
}

// The file is looked for on every run, so a template saved in Rapor/ is used from the next print
// on, without reopening the screen.
void TFFinansRaporDialog::sablonuYukle(report::Report& r) const
{
    const QString dosya = report::templateFile(sablonAdi(), Dm->ExeYolu);
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesikSablon(), sablonAdi());
}

void TFFinansRaporDialog::BtnYazdirClick(int tag)
{
    // Count and label are cleared before the run, so a run stopped by a typing mistake does not
    // leave the previous run's count on screen.
    kurEksigi.sifirla();
    lbKurEksik->clear();
    bool tamam = false;
    try {
        // The progress object lives inside the try block, so when topla throws it is destroyed
        // before the message box opens.
        IslemIlerleme ilerleme(QStringLiteral("Rapor hazırlanıyor..."), this);
        tamam = topla([&ilerleme](int satir) { return ilerleme(satir, 0); });
        ilerleme.kapat();
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
        return;
    }
    // Set before the cancel test, so a cancelled run still shows the rows without a rate counted
    // up to that point.
    lbKurEksik->setText(kurEksigi.metin());
    if (!tamam)
        return;   // cancelled: nothing shown, nothing mailed
    if (tag == 1) {
        const std::optional<RaporKitabi> k = kitap();
        if (!k)
            return;
        // Later steps use the path raporKitabiYaz returns, not the one requested here.
        const QString yol = raporKitabiYaz(*k, Dm->VeriYolu + m_bolum + QStringLiteral(".xlsx"));
        TFOnizleme::dosyaAcici()(yol);
        kitaptanSonra(yol);
        return;
    }
    TFOnizleme o(this);
    report::Report& r = o.frxReport1;
    // The order matters: the layout is loaded first, then the data and variables are attached, and
    // only then can prepare build the pages.
    sablonuYukle(r);
    raporuHazirla(r);
    r.prepare();   // template errors show here, before the preview opens
    o.Tip = m_bolum;
    o.disaAktarimlariGoster(true);
    TFOnizleme::gosterici()(o);
    onizlemedenSonra(o);
}

// Runs no query and binds no rows; the editor gets a report object of its own, apart from the
// preview's.
void TFFinansRaporDialog::BtnDuzenleClick()
{
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(sablonAdi(), Dm->ExeYolu), yerlesikSablon());
    TFOnizleme::duzenleyici()(r, this);
}

// ---- TFFinansIzgaraEkrani ----------------------------------------------------------------

TFFinansIzgaraEkrani::TFFinansIzgaraEkrani(QString izgaraAdi, QWidget* parent)
    : TFBaseForm(parent), m_izgaraAdi(std::move(izgaraAdi))
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(1000, 640);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    BtnGoster = adliEkle<QPushButton>(ust, "BtnGoster", QStringLiteral("GÖSTER"), cxGroupBox1);
    BtnYazdir = adliEkle<QPushButton>(ust, "BtnYazdir", QStringLiteral("YAZDIR"), cxGroupBox1);
    BtnExcel = adliEkle<QPushButton>(ust, "BtnExcel", QStringLiteral("EXCEL"), cxGroupBox1);
    ust->addStretch();
    BtnCikis = adliEkle<QPushButton>(ust, "BtnCikis", QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    lay->addLayout(ust);

    auto* tarihler = new QHBoxLayout;
    // Qt makes radio buttons with the same parent exclusive, so the shared cxGroupBox1 is what
    // lets only one of the three period choices be on.
    const auto radyo = [&](const char* ad, const QString& metin) {
        auto* r = new QRadioButton(metin, cxGroupBox1);
        r->setObjectName(QLatin1String(ad));
        tarihler->addWidget(r);
        return r;
    };
    cb_tarih = radyo("cb_tarih", QStringLiteral("TARIH"));
    EdtTarih1 = new QLineEdit(cxGroupBox1);
    EdtTarih1->setObjectName(QStringLiteral("EdtTarih1"));
    EdtTarih2 = new QLineEdit(cxGroupBox1);
    EdtTarih2->setObjectName(QStringLiteral("EdtTarih2"));
    for (QLineEdit* e : {EdtTarih1, EdtTarih2}) {
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        tarihler->addWidget(e);
    }
    rb_gun = radyo("rb_gun", QStringLiteral("SON"));
    ed_gun = new QSpinBox(cxGroupBox1);
    ed_gun->setObjectName(QStringLiteral("ed_gun"));
    ed_gun->setRange(0, 3650);
    ed_gun->setValue(30);
    tarihler->addWidget(ed_gun);
    tarihler->addWidget(new QLabel(QStringLiteral("GUN"), cxGroupBox1));
    rb_ay = radyo("rb_ay", QStringLiteral("SON AY"));
    tarihler->addStretch();
    lay->addLayout(tarihler);

    Panel = new QWidget(cxGroupBox1);
    Panel->setObjectName(QStringLiteral("Panel"));
    lay->addWidget(Panel);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    lay->addWidget(dbgTV, 1);
    lbKurEksik = new QLabel(cxGroupBox1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    lay->addWidget(lbKurEksik);

    // clicked fires for the user's clicks but not for setChecked, which is why FormShow calls
    // rb_AralikClick itself after choosing a button.
    for (QRadioButton* r : {cb_tarih, rb_gun, rb_ay})
        connectGuarded(r, &QRadioButton::clicked, this, [this] { rb_AralikClick(); });
    connectGuarded(ed_gun, &QSpinBox::valueChanged, this, [this] {
        // The flag is read at each change, so a descendant can still set it in its constructor,
        // after this connection was made.
        if (sonGunDegisinceUygula && rb_gun->isChecked())
            rb_AralikClick();
    });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { gridYazdir(*dbgTV, windowTitle(), this); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, m_izgaraAdi);
}

// The combo is only created here; the screen must place it in its own Panel layout. It has to
// exist before FormShow for the stored choice to be restored.
void TFFinansIzgaraEkrani::dokumPbEkle(const QStringList& ogeler)
{
    cb_DokumPB = new QComboBox(Panel);
    cb_DokumPB->setObjectName(QStringLiteral("cb_DokumPB"));
    cb_DokumPB->addItems(ogeler);
}

void TFFinansIzgaraEkrani::rb_AralikClick()
{
    EdtTarih1->setEnabled(cb_tarih->isChecked());
    EdtTarih2->setEnabled(cb_tarih->isChecked());
    ed_gun->setEnabled(rb_gun->isChecked());
    const QDate bugun = TDm::GetSqlDate();
    std::optional<TarihAraligi> a;
    if (rb_gun->isChecked())
        a = sonGunler(bugun, ed_gun->value(), false);
    else if (rb_ay->isChecked())
        a = sonAy(bugun);
    // Under "TARIH" no range is computed and the typed dates stay. The other two choices write
    // theirs into the disabled fields, so aralik can read the same two fields whatever is chosen.
    if (a) {
        EdtTarih1->setText(fmt::dateToStr(a->ilk));
        EdtTarih2->setText(fmt::dateToStr(a->son));
    }
}

// Throws GirdiHatasi on an incomplete date, so it belongs inside goster, where BtnGosterClick
// catches it. It does not check that the first date precedes the second.
TarihAraligi TFFinansIzgaraEkrani::aralik() const
{
    return {girilenTarih(EdtTarih1->text()), girilenTarih(EdtTarih2->text())};
}

// Columns are matched by object name, so they must already exist and be named. It only hides: a
// column whose name has left the set is not shown again here.
QSet<QString> TFFinansIzgaraEkrani::gizliSutunlariUygula()
{
    const QSet<QString> gizli = gizliSutunlar(*Dm, objectName(), Dm->glbKullaniciAdi);
    for (GridColumn* c : dbgTV->columns())
        if (gizli.contains(c->objectName()))
            c->setVisible(false);
    return gizli;
}

void TFFinansIzgaraEkrani::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    if (cb_DokumPB)
        cb_DokumPB->setCurrentIndex(dokumPbOku(m_izgaraAdi, cb_DokumPB->currentIndex(), cb_DokumPB->count()));
    // Each opening goes back to "TARIH" with today in both fields; the period is not remembered,
    // unlike the output currency.
    cb_tarih->setChecked(true);
    const QString bugun = fmt::dateToStr(TDm::GetSqlDate());
    EdtTarih1->setText(bugun);
    EdtTarih2->setText(bugun);
    rb_AralikClick();
}

void TFFinansIzgaraEkrani::FormClose()
{
    TFBaseForm::FormClose();
    if (cb_DokumPB)
        dokumPbYaz(m_izgaraAdi, cb_DokumPB->currentIndex());
}

void TFFinansIzgaraEkrani::BtnGosterClick()
{
    kurEksigi.sifirla();
    try {
        goster();
    } catch (const GirdiHatasi& e) {
        Dialogs::showMessage(e.message());
    }
    lbKurEksik->setText(kurEksigi.metin());
}

// Does not run goster first, so kitap works from what the screen holds at the click. No sheet
// means nothing is written or opened.
void TFFinansIzgaraEkrani::BtnExcelClick()
{
    const std::optional<RaporKitabi> k = kitap();
    if (!k)
        return;
    TFOnizleme::dosyaAcici()(raporKitabiYaz(*k, Dm->VeriYolu + kitapAdi() + QStringLiteral(".xlsx")));
}

// The texts are inserted as they stand, so they must already be valid inside XML. The title is 190
// wide, the 210 mm of an A4 page less two margins of 10. It is 8 high and kKurEksikMetni adds 5
// below it, so a band carrying that note needs a yukseklik of at least 13.
QString dikeyListeSablonu(int yaziBoyu, int yukseklik, const QString& baslik, const QString& baslikEki,
                          const QString& basliklar, const QString& govde)
{
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"%1\">"
               "<band type=\"reportTitle\" height=\"%2\"><text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" "
               "height=\"8\" align=\"center\" bold=\"true\" size=\"12\">%3</text>%4</band>"
               "<band type=\"pageHeader\" height=\"6\">%5</band>%6</page></report>")
        .arg(QString::number(yaziBoyu), QString::number(yukseklik), baslik, baslikEki, basliklar, govde);
}

} // namespace talvo
