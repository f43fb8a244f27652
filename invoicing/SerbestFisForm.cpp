/*
 * Runs the voucher entry screen for more than one kind of voucher; MahsupTuru brings in what
 * differs, such as the quantity columns and the copy button. The lines live in the memory table
 * mt, which the grid edits; fis() gathers head and lines for the service, and KayitOku() goes the
 * other way. A changed cell leads to satirHesapDegisti() or alanDegisti() unless AutoEdit is set,
 * so code that fills the table itself raises that flag for its scope. The state glbDurum decides
 * which actions run. SonSiraNo and OldAciklama carry the line number and description on to the
 * next line.
 */
#include "invoicing/SerbestFisForm.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "finance/BelgeDamgasi.h"
#include "invoicing/IslemKuruAc.h"
#include "invoicing/SerbestFisYazdir.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/EvrakGirisi.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                 QStringLiteral("GBP")};
// The first entry is the type a line gets when its account is chosen and when the difference is
// balanced.
const QStringList kSatirTurleri{QStringLiteral("Cari"), QStringLiteral("Karsiliksiz"), QStringLiteral("Teminat")};
// The account BtnFarkiEsitleClick() books the difference to. It passes the same account check as a
// typed one, so it has to exist for the button to work.
const QString kFarkHesabi = QStringLiteral("194.01.00001");
const QString kIniBolum = QStringLiteral("SerbestFis");   // both kinds keep the state here

// An empty cell counts as 0, so sums and differences need no test for null.
double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

// The line columns; the voucher with quantities has model, quantity and unit price after the title.
static void sutunlariKur(GridView* g, bool miktarli)
{
    const auto sutun = [g](const char* ad, const char* alan, const QString& baslik, int genislik) {
        return g->addColumn(QLatin1String(ad), QLatin1String(alan), baslik, genislik);
    };
    sutun("dbgTVSiraNo", "SiraNo", QStringLiteral("No"), 40)->setReadOnly(true);
    sutun("dbgTVHesapNo", "HesapNo", QStringLiteral("HesapNo"), 120);
    sutun("dbgTVHesapUnvan", "HesapUnvan", QStringLiteral("Unvan"), 200)->setReadOnly(true);
    if (miktarli) {
        sutun("dbgTVModelKod", "ModelKod", QStringLiteral("ModelKod"), 100);
        GridColumn* m = sutun("dbgTVMiktar", "Miktar", QStringLiteral("Miktar"), 70);
        m->setDisplayFormat(QStringLiteral("###,##0.00"));
        m->setFooterSum(true);
        sutun("dbgTVBirimFiyat", "BirimFiyat", QStringLiteral("BirimFiyat"), 90)
            ->setDisplayFormat(QStringLiteral("###,##0.00000"));
    } else {
        sutun("dbgTVAciklama", "Aciklama", QStringLiteral("Açıklama"), 200);
    }
    GridColumn* b = sutun("dbgTVBakiye", "Bakiye", QStringLiteral("Bakiye"), 90);
    b->setReadOnly(true);
    b->setDisplayFormat(QStringLiteral("###,##0.00"));
    for (const char* alan : {"Borc", "Alacak"}) {
        GridColumn* c = sutun(alan == QLatin1String("Borc") ? "dbgTVBorc" : "dbgTVAlacak", alan, QLatin1String(alan), 90);
        c->setDisplayFormat(QStringLiteral("###,##0.00"));
        c->setFooterSum(true);
    }
    // With quantities the description comes after the amounts; without them it already stands
    // right after the title.
    if (miktarli)
        sutun("dbgTVAciklama", "Aciklama", QStringLiteral("Açıklama"), 200);
    sutun("dbgTVKarsiliksiz", "Karsiliksiz", QStringLiteral("Tür"), 90)->setPickList(kSatirTurleri);
    sutun("dbgTVCariPB", "CariPB", QStringLiteral("Cari PB"), 60)->setPickList(kParaBirimleri);
    sutun("dbgTVLink_CariHareketNo", "Link_CariHareketNo", QStringLiteral("Link"), 50)->setVisible(false);
}

// Builds the screen in dependent steps: the head widgets, the fields of mt, the grid with its
// columns, and then the signals. The state is set to Bos near the end, when the widgets and the
// table exist.
TFSerbestFisBase::TFSerbestFisBase(const MahsupTuru& tur, QWidget* parent)
    : TFBaseHareket(parent), mt(new MemTable(this)), m_tur(tur)
{
    uyeKimligi(tur.sinif, tur.baslik, tur.formNo);

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QWidget(cxGroupBox2);
    ust->setObjectName(QStringLiteral("PnlUst"));
    auto* g = new QGridLayout(ust);

    EdtMahsupNo = adliEdit(ust, "EdtMahsupNo", 1);
    EdtMahsupNoButon = new QToolButton(ust);
    EdtMahsupNoButon->setObjectName(QStringLiteral("EdtMahsupNoButon"));
    EdtMahsupNoButon->setText(QStringLiteral("..."));
    setTag(EdtMahsupNoButon, 1);
    Tarih = tarihEdit(ust, "Tarih");
    DSaat = saatEdit(ust, "DSaat");
    CbPb = new QComboBox(ust);
    CbPb->setObjectName(QStringLiteral("CbPb"));
    CbPb->addItems(kParaBirimleri);
    cb_Drm = new QComboBox(ust);
    cb_Drm->setObjectName(QStringLiteral("cb_Drm"));
    cb_Drm->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EdtAciklama = adliEdit(ust, "EdtAciklama");
    BtnIslemKur = new QPushButton(QStringLiteral("İşlem Kuru"), ust);
    BtnIslemKur->setObjectName(QStringLiteral("BtnIslemKur"));
    setTag(BtnIslemKur, 1);   // every mode
    BtnFarkiEsitle = new QPushButton(QStringLiteral("Farkı Eşitle"), ust);
    BtnFarkiEsitle->setObjectName(QStringLiteral("BtnFarkiEsitle"));
    // The button is created just for kinds that can be copied. The tests for a null BtnYeniFis
    // further down rely on that.
    if (tur.kopya) {
        BtnYeniFis = new QPushButton(QStringLiteral("Yeni Fişe Kopyala"), ust);
        BtnYeniFis->setObjectName(QStringLiteral("BtnYeniFis"));
    }

    basligiYerlestir(g, ust,
                     {{"MahsupNo", EdtMahsupNo, 0, 0},
                      {nullptr, EdtMahsupNoButon, 0, 2},
                      {"Tarih", Tarih, 0, 3},
                      {nullptr, DSaat, 0, 5},
                      {"ParaBirimi", CbPb, 1, 0},
                      {"Drm", cb_Drm, 1, 3},
                      {"Açıklama", EdtAciklama, 2, 0, 5},
                      {nullptr, BtnIslemKur, 0, 6},
                      {nullptr, BtnFarkiEsitle, 1, 6}});
    if (BtnYeniFis)
        g->addWidget(BtnYeniFis, 2, 6);
    root->addWidget(ust);
    const QMetaType sayiTuru(QMetaType::Double);
    // The table has the same fields for every kind, also those the grid shows no column for, so
    // satirEkle() and fis() need not tell the kinds apart.
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("HesapNo"));
    mt->addField(QStringLiteral("HesapUnvan"));
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("Miktar"), sayiTuru, QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("BirimFiyat"), sayiTuru, QStringLiteral("###,##0.00000"));
    mt->addField(QStringLiteral("Aciklama"));
    mt->addField(QStringLiteral("Bakiye"), sayiTuru, QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Borc"), sayiTuru, QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Alacak"), sayiTuru, QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Karsiliksiz"));
    mt->addField(QStringLiteral("CariPB"));
    mt->addField(QStringLiteral("Link_CariHareketNo"));
    mt->addField(QStringLiteral("Fark"), sayiTuru, QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("PlanGorevId"), QMetaType(QMetaType::LongLong));

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    root->addWidget(dbgTV, 1);
    sutunlariKur(dbgTV, m_tur.miktarli);
    dbgTV->columnByField(QStringLiteral("HesapNo"))
        ->setLookup([this](const QString& t) { dbgTVHesapNoPropertiesButtonClick(t); });
    // The model column is missing in kinds without quantities, hence the test for null.
    if (GridColumn* model = dbgTV->columnByField(QStringLiteral("ModelKod")))
        model->setLookup([this](const QString& t) { dbgTVModelKodPropertiesButtonClick(t); });
    dbgTV->setTable(mt);
    dbgTV->setNewRowDefaults([this] {
        if (AutoEdit)
            return QVariantMap{};
        return QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1},
                           {QStringLiteral("Aciklama"), OldAciklama},
                           {QStringLiteral("CariPB"), CbPb->currentText()},
                           {QStringLiteral("Miktar"), 0.0},
                           {QStringLiteral("BirimFiyat"), 0.0},
                           {QStringLiteral("Bakiye"), 0.0},
                           {QStringLiteral("Borc"), 0.0},
                           {QStringLiteral("Alacak"), 0.0},
                           {QStringLiteral("Fark"), 0.0},
                           {QStringLiteral("Link_CariHareketNo"), QStringLiteral("0")},
                           {QStringLiteral("PlanGorevId"), 0}};
    });
    dbgTV->setRowPoster([this](int row) { return satirKaydet(row); });
    // Changes made by code under AutoEdit stop here. Without that, the writes of
    // satirHesapDegisti() into the same row would come back to this handler.
    connectGuarded(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        if (AutoEdit)
            return;
        const QString alan = mt->field(field).name;
        if (alan == QLatin1String("HesapNo"))
            satirHesapDegisti(row);
        else
            alanDegisti(row, alan);
    });
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    gezinmeyiBagla([this](int yon) { git(yon); });
    connectGuarded(BtnIslemKur, &QPushButton::clicked, this, [this] { BtnIslemKurClick(); });
    connectGuarded(BtnFarkiEsitle, &QPushButton::clicked, this, [this] { BtnFarkiEsitleClick(); });
    if (BtnYeniFis)
        connectGuarded(BtnYeniFis, &QPushButton::clicked, this, [this] { BtnYeniFisClick(); });
    connectGuarded(EdtMahsupNoButon, &QToolButton::clicked, this, [this] { EdtMahsupNoPropertiesButtonClick(); });
    connectGuarded(EdtMahsupNo, &QLineEdit::editingFinished, this, [this] {
        // leaving the field or Enter, once the user typed a number
        if (EdtMahsupNo->isModified()) {
            // The mark is cleared before the voucher is read, because a message box opened on the
            // way takes the focus and can make the field signal once more.
            EdtMahsupNo->setModified(false);
            EdtMahsupNoExit();
        }
    });
    connectGuarded(Tarih, &QLineEdit::editingFinished, this, [this] { TarihExit(); });
    // activated comes from a choice of the user and not from setCurrentIndex(), so filling the box
    // from a voucher does not overwrite the currencies of the lines.
    connectGuarded(CbPb, &QComboBox::activated, this, [this] { CbPbCloseUp(); });
    durumaGec(QStringLiteral("Bos"));
    izgaraDuzeni(dbgTV, QString::fromLatin1(m_tur.gridBolum));
}

// Grid and table are both destroyed later as children of the form. Detaching them while both still
// exist keeps the grid from holding a table that is already gone.
TFSerbestFisBase::~TFSerbestFisBase()
{
    if (dbgTV)
        dbgTV->setTable(nullptr);
}

// The preset values are tried in a fixed order: a voucher number, then an account, and with
// neither the instalments due, for kinds that can be copied. A voucher number that is no number
// leaves the new, empty voucher on the screen.
void TFSerbestFisBase::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QString::fromLatin1(m_tur.sinif), this);
    if (!DefaultHareketNo.isEmpty()) {
        {
            // AutoEdit keeps yeniFis() from opening an empty line that the voucher read next would
            // not need. The flag is down again before KayitOku() starts.
            const QScopedValueRollback a(AutoEdit, true);
            yeniFis();
        }
        bool ok = false;
        const qint64 no = DefaultHareketNo.trimmed().toLongLong(&ok);
        if (ok)
            KayitOku(no);
    } else if (!DefaultCariNo.isEmpty()) {
        if (ekleBaslat())
            varsayilanHesap();
    } else if (m_tur.kopya && Dm && !servis().vadesiGelenler(TDm::GetSqlDate()).isEmpty()) {
        if (ekleBaslat())
            planGorevleri();
    }
}

// Just stores the values; FormShow() acts on them, so this has to be called before the form is
// shown.
void TFSerbestFisBase::onAyarla(const QString& hareketNo, const QString& cariNo, const QString& pb)
{
    DefaultHareketNo = hareketNo;
    DefaultCariNo = cariNo;
    DefaultPB = pb;
}

// Each call builds a new service on the current Dm and the kind, so nothing is kept in it from one
// call to the next.
SerbestFisService TFSerbestFisBase::servis() const
{
    return SerbestFisService(*Dm, m_tur);
}

void TFSerbestFisBase::satirlariBosalt()
{
    // the grid forgets a line it was entering before its table is emptied under it
    const QScopedValueRollback a(AutoEdit, true);
    // The result is not looked at, since the table is emptied whether the line was accepted or
    // not.
    if (dbgTV->table())
        dbgTV->postRow();
    mt->clear();
}

void TFSerbestFisBase::BtnEkleClick()
{
    yeniFis();
}

// Starts a new voucher: empties the lines, takes a number and fills the head with the defaults of
// the moment. Besides the button it serves as the reset before another voucher is read, and those
// callers set AutoEdit.
void TFSerbestFisBase::yeniFis()
{
    satirlariBosalt();
    durumaGec(QStringLiteral("Ekle"));
    KayitForm = m_tur.formNo;
    // These values belong to the voucher shown before and must not carry over to the new one.
    DegisiklikNo = 0;
    GuidStr.clear();
    Link_OnMhsFisNo.clear();
    OncekiCariHareket.clear();
    const QString no = Dm->HareketNoOku(QStringLiteral("BasMahsup"));
    EdtMahsupNo->setText(no);
    // The proposed description contains the number: 125 gives 125 no"lu Serbest Fiş.
    EdtAciklama->setText(no + QStringLiteral(" no\"lu Serbest Fiş "));
    Tarih->setText(TDm::GetSqlDate().toString(bicim::kTarih));
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
    CbPb->setCurrentIndex(0);
    const IniFile ini(formsIniPath());
    // The choice stored at the last save is offered again. With nothing stored that fits the list,
    // findText() gives -1 and the box stays empty.
    cb_Drm->setCurrentIndex(cb_Drm->findText(ini.readString(kIniBolum, QStringLiteral("Drm"))));
    islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
    SonSiraNo = 0;
    // The first empty line is opened for typing only; callers that add lines themselves must not
    // find one in the table.
    if (!AutoEdit) {
        dbgTV->setFocus();
        dbgTV->insertRow();
    }
}

// Puts the preset account into the open line of a new voucher, as if the user had typed it, and
// then the preset currency into head and line.
void TFSerbestFisBase::varsayilanHesap()
{
    if (glbDurum != Ekle)
        return;
    const int row = yazilacakSatir(dbgTV);
    if (row < 0)
        return;
    // Written without AutoEdit on purpose: the change runs satirHesapDegisti(), which checks the
    // account and fills the line. The title and currency set below would be overwritten if they
    // came first.
    mt->setValue(row, QStringLiteral("HesapNo"), DefaultCariNo);
    QString unvan = Dm->GetCariUnvanList(DefaultCariNo);
    if (unvan.isEmpty())
        unvan = servis().hesapUnvani(DefaultCariNo);
    if (unvan.isEmpty())
        return;   // refused by the account check, which said so
    const QScopedValueRollback a(AutoEdit, true);
    mt->setValue(row, QStringLiteral("HesapUnvan"), unvan);
    if (!DefaultPB.isEmpty()) {
        CbPb->setCurrentIndex(CbPb->findText(DefaultPB));
        mt->setValue(row, QStringLiteral("CariPB"), DefaultPB);
    }
}

// Turns each instalment due by today's reading into a line of its own. It stops at the first line
// that cannot be opened, whose account is refused or that is not accepted; the lines entered until
// then stay.
void TFSerbestFisBase::planGorevleri()
{
    dbgTV->postRow();   // the open empty line goes; every instalment opens its own
    for (const PlanTaksit& t : servis().vadesiGelenler(TDm::GetSqlDate())) {
        const int row = dbgTV->insertRow();
        if (row < 0)
            return;
        // The account has to come first, because satirHesapDegisti() sets both amounts to 0 and
        // the currency to that of the head.
        mt->setValue(row, QStringLiteral("HesapNo"), t.hesapNo);
        if (mt->value(row, QStringLiteral("HesapUnvan")).toString().isEmpty())
            return;   // the account check said why
        // The flag holds for the rest of this pass only, so the next insertRow() gets its defaults
        // and the next account its check.
        const QScopedValueRollback a(AutoEdit, true);
        CbPb->setCurrentIndex(CbPb->findText(t.paraBirimi));
        mt->setValue(row, QStringLiteral("CariPB"), t.paraBirimi);
        // An instalment of 250 with the type "Borç" gives Borc 250 and Alacak 0, and "Alacak" the
        // reverse. Any other type leaves both at 0.
        const bool borc = t.tip == QStringLiteral("Borç");
        const bool alacak = t.tip == QStringLiteral("Alacak");
        mt->setValue(row, QStringLiteral("Borc"), borc ? t.tutar : 0.0);
        mt->setValue(row, QStringLiteral("Alacak"), alacak ? t.tutar : 0.0);
        mt->setValue(row, QStringLiteral("PlanGorevId"), t.id);
        // Needed by hand, since the handler that would renew the difference is silent under
        // AutoEdit.
        farkYenile(row);
        if (!dbgTV->postRow())
            return;
    }
}

// Checks the account of a line and fills what depends on it. An empty title afterwards is the sign
// of a refused account; varsayilanHesap(), planGorevleri(), BtnFarkiEsitleClick() and
// satirKaydet() all go by it.
void TFSerbestFisBase::satirHesapDegisti(int row)
{
    const QScopedValueRollback a(AutoEdit, true);
    const QString hesap = mt->value(row, QStringLiteral("HesapNo")).toString().trimmed();
    const QString unvan = servis().hesapUnvani(hesap);
    mt->setValue(row, QStringLiteral("HesapUnvan"), unvan);
    // An unknown number is taken out of the cell and reported, while an emptied cell just loses
    // its title without a message.
    if (unvan.isEmpty()) {
        if (!hesap.isEmpty()) {
            mt->setValue(row, QStringLiteral("HesapNo"), QString());
            Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        }
        return;
    }
    try {
        // The balance is read for card accounts alone, as of the voucher's date and in the
        // currency of the head.
        if (SerbestFisService::kartSatiri(hesap))
            mt->setValue(row, QStringLiteral("Bakiye"),
                         Dm->GetCariBakiye(hesap, QDate::fromString(Tarih->text(), bicim::kTarih), QStringLiteral("0"),
                                           CbPb->currentText(), QStringLiteral("F")));
        // Another account starts the line afresh: amounts entered for the former one are dropped.
        mt->setValue(row, QStringLiteral("Borc"), 0.0);
        mt->setValue(row, QStringLiteral("Alacak"), 0.0);
        mt->setValue(row, QStringLiteral("Karsiliksiz"), kSatirTurleri.first());
        mt->setValue(row, QStringLiteral("CariPB"), CbPb->currentText());
        hesapYenile(row);
        farkYenile(row);
    } catch (const Error&) {
        // the balance is a help while typing; the line stands without it
    }
}

// Debit less credit: Borc 100 and Alacak 30 give 70, and a line with credit alone gives a negative
// number.
void TFSerbestFisBase::farkYenile(int row)
{
    const QScopedValueRollback a(AutoEdit, true);
    mt->setValue(row, QStringLiteral("Fark"),
                 sayi(mt->value(row, QStringLiteral("Borc"))) - sayi(mt->value(row, QStringLiteral("Alacak"))));
}

// Follows up a change in any column but the account; here just the two amounts have something that
// depends on them.
void TFSerbestFisBase::alanDegisti(int row, const QString& alan)
{
    if (alan == QLatin1String("Borc") || alan == QLatin1String("Alacak"))
        farkYenile(row);
}

// Decides whether the grid may accept a line, and on acceptance remembers what the next line
// starts from. Without a title there is no valid account, so the line is refused.
bool TFSerbestFisBase::satirKaydet(int row)
{
    if (mt->value(row, QStringLiteral("HesapUnvan")).toString().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("HesapNo Girişi Zorunludur!"));
        return false;
    }
    SonSiraNo = qMax(SonSiraNo, mt->value(row, QStringLiteral("SiraNo")).toInt());
    // An empty description leaves the remembered one in place for the next line.
    const QString aciklama = mt->value(row, QStringLiteral("Aciklama")).toString();
    if (!aciklama.isEmpty())
        OldAciklama = aciklama;
    OldHesapNo = mt->value(row, QStringLiteral("HesapNo")).toString();
    return true;
}

// Appends a finished line from a stored voucher or a copy. The account check and satirKaydet() are
// passed by, so the difference is worked out here and the remembered values are renewed as there.
// The balance column is not filled.
int TFSerbestFisBase::satirEkle(const MahsupSatiri& s)
{
    const QScopedValueRollback a(AutoEdit, true);
    const int row = mt->appendRow(QVariantMap{{QStringLiteral("SiraNo"), s.siraNo},
                                              {QStringLiteral("HesapNo"), s.hesapNo},
                                              {QStringLiteral("HesapUnvan"), s.hesapUnvan},
                                              {QStringLiteral("ModelKod"), s.modelKod},
                                              {QStringLiteral("Miktar"), s.miktar},
                                              {QStringLiteral("BirimFiyat"), s.birimFiyat},
                                              {QStringLiteral("Borc"), s.borc},
                                              {QStringLiteral("Alacak"), s.alacak},
                                              {QStringLiteral("Aciklama"), s.aciklama},
                                              {QStringLiteral("Karsiliksiz"), s.karsiliksiz},
                                              {QStringLiteral("CariPB"), s.cariPb},
                                              {QStringLiteral("Link_CariHareketNo"), s.link},
                                              {QStringLiteral("Fark"), s.borc - s.alacak},
                                              {QStringLiteral("PlanGorevId"), s.planGorevId}});
    SonSiraNo = qMax(SonSiraNo, s.siraNo);
    if (!s.aciklama.isEmpty())
        OldAciklama = s.aciklama;
    OldHesapNo = s.hesapNo;
    return row;
}

// Reads the whole screen into a voucher without checking it: a number that cannot be read becomes
// 0 and a date that does not parse stays invalid. BtnKaydetClick() posts the open line first, so
// that it has passed satirKaydet() before it is gathered here.
MahsupFisi TFSerbestFisBase::fis() const
{
    MahsupFisi f;
    f.hareketNo = EdtMahsupNo->text().trimmed().toLongLong();
    damgayiYaz(*this, f);
    f.tarih = QDate::fromString(Tarih->text(), bicim::kTarih);
    f.saat = QTime::fromString(DSaat->text(), QStringLiteral("HH:mm:ss"));
    f.paraBirimi = CbPb->currentText();
    f.drm = cb_Drm->currentText();
    f.aciklama = EdtAciklama->text();
    islemKurlari(f.kurUsd, f.kurEur, f.kurGbp);
    for (int r = 0; r < mt->rowCount(); ++r) {
        MahsupSatiri s;
        s.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        s.hesapNo = mt->value(r, QStringLiteral("HesapNo")).toString();
        s.hesapUnvan = mt->value(r, QStringLiteral("HesapUnvan")).toString();
        s.modelKod = mt->value(r, QStringLiteral("ModelKod")).toString();
        s.miktar = sayi(mt->value(r, QStringLiteral("Miktar")));
        s.birimFiyat = sayi(mt->value(r, QStringLiteral("BirimFiyat")));
        s.borc = sayi(mt->value(r, QStringLiteral("Borc")));
        s.alacak = sayi(mt->value(r, QStringLiteral("Alacak")));
        s.aciklama = mt->value(r, QStringLiteral("Aciklama")).toString();
        s.karsiliksiz = mt->value(r, QStringLiteral("Karsiliksiz")).toString();
        s.cariPb = mt->value(r, QStringLiteral("CariPB")).toString();
        s.link = mt->value(r, QStringLiteral("Link_CariHareketNo")).toString();
        s.planGorevId = mt->value(r, QStringLiteral("PlanGorevId")).toLongLong();
        f.satirlar << s;
    }
    return f;
}

// Shows a stored voucher in the state Gozat. When the number is not found, or the voucher is not
// in the user's list, the screen goes to Ekle; a deleted voucher leaves it empty in Bos. The list
// is not asked about deleted ones.
void TFSerbestFisBase::KayitOku(qint64 no)
{
    SerbestFisService s = servis();
    std::optional<MahsupFisi> okunan = s.oku(no);
    // a voucher the user may not see is as good as none
    if (!okunan || (!okunan->silindi && !s.listede(no))) {
        DurumDegistir(QStringLiteral("Ekle"));
        return;
    }
    satirlariBosalt();
    if (okunan->silindi) {
        durumaGec(QStringLiteral("Bos"));
        return;
    }
    const MahsupFisi& f = *okunan;
    // The flag stays up until the end, so filling the table neither checks the accounts again nor
    // sets the stored amounts to 0.
    const QScopedValueRollback a(AutoEdit, true);
    EdtMahsupNo->setText(QString::number(f.hareketNo));
    EdtAciklama->setText(f.aciklama);
    Tarih->setText(f.tarih.toString(bicim::kTarih));
    DSaat->setText(saatMetni(f.saat));
    CbPb->setCurrentIndex(CbPb->findText(f.paraBirimi));
    cb_Drm->setCurrentIndex(cb_Drm->findText(f.drm));
    damgayiOku(*this, f);
    islemKurlariniYaz(f.kurUsd, f.kurEur, f.kurGbp);
    OncekiCariHareket.clear();
    // Counting starts over, and satirEkle() raises it to the highest number among the lines read.
    SonSiraNo = 0;
    mt->beginUpdate();
    for (const MahsupSatiri& l : f.satirlar) {
        satirEkle(l);
        // Collects the links with a comma after each one: 12 and 15 give "12,15,".
        OncekiCariHareket += l.link + QLatin1Char(',');
    }
    mt->endUpdate();
    durumaGec(QStringLiteral("Gozat"));
}

// Moves through the vouchers the service lists: 0 is the first, 1 the one before, 2 the next and 3
// the last. The first function given empties the screen, the second opens the number that was
// found.
void TFSerbestFisBase::git(int yon)
{
    belgeGezin(
        yon, servis().liste(), EdtMahsupNo->text(),
        [this] {
            satirlariBosalt();
            durumaGec(QStringLiteral("Bos"));
        },
        [this](qint64 no) {
            {
                const QScopedValueRollback a(AutoEdit, true);
                // Resets the head and what was remembered of the voucher shown before, without
                // opening a line.
                yeniFis();
            }
            KayitOku(no);
        });
}

void TFSerbestFisBase::ilk()
{
    git(0);
}

void TFSerbestFisBase::onceki()
{
    git(1);
}

void TFSerbestFisBase::sonraki()
{
    git(2);
}

void TFSerbestFisBase::son()
{
    git(3);
}

// A number entered while a new voucher is open calls up the stored voucher of that number. In the
// other states the field has no such effect.
void TFSerbestFisBase::EdtMahsupNoExit()
{
    if (glbDurum != Ekle)
        return;
    if (const std::optional<qint64> no = cevrilenBelgeNo(EdtMahsupNo->text()))
        KayitOku(*no);
}

void TFSerbestFisBase::EdtMahsupNoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    // A number picked from the search then takes the same way as a typed one.
    if (araYaz(EdtMahsupNo, servis().numaraAramaSql(), QStringLiteral("hareketno"),
               m_tur.miktarli ? QStringLiteral("20,50") : QStringLiteral("20,50,50"), EdtMahsupNo->text()))
        EdtMahsupNoExit();
}

// The search behind the account and model cells. It starts with the text passed in or, when there
// is none, with what the current cell holds, and does nothing outside of entering and changing.
void TFSerbestFisBase::hucreArama(const QString& alan, const QString& sql, const QString& sonuc,
                                  const std::optional<QString>& filtre)
{
    if (sql.isEmpty() || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    int row = dbgTV->currentRow();
    const QString ad = objectName() + QStringLiteral(".dbgTV") + alan;
    if (!arabulKayitli(*Dm, ad, sql, sonuc, QStringLiteral("120,200"),
                       filtre.value_or(row >= 0 ? mt->value(row, alan).toString() : QString())))
        return;
    // Without a current line the pick opens a new one, but not before something was picked.
    if (row < 0)
        row = dbgTV->insertRow();
    if (row >= 0)
        mt->setValue(row, alan, Dm->gvListeleReturn1);
}

void TFSerbestFisBase::dbgTVHesapNoPropertiesButtonClick(const std::optional<QString>& filtre)
{
    hucreArama(QStringLiteral("HesapNo"), servis().hesapAramaSql(), QStringLiteral("KartNo"), filtre);
}

void TFSerbestFisBase::dbgTVModelKodPropertiesButtonClick(const std::optional<QString>& filtre)
{
    if (m_tur.miktarli)
        hucreArama(QStringLiteral("ModelKod"), servis().modelAramaSql(), QStringLiteral("modelkod"), filtre);
}

// A currency chosen in the head is written into every line, also over one chosen there by hand.
// The amounts stay as they are.
void TFSerbestFisBase::CbPbCloseUp()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString pb = CbPb->currentText();
    if (pb.isEmpty())
        return;
    const QScopedValueRollback a(AutoEdit, true);
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("CariPB"), pb);
}

void TFSerbestFisBase::TarihExit()
{
    // only a date the user typed: the screen's own fills and focus moves look up nothing
    if ((glbDurum != Ekle && glbDurum != Degistir) || !Tarih->isModified())
        return;
    // Cleared before the rates are looked up, since a question about a missing rate takes the
    // focus and would otherwise start the lookup again.
    Tarih->setModified(false);
    const QDate tarih = QDate::fromString(Tarih->text(), bicim::kTarih);
    if (!tarih.isValid())
        return;
    // the date's selling rates; a rate the user declines to define stays 0 and stops the save
    const auto kurAl = [&](const char* pb) {
        try {
            return Dm->KurBul(tarih, QLatin1String(pb));
        } catch (const Abort&) {
            return 0.0;
        }
    };
    // All three rates are fetched before any is written, so an error on the way leaves the former
    // rates in place.
    const double usd = kurAl("USD");
    const double eur = kurAl("EUR");
    const double gbp = kurAl("GBP");
    islemKurlariniYaz(usd, eur, gbp);
}

void TFSerbestFisBase::BtnIslemKurClick()
{
    islemKuruAc(this, *this, QString::fromLatin1(m_tur.sinif), QString::fromLatin1(m_tur.kurTipi));
}

// Puts the difference on the side that falls short: debit 100 and credit 70 give Alacak 30, debit
// 70 and credit 100 give Borc 30. When both are equal the two cells get 0.
void TFSerbestFisBase::farkTutari(int row, double borc, double alacak)
{
    const bool borcta = borc <= alacak;
    mt->setValue(row, QStringLiteral("Borc"), borcta ? alacak - borc : 0.0);
    mt->setValue(row, QStringLiteral("Alacak"), borcta ? 0.0 : borc - alacak);
}

// Adds a line that balances the voucher. The open line has to be accepted first, and the sums are
// taken before the new line exists.
void TFSerbestFisBase::BtnFarkiEsitleClick()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    if (!dbgTV->postRow())
        return;
    double borc = 0, alacak = 0;
    for (int r = 0; r < mt->rowCount(); ++r) {
        borc += sayi(mt->value(r, QStringLiteral("Borc")));
        alacak += sayi(mt->value(r, QStringLiteral("Alacak")));
    }
    const int row = dbgTV->insertRow();
    if (row < 0)
        return;
    // Left to the change handler, which checks the account and sets the amounts to 0; the
    // difference therefore has to be written afterwards.
    mt->setValue(row, QStringLiteral("HesapNo"), kFarkHesabi);
    if (mt->value(row, QStringLiteral("HesapUnvan")).toString().isEmpty())
        return;   // the account check said why
    {
        const QScopedValueRollback a(AutoEdit, true);
        mt->setValue(row, QStringLiteral("Aciklama"), OldAciklama);
        mt->setValue(row, QStringLiteral("Karsiliksiz"), kSatirTurleri.first());
        mt->setValue(row, QStringLiteral("CariPB"), CbPb->currentText());
        farkTutari(row, borc, alacak);
    }
    farkYenile(row);
    dbgTV->postRow();
}

// Asks the service whether the voucher on the screen was written by somebody else. An empty text
// means it is the user's own to change or delete; any other text is shown as the reason for the
// refusal.
bool TFSerbestFisBase::yazanBizMi()
{
    const QString baska = servis().yazanBaskaMesaji(fis());
    if (baska.isEmpty())
        return true;
    Dialogs::showMessage(baska);
    return false;
}

void TFSerbestFisBase::BtnDegistirClick()
{
    if (glbDurum != Gozat || !yazanBizMi())
        return;
    const QDate tarih = QDate::fromString(Tarih->text(), bicim::kTarih);
    // The limit is a number of days and 0 switches it off. With 30, a voucher dated 30 days ago is
    // closed while one of 29 days can still be changed; a date in the future gives a negative
    // distance and passes.
    if (Dm->FlgEntegreGun != 0 && tarih.isValid() && tarih.daysTo(TDm::GetSqlDate()) >= Dm->FlgEntegreGun) {
        Dialogs::showMessage(QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
        return;
    }
    Dm->ReConn_to_DB();
    durumaGec(QStringLiteral("Degistir"));
    // A changed voucher takes the time at which the change began; its date stays.
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
}

// Saves in a fixed order: the open line, the voucher as a whole, then the reload from the
// database. Every failure returns before the reload, so the entries stay on the screen and can be
// corrected.
void TFSerbestFisBase::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Noted down before anything else, because the reload changes the state.
    const bool yeni = glbDurum == Ekle;
    if (!dbgTV->postRow())
        return;
    MahsupFisi f = fis();
    try {
        // A change has already renewed the connection in BtnDegistirClick(), so this is done for a
        // new voucher alone.
        if (yeni)
            Dm->ReConn_to_DB();
        servis().kaydet(f, yeni);
    } catch (const MahsupRed& r) {
        Dialogs::showMessage(r.message());
        // The refusal names the field it concerns, and the cursor is sent there after the message.
        odakla(r.alan());
        return;
    } catch (const MahsupDengesiz& e) {
        Dialogs::showMessage(e.message());
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        return;
    } catch (const Abort&) {
        // Passed on to the caller without a message from here.
        throw;
    } catch (const Error& e) {
        // Brings the lines back into the order of their numbers before the user goes on with them.
        mt->sort(QStringLiteral("SiraNo"));
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        return;
    }
    // committed: the reload, the state and the base step are left
    kayitSonrasiOku(f.hareketNo, [&] {
        {
            const QScopedValueRollback a(AutoEdit, true);
            yeniFis();
        }
        // Reads back what was stored, by the number in f, so the screen shows the saved voucher
        // and not the typed one.
        KayitOku(f.hareketNo);
    });
    IniFile ini(formsIniPath());
    // Written after a successful save alone; yeniFis() offers it for the next voucher.
    ini.writeString(kIniBolum, QStringLiteral("Drm"), f.drm);
    TFBaseHareket::BtnKaydetClick();
}

// Drops what was entered without asking. A stored voucher that was being changed remains as it is
// in the database.
void TFSerbestFisBase::BtnVazgecClick()
{
    satirlariBosalt();
    durumaGec(QStringLiteral("Bos"));
}

void TFSerbestFisBase::BtnCikisClick()
{
    close();
}

// Permission, state and writer are checked before the user is asked to confirm. When the deletion
// fails the voucher stays on the screen.
void TFSerbestFisBase::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    if (glbDurum != Gozat || !yazanBizMi())
        return;
    if (Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    try {
        // The change number read with the voucher goes along with its number.
        servis().sil(EdtMahsupNo->text().trimmed().toLongLong(), DegisiklikNo);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    satirlariBosalt();
    durumaGec(QStringLiteral("Bos"));
}

// Copies the lines of the shown voucher into a new one. Of the source's head the date, currency
// and Drm are taken over; the number and description are those of the new voucher.
void TFSerbestFisBase::BtnYeniFisClick()
{
    if (!m_tur.kopya || glbDurum != Gozat)
        return;
    // Taken first, because the new voucher puts its own number into the same box.
    const qint64 kaynak = EdtMahsupNo->text().trimmed().toLongLong();
    // Held for the whole method, so that no empty line stands before the copied ones.
    const QScopedValueRollback a(AutoEdit, true);
    if (!ekleBaslat())
        return;
    QDate tarih;
    QString pb, drm;
    const QList<MahsupSatiri> satirlar = servis().kopyaSatirlari(kaynak, tarih, pb, drm);
    mt->beginUpdate();
    for (const MahsupSatiri& s : satirlar)
        satirEkle(s);
    mt->endUpdate();
    // The date, currency and Drm are filled in by kopyaSatirlari(). Without any lines the new
    // voucher keeps its own head.
    if (!satirlar.isEmpty()) {
        Tarih->setText(tarih.toString(bicim::kTarih));
        CbPb->setCurrentIndex(CbPb->findText(pb));
        cb_Drm->setCurrentIndex(cb_Drm->findText(drm));
    }
}

// Prints just a voucher opened for viewing, so the number handed over is that of a stored one. The
// total passed along is the sum of the debit column.
void TFSerbestFisBase::BtnYazdirClick()
{
    if (glbDurum != Gozat)
        return;
    double toplam = 0;
    for (int r = 0; r < mt->rowCount(); ++r)
        toplam += sayi(mt->value(r, QStringLiteral("Borc")));
    mahsupYazdir(*Dm, m_tur, EdtMahsupNo->text().trimmed().toLongLong(), CbPb->currentText(), toplam, this);
}

void TFSerbestFisBase::btn1Click()
{
    mahsupSablonDuzenle(*Dm, m_tur, this);
}

// Documents are attached under the voucher's number, so a voucher still being entered or changed
// cannot take any.
void TFSerbestFisBase::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    showAttachments(QString::fromLatin1(m_tur.evrakTipi), EdtMahsupNo->text().trimmed(),
                    QString::fromLatin1(m_tur.evrakBaslik), this);
}

} // namespace talvo
