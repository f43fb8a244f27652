/*
 * Makes an invoice out of a party's waiting movements. Choosing the party lists its movements,
 * ticking them under a grouping builds the lines in `mt`, and saving or printing reads the lines
 * and header fields back. m_servis supplies the lists and lines and SSSFaturaKayit checks and
 * stores, both for the opener's kind, so presetle() has to run before FormShow() fixes that kind
 * in turuAl(). AutoEdit is the shared guard: code that changes widgets or cells sets it, so that
 * their signals do not start the handlers meant for the user.
 */
#include "invoicing/SSSFatura.h"

#include "core/Dm.h"
#include "invoicing/FaturaDeposu.h"
#include "invoicing/FormOrtak.h"
#include "core/FaturaMuhasebesi.h"
#include "invoicing/FaturaListeleri.h"
#include "invoicing/FaturaRapor.h"
#include "invoicing/IslemKuruAc.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/FormKapisi.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Registry key of this form. ac(), the destructor and the rate dialog have to use the same one to
// find the open instance.
const QString kSinif = QStringLiteral("TFrmSSSFatura");
const QString kIzgara = QStringLiteral("StokFatura");
const QString kIniBolum = QStringLiteral("SSSFatura");
const QString kBosTarih = QStringLiteral("  .  .    ");
constexpr int kMusteriKart = 181100;
constexpr int kSaticiKart = 181200;
constexpr int kModelKartFormNo = 151400;
constexpr int kSevkFormu = 230100;

// TL has to stay first, because chbModelGrupluClick() selects index 0 for movements without a
// currency.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                 QStringLiteral("GBP")};
const QStringList kBirimler{QStringLiteral("Adet"), QStringLiteral("Kg"), QStringLiteral("Metre"),
                            QStringLiteral("Koli")};
// These names have to match the ones given to the columns in the constructor; ihracatSutunlari()
// silently skips a name it does not find.
const QStringList kIhracatSutunlari{QStringLiteral("dbgTVTeslimSarti"), QStringLiteral("dbgTVGTipNo"),
                                    QStringLiteral("dbgTVEsyaGonderimSekli"), QStringLiteral("dbgTVUlke"),
                                    QStringLiteral("dbgTVIL"), QStringLiteral("dbgTVILce")};

QLineEdit* edit(QWidget* parent, const char* name, bool salt = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(salt);
    return e;
}

QPushButton* buton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The seconds are fixed at 00: 14:37:52 gives "14:37:00". The result has the form "HH:mm:ss",
// which kayitGirdisi() parses again.
QString saatMetni()
{
    return TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

} // namespace

TFrmSSSFatura::TFrmSSSFatura(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmSSSFatura"));
    setWindowTitle(QStringLiteral("STOK FATURA"));
    // The form starts with the selling rates held by Dm. The movements, a typed invoice date or
    // the rate dialog replace them later.
    if (Dm)
        islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);

    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* sayfalar = new QTabWidget(cxGroupBox1);
    sayfalar->setObjectName(QStringLiteral("PageControl1"));
    auto* genel = new QWidget(sayfalar);
    auto* detay = new QWidget(sayfalar);
    sayfalar->addTab(genel, QStringLiteral("Genel"));
    sayfalar->addTab(detay, QStringLiteral("Detay"));

    auto* g = new QGridLayout(genel);
    const auto etiket = [&](QWidget* p, QGridLayout* l, const QString& t, int r, int c) {
        l->addWidget(new QLabel(t, p), r, c);
    };
    EdtCariNo = new CheckCombo(genel);
    EdtCariNo->setObjectName(QStringLiteral("EdtCariNo"));
    EdtcariUnvan = edit(genel, "EdtcariUnvan", true);
    BtnCariKart = new QToolButton(genel);
    BtnCariKart->setObjectName(QStringLiteral("BtnCariKart"));
    BtnCariKart->setToolTip(QStringLiteral("CariKart"));
    BtnCariKart->setText(QStringLiteral("..."));
    chb_ParaBirimi = new QComboBox(genel);
    chb_ParaBirimi->setObjectName(QStringLiteral("chb_ParaBirimi"));
    chb_ParaBirimi->addItems(kParaBirimleri);
    EdtFaturaTarih = edit(genel, "EdtFaturaTarih");
    EdtFaturaTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    DTarih = edit(genel, "DTarih", true);
    DSaat = edit(genel, "DSaat", true);
    EdtFaturaNo = edit(genel, "EdtFaturaNo");
    EdtAciklama = edit(genel, "EdtAciklama");
    EdtMagaza = edit(genel, "EdtMagaza", true);
    EdtEttn = edit(genel, "EdtEttn");
    cxTextEdit1 = edit(genel, "cxTextEdit1", true);
    chbDetay = adliOnay(genel, "chbDetay", QStringLiteral("Detaylı"));
    chbIhracat = adliOnay(genel, "chbIhracat", QStringLiteral("İhracat"));
    chcIhracat = istisnaKutusu(genel);
    chbModelGruplu = new QRadioButton(QStringLiteral("Model"), genel);
    chbModelGruplu->setObjectName(QStringLiteral("chbModelGruplu"));
    chbRenkGruplu = new QRadioButton(QStringLiteral("Renk"), genel);
    chbRenkGruplu->setObjectName(QStringLiteral("chbRenkGruplu"));
    chbStokGruplu = new QRadioButton(QStringLiteral("Stok"), genel);
    chbStokGruplu->setObjectName(QStringLiteral("chbStokGruplu"));
    chbBekleyenler = new QListWidget(genel);
    chbBekleyenler->setObjectName(QStringLiteral("chbBekleyenler"));

    etiket(genel, g, QStringLiteral("CariNo"), 0, 0);
    g->addWidget(EdtCariNo, 0, 1);
    g->addWidget(BtnCariKart, 0, 2);
    g->addWidget(EdtcariUnvan, 0, 3, 1, 3);
    etiket(genel, g, QStringLiteral("Tarih"), 1, 0);
    g->addWidget(EdtFaturaTarih, 1, 1);
    g->addWidget(DTarih, 1, 3);
    g->addWidget(DSaat, 1, 4);
    g->addWidget(chb_ParaBirimi, 1, 5);
    etiket(genel, g, QStringLiteral("FaturaNo"), 2, 0);
    g->addWidget(EdtFaturaNo, 2, 1);
    etiket(genel, g, QStringLiteral("ETTN"), 2, 2);
    g->addWidget(EdtEttn, 2, 3, 1, 3);
    etiket(genel, g, QStringLiteral("Açıklama"), 3, 0);
    g->addWidget(EdtAciklama, 3, 1, 1, 3);
    g->addWidget(EdtMagaza, 3, 4, 1, 2);
    g->addWidget(cxTextEdit1, 4, 1, 1, 5);
    auto* modlar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chbModelGruplu, chbRenkGruplu, chbStokGruplu, chbDetay,
                                                      chbIhracat, chcIhracat})
        modlar->addWidget(w);
    g->addLayout(modlar, 5, 0, 1, 6);
    g->addWidget(chbBekleyenler, 0, 6, 6, 1);

    tasiyiciSayfasi(detay, QStringLiteral("İnternet Satış"));

    // the line table
    const QMetaType metin(QMetaType::QString), reel(QMetaType::Double);
    // The fields have to be there before the grid is bound below, and the save and the print read
    // them by these names. ModelKod is kept in the table without a column of its own.
    mt->addField(QStringLiteral("Id"), QMetaType(QMetaType::LongLong));
    for (const char* f : {"StokKod", "StokUnvan", "Aciklama"})
        mt->addField(QLatin1String(f), metin);
    mt->addField(QStringLiteral("Miktar"), reel);
    mt->addField(QStringLiteral("Birim"), metin);
    mt->addField(QStringLiteral("PB"), metin);
    for (const char* f : {"ListeFiyat", "BCode", "BirimFiyat", "TCode", "Tutar", "KdvOran", "KdvTutar", "TopTutar"})
        mt->addField(QLatin1String(f), reel);
    for (const char* f : {"MT", "HesapNo", "ModelKod", "TeslimSarti", "GTipNo", "EsyaGonderimSekli", "Ulke", "IL",
                          "ILce"})
        mt->addField(QLatin1String(f), metin);

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    // Returns the column so that a call can go on to hide it, give it a footer sum or a pick list.
    // Without `bicim` the column gets no display format.
    const auto sutun = [this](const char* ad, const char* alan, const QString& baslik, int en, bool salt,
                              const char* bicim = nullptr) {
        GridColumn* c = dbgTV->addColumn(QLatin1String(ad), QLatin1String(alan), baslik, en);
        c->setReadOnly(salt);
        if (bicim)
            c->setDisplayFormat(QLatin1String(bicim));
        return c;
    };
    sutun("dbgTVId", "Id", QStringLiteral("Id"), 40, true)->setVisible(false);
    sutun("dbgTVStokKod", "StokKod", QStringLiteral("StokKod"), 110, true);
    sutun("dbgTVStokUnvan", "StokUnvan", QStringLiteral("StokUnvan"), 180, true);
    sutun("dbgTVAciklama", "Aciklama", QStringLiteral("Aciklama"), 140, false);
    sutun("dbgTVMiktar", "Miktar", QStringLiteral("Miktar"), 70, true, "###,##0.00")->setFooterSum(true);
    sutun("dbgTVBirim", "Birim", QStringLiteral("Birim"), 60, false)->setPickList(kBirimler);
    sutun("dbgTVPB", "PB", QStringLiteral("PB"), 45, true)->setPickList(kParaBirimleri);
    sutun("dbgTVListeFiyat", "ListeFiyat", QStringLiteral("ListeFiyat"), 80, true, "###,##0.00000")->setVisible(false);
    // The columns marked "-A" (BCode, TCode) and "-T" (BirimFiyat, Tutar) are two pairs of unit
    // price and amount. VAT is worked out from the T pair alone, see dbgTVEditValueChanged().
    sutun("dbgTVBCode", "BCode", QStringLiteral("BF-A"), 80, false, "###,##0.00000");
    sutun("dbgTVBirimFiyat", "BirimFiyat", QStringLiteral("BF-T"), 80, false, "###,##0.00000");
    sutun("dbgTVTCode", "TCode", QStringLiteral("Tutar-A"), 80, true, "###,##0.00")->setFooterSum(true);
    sutun("dbgTVTutar", "Tutar", QStringLiteral("Tutar-T"), 80, true, "###,##0.00")->setFooterSum(true);
    sutun("dbgTVKdvOran", "KdvOran", QStringLiteral("Kdv%"), 45, false, "###,##0");
    sutun("dbgTVKdvTutar", "KdvTutar", QStringLiteral("KdvTutar"), 80, true, "###,##0.00")->setFooterSum(true);
    sutun("dbgTVTopTutar", "TopTutar", QStringLiteral("TopTutar"), 90, true, "###,##0.00")->setFooterSum(true);
    sutun("dbgTVMT", "MT", QStringLiteral("MT"), 60, true)->setVisible(false);
    sutun("dbgTVHesapNo", "HesapNo", QStringLiteral("HesapNo"), 90, true)->setVisible(false);
    sutun("dbgTVTeslimSarti", "TeslimSarti", QStringLiteral("Teslim Şartı"), 80, false)->setPickList(teslimSartlari());
    sutun("dbgTVGTipNo", "GTipNo", QStringLiteral("Gtip No"), 80, false);
    sutun("dbgTVEsyaGonderimSekli", "EsyaGonderimSekli", QStringLiteral("Eşya Gönderim Şekli"), 120, false)
        ->setPickList(esyaGonderimSekilleri());
    sutun("dbgTVUlke", "Ulke", QStringLiteral("Ülke"), 80, false);
    sutun("dbgTVIL", "IL", QStringLiteral("İl"), 80, false);
    sutun("dbgTVILce", "ILce", QStringLiteral("İlçe"), 80, false);
    // The export columns start hidden, in step with the unticked chbIhracat.
    ihracatSutunlari(false);

    auto* butonlar = new QHBoxLayout;
    BtnKaydet = buton(cxGroupBox1, "BtnKaydet", QStringLiteral("Kaydet"));
    BtnYazdir = buton(cxGroupBox1, "BtnYazdir", QStringLiteral("Yazdır"));
    BtnIslemKur = buton(cxGroupBox1, "BtnIslemKur", QStringLiteral("İşlem Kuru"));
    BtnHareket = buton(cxGroupBox1, "BtnHareket", QStringLiteral("Hareket"));
    BtnFaturaDuzenle = buton(cxGroupBox1, "BtnFaturaDuzenle", QStringLiteral("Duzenle(Matbu)"));
    BtnCikis = buton(cxGroupBox1, "BtnCikis", QStringLiteral("Çıkış"));
    for (QPushButton* b : {BtnKaydet, BtnYazdir, BtnIslemKur, BtnHareket, BtnFaturaDuzenle, BtnCikis})
        butonlar->addWidget(b);
    root->addWidget(sayfalar);
    root->addWidget(dbgTV, 1);
    root->addLayout(butonlar);

    // With AutoEdit set the tick comes from code such as FormShow(), which calls the handler
    // itself when it wants the movements loaded.
    connectGuarded(EdtCariNo, &CheckCombo::checksChanged, this, [this] {
        if (!AutoEdit)
            EdtCariNoPropertiesCloseUp();
    });
    // itemChanged also comes when the flags and check states are set while the list is filled.
    // AutoEdit keeps those from building lines.
    connectGuarded(chbBekleyenler, &QListWidget::itemChanged, this, [this] {
        if (!AutoEdit)
            chbBekleyenlerClickCheck();
    });
    // A change of grouping toggles two buttons, one off and one on. Only the one switched on
    // starts the handler, so the lines are built once.
    for (QRadioButton* r : {chbModelGruplu, chbRenkGruplu, chbStokGruplu})
        connectGuarded(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !AutoEdit)
                chbModelGrupluClick();
        });
    connectGuarded(chbIhracat, &QCheckBox::clicked, this, [this] { chbIhracatClick(); });
    connectGuarded(chcIhracat, &CheckCombo::checksChanged, this, [this] { chcIhracatPropertiesCloseUp(); });
    connectGuarded(EdtFaturaTarih, &QLineEdit::editingFinished, this, [this] { EdtFaturaTarihExit(); });
    // An edit in the grid arrives here as a changed cell. Values written by code under AutoEdit
    // are taken as they are.
    connectGuarded(mt, &MemTable::valueChanged, this, [this](int row, int) {
        if (!AutoEdit)
            dbgTVEditValueChanged(row);
    });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    connectGuarded(BtnIslemKur, &QPushButton::clicked, this, [this] { BtnIslemKurClick(); });
    connectGuarded(BtnCariKart, &QToolButton::clicked, this, [this] { BtnCariKartClick(); });
    connectGuarded(BtnHareket, &QPushButton::clicked, this, [this] { BtnHareketClick(); });
    connectGuarded(BtnFaturaDuzenle, &QPushButton::clicked, this, [this] { BtnFaturaDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    izgaraDuzeni(dbgTV, kIzgara);
}

TFrmSSSFatura::~TFrmSSSFatura()
{
    // Clears the entry only while it still names this form, so the entry of another instance is
    // not lost.
    if (Screens::instance(kSinif) == this)
        Screens::setInstance(kSinif, nullptr);
}

// Takes over the opener's presets and has to run before the form is shown, because FormShow()
// reads Fatura_Tip and DefaultCariNo. A form number of 0, an empty caption or an empty movement
// kind leaves the present value in place.
void TFrmSSSFatura::presetle(const SSSFaturaAcilis& a)
{
    Fatura_Tip = a.Fatura_Tip;
    Tip = a.Tip;
    irs = a.irs;
    oc = a.oc;
    TipHesapNo = a.TipHesapNo;
    DefaultCariNo = a.DefaultCariNo;
    if (a.formNo)
        Tag = a.formNo;
    if (!a.baslik.isEmpty())
        setWindowTitle(a.baslik);
    if (!a.glbFaturaHareketTip.isEmpty())
        menuSession().glbFaturaHareketTip = a.glbFaturaHareketTip;
}

// Runs the form modally. An unknown kind, a missing right and a form that is already open each end
// the call before a new one is created. True means that the form was shown, not that an invoice
// was saved.
bool TFrmSSSFatura::ac(const SSSFaturaAcilis& a, QWidget* parent)
{
    if (!Dm || !faturaTuruBul(a.Fatura_Tip))
        return false;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, a.formNo)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return false;
    }
    if (Screens::instance(kSinif))
        return false;
    QWidget* w = Screens::create(kSinif, parent);
    auto* f = qobject_cast<TFrmSSSFatura*>(w);
    // Catches both a null result and a widget of another class under this key; delete does nothing
    // on null.
    if (!f) {
        delete w;
        return false;
    }
    // Runs when exec() returns and also when something throws. The entry is cleared before the
    // delete, so no caller can pick up a deleted form from the registry.
    const auto sil = qScopeGuard([w] {
        if (Screens::instance(kSinif) == w)
            Screens::setInstance(kSinif, nullptr);
        delete w;
    });
    // Registered before exec(), so a second ac() made while this form is open finds the entry and
    // returns false.
    Screens::setInstance(kSinif, f);
    f->presetle(a);
    f->exec();
    return true;
}

bool TFrmSSSFatura::ac(const QVariantMap& args, QWidget* parent)
{
    // An absent key reads as empty text, and below as false or 0. These are the values for which
    // the kind's own settings are filled in afterwards.
    const auto s = [&](const char* k) { return args.value(QLatin1String(k)).toString(); };
    SSSFaturaAcilis a;
    a.Fatura_Tip = s("Fatura_Tip");
    a.Tip = s("Tip");
    a.irs = args.value(QStringLiteral("irs")).toBool();
    a.oc = args.value(QStringLiteral("oc")).toBool();
    a.TipHesapNo = s("TipHesapNo");
    a.DefaultCariNo = s("DefaultCariNo");
    a.formNo = args.value(QStringLiteral("FormNo")).toInt();
    a.baslik = s("Caption");
    a.glbFaturaHareketTip = s("glbFaturaHareketTip");
    // the kind's own form number, caption and account column when the opener names none
    if (const FaturaTuru* t = faturaTuruBul(a.Fatura_Tip)) {
        if (!a.formNo)
            a.formNo = t->sssFormNo;
        if (a.TipHesapNo.isEmpty())
            a.TipHesapNo = QString::fromLatin1(t->tipHesapNo);
    }
    return ac(a, parent);
}

// Finds the kind and creates the service for it. With an unknown kind m_tur and m_servis stay
// null, and without Dm the service does, which is why the methods that load data test m_servis
// first.
void TFrmSSSFatura::turuAl()
{
    // the kind is the opener's, fixed for the form's life
    if (m_tur)
        return;
    m_tur = faturaTuruBul(Fatura_Tip);
    if (m_tur && Dm)
        m_servis = std::make_unique<SSSFaturaService>(*Dm, *m_tur);
}

// The order matters. turuAl() creates the service from which Doldur() reads the parties, and the
// opener's party can be ticked only once the list is filled. The grouping is restored last and
// under AutoEdit, so switching the radio buttons here builds no lines.
void TFrmSSSFatura::FormShow()
{
    TFBaseForm::FormShow();
    turuAl();
    Doldur();
    EkKdv = 0;
    EkIskonto = 0;
    try {
        if (!DefaultCariNo.isEmpty()) {
            AutoEdit = true;
            const auto geri = qScopeGuard([this] { AutoEdit = false; });
            // The preset is ticked only if the list holds it; a party that is not offered stays
            // out and the form opens without a choice.
            for (int i = 0; i < EdtCariNo->entryCount(); ++i)
                if (EdtCariNo->entryCode(i) == DefaultCariNo)
                    EdtCariNo->setChecked(DefaultCariNo, true);
        }
        if (!EdtCariNo->codes().isEmpty())
            EdtCariNoPropertiesCloseUp();
        izgaraDuzenleriniOku();
        IniFile ini(formsIniPath());
        AutoEdit = true;
        const auto geri = qScopeGuard([this] { AutoEdit = false; });
        chbModelGruplu->setChecked(ini.readString(kIniBolum, QStringLiteral("ModelGrup")) == QLatin1String("1"));
        chbRenkGruplu->setChecked(ini.readString(kIniBolum, QStringLiteral("RenkGrup")) == QLatin1String("1"));
        chbStokGruplu->setChecked(ini.readString(kIniBolum, QStringLiteral("StokGrup")) == QLatin1String("1"));
    } catch (const Abort&) {
        // An Abort goes on to the caller instead of being absorbed like the errors below.
        throw;
    } catch (const Error&) {
        // the form shows with what was done
    }
    etiketleriDuzle(this);
}

// Stores the grouping under the keys that FormShow() reads. Reading accepts "1" alone as set, so a
// missing key counts as off.
void TFrmSSSFatura::FormClose()
{
    TFBaseForm::FormClose();
    try {
        IniFile ini(formsIniPath());
        const auto bayrak = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        ini.writeString(kIniBolum, QStringLiteral("ModelGrup"), bayrak(chbModelGruplu->isChecked()));
        ini.writeString(kIniBolum, QStringLiteral("RenkGrup"), bayrak(chbRenkGruplu->isChecked()));
        ini.writeString(kIniBolum, QStringLiteral("StokGrup"), bayrak(chbStokGruplu->isChecked()));
    } catch (const Error&) {
        // a layout that cannot be written is not worth keeping the form open for
    }
}

// Reads the parties anew, which also drops the present tick. The name beside the list is not
// touched; BtnKaydetClick() clears it after its call.
void TFrmSSSFatura::Doldur()
{
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    EdtCariNo->clearEntries();
    if (!m_servis)
        return;
    for (const CariSecenek& c : m_servis->cariler())
        EdtCariNo->addEntry(c.cariNo, c.unvan);
}

// Empties the shown list, its data and the lines together. seciliHareketler() pairs list positions
// with indexes of `bekleyenler`, so one must not be emptied without the other.
void TFrmSSSFatura::hareketListesiniBosalt()
{
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    chbBekleyenler->clear();
    bekleyenler.clear();
    mt->clear();
}

// Loads the waiting movements of the ticked party. Two or more ticks empty the list and the lines,
// so that none remain for a mix of parties. With no tick everything stays as it is.
void TFrmSSSFatura::EdtCariNoPropertiesCloseUp()
{
    const QStringList secili = EdtCariNo->checkedCodes();
    if (secili.size() > 1) {
        hareketListesiniBosalt();
        Dialogs::showMessage(QStringLiteral("Aynı Anda Birden Fazla Cari Seçilemez!"));
        return;
    }
    if (secili.isEmpty() || !m_servis)
        return;
    const QString cari = secili.first();
    // Emptied before the query runs, so that after an error the list is blank and does not show
    // another party's movements.
    hareketListesiniBosalt();
    {
        AutoEdit = true;
        const auto geri = qScopeGuard([this] { AutoEdit = false; });
        bekleyenler = m_servis->hareketler(cari);
        for (const BekleyenHareket& h : bekleyenler) {
            // The text is the movement number, by which hareketSec() finds the item. Items are
            // added in the order of `bekleyenler`, on which seciliHareketler() relies.
            auto* item = new QListWidgetItem(QString::number(h.hareketNo), chbBekleyenler);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // These texts belong to the ticks made before. BtnHareketClick() passes `hn` on and the save
    // passes `originidler`, so old numbers must not survive a new list.
    hn.clear();
    originidler.clear();
    check.clear();
    EdtcariUnvan->setText(Dm ? Dm->GetCariUnvanList(cari) : QString());
    // The date fields start with today and are overwritten by the movement's own dates once lines
    // are built.
    const QDate bugun = TDm::GetSqlDate();
    DTarih->setText(fmt::dateToStr(bugun));
    DSaat->setText(saatMetni());
    EdtFaturaTarih->setText(fmt::dateToStr(bugun));
}

QList<BekleyenHareket> TFrmSSSFatura::seciliHareketler() const
{
    QList<BekleyenHareket> r;
    // The second bound keeps the index inside `bekleyenler` should the list ever hold more items
    // than there is data.
    for (int i = 0; i < chbBekleyenler->count() && i < bekleyenler.size(); ++i)
        if (chbBekleyenler->item(i)->checkState() == Qt::Checked)
            r << bekleyenler[i];
    return r;
}

// Gives Yok until one of the three buttons is on; chbModelGrupluClick() then builds no lines,
// whatever is ticked.
Gruplama TFrmSSSFatura::gruplama() const
{
    if (chbModelGruplu->isChecked())
        return Gruplama::Model;
    if (chbRenkGruplu->isChecked())
        return Gruplama::Renk;
    if (chbStokGruplu->isChecked())
        return Gruplama::Stok;
    return Gruplama::Yok;
}

// Acts like a click of the user: the new check state raises itemChanged, so the lines are rebuilt
// unless AutoEdit is set.
void TFrmSSSFatura::hareketSec(qint64 hareketNo, bool secili)
{
    for (int i = 0; i < chbBekleyenler->count(); ++i)
        if (chbBekleyenler->item(i)->text() == QString::number(hareketNo))
            chbBekleyenler->item(i)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
}

void TFrmSSSFatura::chbBekleyenlerClickCheck()
{
    chbModelGrupluClick();
}

// Rebuilds the lines from the ticked movements; a new tick and a new grouping both end here. The
// table is filled afresh, so changes typed into the grid are lost. Date, currency, note and rates
// are taken from the movements before the lines come in, and the export rules are applied to the
// finished lines.
void TFrmSSSFatura::chbModelGrupluClick()
{
    const QList<BekleyenHareket> secili = seciliHareketler();
    // This kind takes one movement at a time. The return comes before anything is cleared, so the
    // lines built so far stay.
    if (Tip.compare(QLatin1String(kIrsaliyeTip), Qt::CaseInsensitive) == 0 && secili.size() > 1) {
        Dialogs::showMessage(QStringLiteral("İrsaliye Modunda Tek Bir Hareket Seçiniz!"));
        return;
    }
    // Cleared for the new selection; with export ticked they are read back from the ticked codes
    // after the lines are filled.
    IstisnaKod.clear();
    IstisnaUnvan.clear();
    const Gruplama mod = gruplama();
    if (mod == Gruplama::Yok || !m_servis)
        return;
    check.clear();
    // With movements 41 and 57 `check` becomes "41,57,". `originidler` keeps that form with its
    // last comma, while `hn` below becomes "41,57". The invoice number field is overwritten in
    // each round and ends with 57.
    for (const BekleyenHareket& h : secili) {
        EdtFaturaNo->setText(QString::number(h.hareketNo));
        check += QString::number(h.hareketNo) + QLatin1Char(',');
    }
    originidler = check;
    if (secili.isEmpty()) {
        check.clear();
        mt->clear();
        return;
    }
    hn = check.left(check.size() - 1);
    check = GetHareketHazirlama(QStringLiteral("hareketno"), hn);
    mt->clear();

    const HareketTarihi t = m_servis->hareketTarih(secili);
    if (t.bulundu) {
        AutoEdit = true;
        const auto geri = qScopeGuard([this] { AutoEdit = false; });
        EdtFaturaTarih->setText(fmt::dateToStr(t.faturaTarihi));
        // No currency on the movement means TL. One that is not in kParaBirimleri leaves the box
        // without a choice, for which the printout falls back to TL.
        if (t.paraBirimi.isEmpty())
            chb_ParaBirimi->setCurrentIndex(0);
        else if (const int i = kParaBirimleri.indexOf(t.paraBirimi); i >= 0)
            chb_ParaBirimi->setCurrentIndex(i);
        else
            chb_ParaBirimi->setCurrentIndex(-1);
        EdtAciklama->setText(t.aciklama);
        EdtMagaza->setText(Dm ? Dm->GetMagazaUnvanList(t.magazaKod) : QString());
        // The movement's rates replace those in use. Leaving the invoice date field afterwards
        // replaces them again with the rates of that date.
        islemKurlariniYaz(t.kur[0], t.kur[1], t.kur[2]);
        // kayitGirdisi() hands DTarih on as the due date. A movement with `sevk` set brings its
        // own, together with the extra VAT and discount; for others the invoice date is used.
        if (t.sevk) {
            EkKdv = t.ekKdv;
            EkIskonto = t.ekIskonto;
            DTarih->setText(fmt::dateToStr(t.vadeTarihi));
        } else {
            DTarih->setText(EdtFaturaTarih->text());
        }
    }
    satirlariDoldur(m_servis->satirlar(mod, secili));
    if (chbIhracat->isChecked()) {
        // export: the new lines carry no VAT and the ticked exemption code holds again
        kdvSifirla(0);
        chcIhracatPropertiesCloseUp();
    }
    // Needs the movement numbers alone, which are collected from the same selection that built the
    // lines.
    if (t.sevk) {
        QList<qint64> sevkler;
        for (const BekleyenHareket& h : secili)
            sevkler << h.hareketNo;
        cxTextEdit1->setText(m_servis->faturaTahsilat(sevkler));
    }
}

// Replaces all lines. The amounts come ready from the service, so AutoEdit keeps valueChanged from
// working them out again. The guards end in reverse order, which means that endUpdate() still runs
// with AutoEdit set. The export fields are not filled here and wait for the user's input.
void TFrmSSSFatura::satirlariDoldur(const QList<SSSFaturaSatiri>& satirlar)
{
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    mt->beginUpdate();
    const auto bitir = qScopeGuard([this] { mt->endUpdate(); });
    mt->clear();
    for (const SSSFaturaSatiri& s : satirlar)
        mt->appendRow(QVariantMap{{QStringLiteral("Id"), s.id},
                                  {QStringLiteral("StokKod"), s.stokKod},
                                  {QStringLiteral("StokUnvan"), s.stokUnvan},
                                  {QStringLiteral("Aciklama"), QString()},
                                  {QStringLiteral("Miktar"), s.miktar},
                                  {QStringLiteral("Birim"), s.birim},
                                  {QStringLiteral("PB"), s.pb},
                                  {QStringLiteral("ListeFiyat"), s.listeFiyat},
                                  {QStringLiteral("BCode"), s.bcode},
                                  {QStringLiteral("BirimFiyat"), s.birimFiyat},
                                  {QStringLiteral("TCode"), s.tcode},
                                  {QStringLiteral("Tutar"), s.tutar},
                                  {QStringLiteral("KdvOran"), s.kdvOran},
                                  {QStringLiteral("KdvTutar"), s.kdvTutar},
                                  {QStringLiteral("TopTutar"), s.topTutar},
                                  {QStringLiteral("MT"), s.mt},
                                  {QStringLiteral("HesapNo"), s.hesapNo},
                                  {QStringLiteral("ModelKod"), s.modelKod}});
}

// Works out a line after a change in any of its cells. With a quantity of 10, BCode 2, BirimFiyat
// 5 and a rate of 20, TCode is 20, Tutar 50, KdvTutar 10 and TopTutar 80. VAT is taken on the
// BirimFiyat part, while the total holds both parts. Nothing is rounded here.
void TFrmSSSFatura::dbgTVEditValueChanged(int row)
{
    if (row < 0 || row >= mt->rowCount())
        return;
    // The four setValue() calls below raise valueChanged themselves; without the guard each would
    // start this method again.
    AutoEdit = true;
    const auto geri = qScopeGuard([this] { AutoEdit = false; });
    const SatirGirdisi g = satirGirdisi(*mt, row);
    const double tutarA = g.bcode * g.miktar;
    const double tutarT = g.birimFiyat * g.miktar;
    const double kdv = g.birimFiyat * g.miktar * g.kdvOran / 100;
    mt->setValue(row, QStringLiteral("TCode"), tutarA);
    mt->setValue(row, QStringLiteral("Tutar"), tutarT);
    mt->setValue(row, QStringLiteral("KdvTutar"), kdv);
    mt->setValue(row, QStringLiteral("TopTutar"), tutarA + tutarT + kdv);
}

// Gives all lines the rate in `oran`, which need not be zero: chbIhracatClick() also uses it to
// bring back the default rate.
void TFrmSSSFatura::kdvSifirla(double oran)
{
    for (int r = 0; r < mt->rowCount(); ++r) {
        {
            // The guard holds for this one write, so the line is worked out once by the call below
            // and not already by the signal.
            AutoEdit = true;
            const auto geri = qScopeGuard([this] { AutoEdit = false; });
            mt->setValue(r, QStringLiteral("KdvOran"), oran);
        }
        dbgTVEditValueChanged(r);
    }
}

// Switches the exemption box along with the columns, so that the code can be chosen only while the
// export fields are visible.
void TFrmSSSFatura::ihracatSutunlari(bool gorunur)
{
    for (const QString& ad : kIhracatSutunlari)
        if (GridColumn* c = dbgTV->columnByName(ad))
            c->setVisible(gorunur);
    chcIhracat->setVisible(gorunur);
}

void TFrmSSSFatura::chbIhracatClick()
{
    const bool ihracat = chbIhracat->isChecked();
    ihracatSutunlari(ihracat);
    // Unticking gives the lines the default rate of Dm, not the rates they had before; those are
    // not kept.
    kdvSifirla(ihracat ? 0.0 : (Dm ? Dm->DefaultKdvOran : 0.0));
}

// Goes through the codes in list order, so with several ticks the last one is held, and the
// message then asks for a single one.
void TFrmSSSFatura::chcIhracatPropertiesCloseUp()
{
    int sayac = 0;
    for (int i = 0; i < chcIhracat->entryCount(); ++i) {
        const QString kod = chcIhracat->entryCode(i);
        if (!chcIhracat->isChecked(kod))
            continue;
        IstisnaKod = kod;
        IstisnaUnvan = chcIhracat->entryText(i);
        ++sayac;
    }
    if (sayac > 1)
        Dialogs::showMessage(QStringLiteral("Aynı Anda Birden Fazla İstisna Kod Seçilemez!"));
}

// Fetches the three rates for the typed date, replacing those from the movement or the rate
// dialog. A date that cannot be read changes nothing, and the rates in use stay.
void TFrmSSSFatura::EdtFaturaTarihExit()
{
    if (AutoEdit || !m_servis || EdtFaturaTarih->text() == kBosTarih)
        return;
    QDate tarih;
    try {
        tarih = fmt::strToDate(EdtFaturaTarih->text());
    } catch (const ConvertError&) {
        return;
    }
    if (!tarih.isValid())
        return;
    IslemKurUsd = m_servis->kurVeyaSifir(tarih, QStringLiteral("USD"));
    IslemKurEur = m_servis->kurVeyaSifir(tarih, QStringLiteral("EUR"));
    IslemKurGbp = m_servis->kurVeyaSifir(tarih, QStringLiteral("GBP"));
}

// Works in model grouping only, because the StokKod of the line is handed to the model card as its
// number.
void TFrmSSSFatura::dbgTVCellDblClick(int row)
{
    if (row < 0 || mt->rowCount() == 0 || !chbModelGruplu->isChecked())
        return;
    // the card opens with its opening right and no number of its own: nothing to add, change or delete
    if (!kapiAcilir(kModelKartFormNo))
        return;
    ekranAc(QStringLiteral("TFModelKart"), 0, "DefaultKartNo", mt->value(row, QStringLiteral("StokKod")).toString(),
            QStringLiteral("Model Kart"), this);
}

void TFrmSSSFatura::BtnIslemKurClick()
{
    islemKuruAc(this, *this, kSinif, QStringLiteral("SSSFatura"));
}

// The first letter of the party code decides: "M1205" opens the customer card 181100 with number
// "1205" and ledger 120, "S1205" the supplier card 181200 with ledger 320. Another letter, no
// party or a list with ";" does nothing.
void TFrmSSSFatura::BtnCariKartClick()
{
    const QString cari = EdtCariNo->codes();
    if (cari.isEmpty() || cari.contains(QLatin1Char(';')) || !Dm)
        return;
    const bool musteri = cari.startsWith(QLatin1Char('M'));
    if (!musteri && !cari.startsWith(QLatin1Char('S')))
        return;
    const int formNo = musteri ? kMusteriKart : kSaticiKart;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, formNo)) {
        Dialogs::showMessage(musteri ? QStringLiteral("Cari Kart(Müşteri) Ekranına Yetkiniz Bulunmamaktadır.")
                                     : QStringLiteral("Cari Kart(Satıcı) Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    // Set before the card is opened, so that it finds the right ledger in the session.
    menuSession().glbKebir = musteri ? QStringLiteral("120") : QStringLiteral("320");
    ekranAc(QStringLiteral("TFrmYeniCari"), formNo, "DefaultCariNo", cari.mid(1), QStringLiteral("Cari Kart"), this,
            musteri ? QStringLiteral("CARIKART (MUSTERI)") : QStringLiteral("CARIKART (SATICI)"));
}

// Available for the kind "Sevk" alone. `hn` goes along as it stands, so with several ticked
// movements it is a list separated by commas.
void TFrmSSSFatura::BtnHareketClick()
{
    if (!m_tur || QLatin1String(m_tur->faturaTip) != QLatin1String("Sevk") || !Dm)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kSevkFormu))
        return;
    ekranAc(QStringLiteral("TFrmSatis"), kSevkFormu, "DefaultHareketNo", hn, QStringLiteral("Satış"), this);
}

void TFrmSSSFatura::BtnFaturaDuzenleClick()
{
    if (!Dm)
        return;
    // The same template that BtnYazdirClick() hands to the report. It is checked here so that a
    // missing file gives a message with its path.
    const QString yol = stokFaturaSablonu(*Dm);
    if (!QFileInfo::exists(yol)) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(yol));
        return;
    }
    report::Report r;
    r.load(yol);
    TFOnizleme::duzenleyici()(r, this);
}

// Copies the form into a plain record without judging it; SSSFaturaKayit::kontrol() does that.
// Nothing on the form changes, so after a refusal the user can go on from the same state.
SSSFaturaGirdi TFrmSSSFatura::kayitGirdisi() const
{
    const auto tarih = [](const QLineEdit* e) { return tarihVeyaBos(e->text()); };
    SSSFaturaGirdi g;
    g.tur = m_tur;
    g.irs = irs;
    g.cariNo = EdtCariNo->codes();
    g.faturaNo = EdtFaturaNo->text().trimmed();
    g.aciklama = EdtAciklama->text();
    g.magaza = EdtMagaza->text();
    g.ettn = EdtEttn->text().trimmed();
    g.paraBirimi = chb_ParaBirimi->currentText();
    g.tarih = tarih(EdtFaturaTarih);
    g.vade = tarih(DTarih);
    // Expects the form that saatMetni() writes; a text of another form gives an invalid time.
    g.saat = QTime::fromString(DSaat->text(), QStringLiteral("HH:mm:ss"));
    islemKurlari(g.kurUsd, g.kurEur, g.kurGbp);
    g.ekKdv = EkKdv;
    g.ekIskonto = EkIskonto;
    g.istisnaKod = IstisnaKod;
    g.istisnaUnvan = IstisnaUnvan;
    g.ihracat = chbIhracat->isChecked();
    tasiyiciyiOku(g, g.kendiArac);
    g.grup = gruplama();
    g.secili = seciliHareketler();
    g.originIdler = originidler;
    const auto t = [&](int r, const char* f) { return mt->value(r, QLatin1String(f)).toString().trimmed(); };
    const auto d = [&](int r, const char* f) { return sayi(mt->value(r, QLatin1String(f))); };
    // Lines are taken in the order in which the grid shows them, and BtnYazdirClick() goes through
    // the same list, so record and printout agree.
    for (int r : dbgTV->displayedRows()) {
        SSSKayitSatiri s;
        s.stokKod = t(r, "StokKod");
        s.aciklama = t(r, "Aciklama");
        s.birim = t(r, "Birim");
        s.pb = t(r, "PB");
        s.mt = t(r, "MT");
        s.hesapNo = t(r, "HesapNo");
        s.teslimSarti = t(r, "TeslimSarti");
        s.gtipNo = t(r, "GTipNo");
        s.esyaGonderimSekli = t(r, "EsyaGonderimSekli");
        s.ulke = t(r, "Ulke");
        s.il = t(r, "IL");
        s.ilce = t(r, "ILce");
        satirTutarlari(s, r, d);
        g.satirlar << s;
    }
    return g;
}

// Checks, stores and then readies the form for the party's next movements. The fields are cleared
// only after kaydet() has returned, so a refusal or an ordinary error leaves the input in place.
void TFrmSSSFatura::BtnKaydetClick()
{
    if (!Dm)
        return;
    // Brings a cell that is still being edited into the table, as kayitGirdisi() reads the table
    // and not the editor.
    dbgTV->postRow();
    const SSSFaturaGirdi g = kayitGirdisi();
    SSSFaturaKayit kayit(*Dm);
    if (const auto red = kayit.kontrol(g)) {
        // The refusal names the field at fault besides the message. Nothing has been stored at
        // this point.
        reddiGoster(this, red->mesaj, red->odak);
        return;
    }
    SSSFaturaSonuc sonuc;
    try {
        sonuc = kayit.kaydet(g);
    } catch (const HareketFaturalandi& e) {
        // Here the listed movements no longer hold, so another try with them would be pointless;
        // they are read again and the lines are dropped.
        Dialogs::showMessage(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
        EdtCariNoPropertiesCloseUp();
        return;
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        // the form keeps its lines and fields for another try
        Dialogs::showMessage(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
        return;
    }
    EkKdvHareket = sonuc.ekKdvHareket;
    EkIskontoHareket = sonuc.ekIskontoHareket;
    EdtFaturaNo->clear();
    // Reads the party's movements again, so the list shows what still waits after this save.
    EdtCariNoPropertiesCloseUp();
    // The call above returns early when no party is ticked, so the lines are cleared here in any
    // case.
    mt->clear();
    // With no movement left for the party, the party list itself is read anew and the leftovers of
    // the finished invoice are removed.
    if (chbBekleyenler->count() == 0) {
        Doldur();
        EdtcariUnvan->clear();
        EkKdv = 0;
        EkIskonto = 0;
    }
}

// Prints from what the form holds and not from a stored invoice, so it has to come before the save
// clears the lines. Sums are built line by line in the invoice currency and then handed to the
// report with the header fields.
void TFrmSSSFatura::BtnYazdirClick()
{
    if (!Dm)
        return;
    dbgTV->postRow();
    TFFaturaRapor r(*Dm);
    const QString cari = EdtCariNo->codes();
    // the party and, by the account's kind letter, its delivery address
    if (!cari.isEmpty() && !cari.contains(QLatin1Char(';'))) {
        if (const auto q = cariKarti(Dm->DbBaglanti, cari,
                                     QStringLiteral("adres, vergino, vergidaire, semt, il, teslimatadres, "
                                                    "teslimatsemt, teslimatil"))) {
            const auto t = [&](const char* f) { return q->str(QLatin1String(f)).trimmed(); };
            r.Adres = t("adres");
            r.VergiNo = t("vergino");
            r.VergiDairesi = t("vergidaire");
            r.Semt = t("semt");
            r.iL = t("il");
            r.TeslimatAdres = t("teslimatadres");
            r.TeslimatSemt = t("teslimatsemt");
            r.TeslimatiL = t("teslimatil");
        }
    }
    // figures in the invoice currency, converted as the save stores them
    const QString pb = chb_ParaBirimi->currentText().isEmpty() ? QStringLiteral("TL") : chb_ParaBirimi->currentText();
    const IslemKurlariUcu kur{IslemKurUsd, IslemKurEur, IslemKurGbp};
    const bool detay = chbDetay->isChecked();
    // The opener's account column comes first; the kind's own is used when the opener gave none.
    const QString hesapKolonu = TipHesapNo.isEmpty() && m_tur ? QString::fromLatin1(m_tur->tipHesapNo) : TipHesapNo;
    for (int row : dbgTV->displayedRows()) {
        const auto d = [&](const char* f) { return sayi(mt->value(row, QLatin1String(f))); };
        const QString satirPb = mt->value(row, QStringLiteral("PB")).toString();
        const auto cevir = [&](double a) { return faturaParasina(a, satirPb, pb, kur); };
        // The unit price is converted, the quantity is not. With a list price of 12, a quantity of
        // 10 and a Tutar of 100, TTutar grows by 120 and Iskonto by 20. A price above the list
        // price makes the discount negative.
        const double liste = cevir(d("ListeFiyat")) * d("Miktar");
        const double tutar = cevir(d("Tutar"));
        const double kdv = cevir(d("KdvTutar"));
        r.TTutar += liste;
        r.Iskonto += liste - tutar;
        r.Tutar += tutar;
        const double oran = d("KdvOran");
        // The rates 1, 8 and 18 have sums of their own. Any other rate, 20 for example, shows up
        // in KdvOranlari alone.
        if (oran == 1)
            r.KdvTutar1 += kdv;
        else if (oran == 8)
            r.KdvTutar8 += kdv;
        else if (oran == 18)
            r.KdvTutar18 += kdv;
        // Holds each rate that bears VAT, also the three above. Lines without VAT make no entry,
        // so an export invoice adds none.
        if (kdv != 0)
            r.KdvOranlari[oran] += kdv;
        // Differs from the line's TopTutar field, which also contains TCode; that part is left out
        // of the printout.
        r.TopTutar += tutar + kdv;
        const QString kod = mt->value(row, QStringLiteral("StokKod")).toString();
        // the colour mode's code is no card: its line keeps the account it was built with
        const QString hesap = chbRenkGruplu->isChecked()
                                  ? mt->value(row, QStringLiteral("HesapNo")).toString()
                                  : Dm->StokHesapNo(hesapKolonu, kod, chbModelGruplu->isChecked());
        // Detailed lines carry their code and the list price, the others an empty code and the
        // unit price, both converted to the invoice currency.
        r.satirEkle(hesap, detay ? kod : QString(), d("Miktar"), cevir(detay ? d("ListeFiyat") : d("BirimFiyat")));
    }
    r.CariNo = cari;
    r.CariUnvan = EdtcariUnvan->text();
    r.lb_Tarih1 = DTarih->text();
    r.lb_Tarih2 = DTarih->text();
    r.Saat = DSaat->text();
    r.ParaBirimi = pb;
    islemKurlari(r.IslemKurUsd, r.IslemKurEur, r.IslemKurGbp);
    r.ToplamAdet = mt->sum(QStringLiteral("Miktar"));
    r.Detay = detay;
    r.Aciklama = EdtAciklama->text();
    r.FaturaCinsi = Dm->FaturaCinsi;
    r.FaturaKalemAdet = userPrefs().FaturaKalemAdet;
    r.Sablon = stokFaturaSablonu(*Dm);
    r.BtnYazdirClick();
}

void TFrmSSSFatura::BtnCikisClick()
{
    close();
}

// Callers address these sums by position: 0 Miktar, 1 Tutar, 2 KdvTutar, 3 TopTutar, 4 TCode. A
// new sum therefore belongs at the end.
QList<double> TFrmSSSFatura::altToplamlar() const
{
    QList<double> r;
    for (const char* f : {"Miktar", "Tutar", "KdvTutar", "TopTutar", "TCode"})
        r << mt->sum(QLatin1String(f));
    return r;
}

QString TFrmSSSFatura::altToplamMetni(int i) const
{
    // value() gives 0 for a position outside the list, so a wrong `i` yields the text of a zero
    // sum and no crash.
    return fmt::formatFloat(QStringLiteral("###,###.00"), altToplamlar().value(i));
}

} // namespace talvo
