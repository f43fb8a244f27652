/*
 * Runs the production order form: a header, a grid of order lines and a side list of models on
 * open sales orders. Lines come from a cutting form, the stock card, a sales order or a model
 * card, and those the form adds itself go through satirlarEkle or satirBaslat. Saving collects the
 * screen into an UretimEmri with emir(), hands it to a short-lived UretimEmriService and then
 * reloads it through goster. The state in glbDurum decides which actions respond, AutoEdit
 * silences the field handlers while code fills the screen, and SonSiraNo carries the last line
 * number. m_yuklenen keeps the order as loaded, because deleting and the change number depend on
 * it.
 */
#include "production/UretimEmri.h"
#include "stock/movements/StokBelgesi.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Dialogs.h"
#include "production/UretimBelgesi.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Serves both as the ini section that remembers the last saved kind and as the base name of the
// grid layouts, so changing it drops what users have stored.
const QString kBolum = QStringLiteral("UretimEmri");

} // namespace

// Builds the whole screen in code. The object names matter beyond looks: grids, buttons and fields
// are looked up or stored under them. The two tables belong to the form through unique_ptr, while
// mt and mtSiparis are plain pointers to the same objects.
TFrmUretimEmri::TFrmUretimEmri(QWidget* parent)
    : TFBaseHareket(parent), m_mt(std::make_unique<MemTable>()), m_mtSiparis(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FrmUretimEmri"));
    setWindowTitle(QStringLiteral("URETIM EMRI"));
    setToolTip(QStringLiteral("Üretim Emri"));
    Tag = kFormNo;

    const Baslik baslik = baslikPaneli(Edthareketno);
    QVBoxLayout* root = baslik.kok;
    QWidget* ust = baslik.panel;
    QGridLayout* g = baslik.izgara;

    CbCins = new QComboBox(ust);
    CbCins->setObjectName(QStringLiteral("CbCins"));
    DTarih = adliEdit(ust, "DTarih");
    // Day and month digits are required by the mask and the year digits are optional. A field left
    // blank reads back as "..", which emir() turns into an invalid QDate rather than an error.
    DTarih->setInputMask(QStringLiteral("99.99.0000;_"));
    DSaat = adliEdit(ust, "DSaat", 1);
    DSaat->setInputMask(QStringLiteral("90:00:00;_"));
    DPlanlananTarih = adliEdit(ust, "DPlanlananTarih");
    DPlanlananTarih->setInputMask(QStringLiteral("99.99.0000;_"));
    EdtcariNo = adliEdit(ust, "EdtcariNo");
    EdtcariUnvan = adliEdit(ust, "EdtcariUnvan", 2);
    EdtcariUnvan->setReadOnly(true);
    EdtPoNo = adliEdit(ust, "EdtPoNo");
    EdtAciklama = adliEdit(ust, "EdtAciklama");
    // The button itself follows the user's preference in BtnUrunEkleClick, while the two menu
    // actions created here pick one source directly.
    BtnUrunEkle = urunEkleDugmesi(ust, pmUrunEkle,
                                  {{&KesimFormundan1, "KesimFormundan1", "KesimFormundan"},
                                   {&StokKartndan1, "StokKartndan1", "StokKartından"}});

    basligiYerlestir(g, ust,
                     {{"CinsKod", CbCins, 0, 2},
                      {"Tarih", DTarih, 1, 0},
                      {nullptr, DSaat, 1, 2},
                      {"Termin", DPlanlananTarih, 1, 3},
                      {"CariNo", EdtcariNo, 2, 0},
                      {nullptr, EdtcariUnvan, 2, 2, 3},
                      {"PoNo", EdtPoNo, 3, 0},
                      {"Açıklama", EdtAciklama, 4, 0, 4},
                      {nullptr, BtnUrunEkle, 3, 4}});

    // the open-sales-order models beside the header
    mtSiparis = m_mtSiparis.get();
    // These names are the contract with AcikSiparisleriYukle, which fills the rows, and
    // dbgSiparisDblClick, which reads them back. A renamed field has to change in all three
    // places.
    mtSiparis->addField(QStringLiteral("CariNo"));
    mtSiparis->addField(QStringLiteral("Unvan"));
    mtSiparis->addField(QStringLiteral("SiparisNo"), QMetaType(QMetaType::LongLong));
    mtSiparis->addField(QStringLiteral("ModelKod"));
    dbgSiparis = new GridView(cxGroupBox2, QStringLiteral("dbgSiparis"));
    // The account is kept out of sight but still needed: a double click copies it into the header.
    dbgSiparis->addColumn(QStringLiteral("dbgSiparisCariNo"), QStringLiteral("CariNo"), QStringLiteral("CariNo"), 60)
        ->setVisible(false);
    dbgSiparis->addColumn(QStringLiteral("dbgSiparisUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 150);
    dbgSiparis->addColumn(QStringLiteral("dbgSiparisSiparisNo"), QStringLiteral("SiparisNo"), QStringLiteral("Sip. No"), 60);
    dbgSiparis->addColumn(QStringLiteral("dbgSiparisModelKod"), QStringLiteral("ModelKod"), QStringLiteral("Kod"), 100);
    dbgSiparis->setTable(mtSiparis);
    // The list is only a source to pick from, so typing, inserting and deleting are all switched
    // off.
    dbgSiparis->setEditable(false);
    dbgSiparis->setInsertAllowed(false);
    dbgSiparis->setDeleteAllowed(false);

    auto* ustSatir = new QHBoxLayout;
    ustSatir->addWidget(ust, 2);
    ustSatir->addWidget(dbgSiparis, 1);
    root->addLayout(ustSatir);

    auto* satirDugmeleri = new QHBoxLayout;
    dbgTVSiparisNoButton = adliDugme(cxGroupBox2, "dbgTVSiparisNoButton", QStringLiteral("Sip.No..."));
    dbgTVStokKodButton = adliDugme(cxGroupBox2, "dbgTVStokKodButton", QStringLiteral("StokKod..."));
    satirDugmeleri->addWidget(dbgTVSiparisNoButton);
    satirDugmeleri->addWidget(dbgTVStokKodButton);
    BtnGorevTanimla = adliDugme(cxGroupBox2, "BtnGorevTanimla", QStringLiteral("Görev Tanımla"));
    satirDugmeleri->addWidget(BtnGorevTanimla);
    BtnBarkodYazdir = adliDugme(cxGroupBox2, "BtnBarkodYazdir", QStringLiteral("Barkod Yazdır"));
    BtnMailGonder = adliDugme(cxGroupBox2, "BtnMailGonder", QStringLiteral("Mail Gönder"));
    satirDugmeleri->addWidget(BtnBarkodYazdir);
    satirDugmeleri->addWidget(BtnMailGonder);
    satirDugmeleri->addStretch();
    root->addLayout(satirDugmeleri);

    mt = m_mt.get();
    // KayitOku, satirlarEkle and emir() address these fields by name, so a new field must be added
    // to each of them or its value is lost between loading and saving.
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("SiparisNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("StokKod"));
    mt->addField(QStringLiteral("StokUnvan"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("BMiktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt->addField(QStringLiteral("KesimNo"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("UrunId"));
    // Has no grid column. It travels unseen from the sales order lines through the table to the
    // save.
    mt->addField(QStringLiteral("SipSNo"), QMetaType(QMetaType::Int));

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 40)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVSiparisNo"), QStringLiteral("SiparisNo"), QStringLiteral("Sip.No"), 60);
    dbgTV->addColumn(QStringLiteral("dbgTVUrunId"), QStringLiteral("UrunId"), QStringLiteral("UrunId"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVModelKod"), QStringLiteral("ModelKod"), QStringLiteral("ModelKod"), 100)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVStokKod"), QStringLiteral("StokKod"), QStringLiteral("StokKod"), 120);
    dbgTV->addColumn(QStringLiteral("dbgTVStokUnvan"), QStringLiteral("StokUnvan"), QStringLiteral("StokUnvan"), 200)
        ->setReadOnly(true);
    // Both quantities share the two-decimal format and show a total in the footer.
    for (const char* alan : {"Miktar", "BMiktar"}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan),
                                         QLatin1String(alan), 80);
        c->setDisplayFormat(bicim::kIkiHane);
        c->setFooterSum(true);
    }
    // what the station movements booked is theirs, never typed here
    dbgTV->columnByField(QStringLiteral("BMiktar"))->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVKesimNo"), QStringLiteral("KesimNo"), QStringLiteral("KesimNo"), 60)
        ->setReadOnly(true);
    dbgTV->setTable(mt);
    satirIzgarasi(dbgTV, mt, AutoEdit);
    // A line typed by the user starts with the next number, so with SonSiraNo at 3 the new line
    // gets 4, and with zero quantities. While AutoEdit is on the row starts empty, since the code
    // that adds it supplies the values.
    dbgTV->setNewRowDefaults([this] {
        if (AutoEdit)
            return QVariantMap{};
        return QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1}, {QStringLiteral("SiparisNo"), 0},
                           {QStringLiteral("Miktar"), 0.0}, {QStringLiteral("BMiktar"), 0.0}};
    });
    // The check's answer decides whether the row is accepted. BtnKaydetClick relies on this when
    // it posts the pending row before reading the table.
    dbgTV->setRowPoster([this](int row) { return satirKontrol(row); });
    root->addWidget(dbgTV, 1);

    auto* satirMenusu = new QMenu(dbgTV);
    satirMenusu->setObjectName(QStringLiteral("pmSatir"));
    MevcutAksesuarlar1 = satirMenusu->addAction(QStringLiteral("Mevcut Aksesuarlar"));
    MevcutAksesuarlar1->setObjectName(QStringLiteral("MevcutAksesuarlar1"));
    dbgTV->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgTV->addAction(MevcutAksesuarlar1);

    // Looked up once and captured by value, because the handler below runs long after this
    // constructor has returned.
    const int stokAlani = mt->fieldIndex(QStringLiteral("StokKod"));
    // Entering a stock code fills in its name, and clearing the code clears the name. Rows written
    // under AutoEdit bring their own name and are left alone, so a loaded order keeps the name
    // stored with it.
    connectGuarded(mt, &MemTable::valueChanged, this, [this, stokAlani](int row, int field) {
        if (AutoEdit || field != stokAlani)
            return;
        const QString stok = mt->value(row, stokAlani).toString().trimmed();
        // Set around the write so that the change of the name does not count as a user edit. The
        // rollback restores the old value even if the lookup throws.
        const QScopedValueRollback sessiz(AutoEdit, true);
        mt->setValue(row, QStringLiteral("StokUnvan"), stok.isEmpty() ? QString() : Dm->GetStokKodUnvanList(stok));
    });

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(BtnGorevTanimla, &QToolButton::clicked, this, [this] { BtnGorevTanimlaClick(); });
    ciktilariKur();
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    connectGuarded(aramaDugmesi(Edthareketno, "EdthareketnoButton"), &QAction::triggered, this,
                   [this] { EdthareketnoPropertiesButtonClick(); });
    connectGuarded(EdtcariNo, &QLineEdit::editingFinished, this, [this] { EdtcariNoExit(); });
    connectGuarded(aramaDugmesi(EdtcariNo, "EdtcariNoButton"), &QAction::triggered, this,
                   [this] { EdtcariNoPropertiesButtonClick(); });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(KesimFormundan1, &QAction::triggered, this, [this] { KesimFormundan1Click(); });
    connectGuarded(StokKartndan1, &QAction::triggered, this, [this] { StokKartndan1Click(); });
    connectGuarded(MevcutAksesuarlar1, &QAction::triggered, this, [this] { MevcutAksesuarlar1Click(); });
    connectGuarded(dbgTVSiparisNoButton, &QToolButton::clicked, this,
                   [this] { dbgTVSiparisNoPropertiesButtonClick(); });
    connectGuarded(dbgTVStokKodButton, &QToolButton::clicked, this, [this] { dbgTVStokKodPropertiesButtonClick(); });
    connectGuarded(dbgSiparis, &GridView::rowDoubleClicked, this, [this](int row) { dbgSiparisDblClick(row); });

    // The first entry is blank, so index 0 means no kind chosen. The qMax(0, findText(...)) calls
    // elsewhere depend on this: a kind that is not found gives -1 and falls back to the blank
    // entry.
    if (Dm) {
        CbCins->addItem(QString());
        CbCins->addItems(Dm->SLCinsList_Kod);
    }
    // Each grid needs its own layout key: the lines use "UretimEmri" and the order list
    // "UretimEmri1". With one shared key they would overwrite each other's columns.
    izgaraDuzeni(dbgTV, kBolum);
    izgaraDuzeni(dbgSiparis, kBolum + QLatin1Char('1'));
}

// The tables are members and are destroyed before the base class deletes its child widgets. The
// grids would therefore outlive the tables they point to, so they are detached first.
TFrmUretimEmri::~TFrmUretimEmri()
{
    dbgTV->setTable(nullptr);
    dbgSiparis->setTable(nullptr);
    // Passes this form along with the class name, so the registration made in FormShow is given up
    // for this instance.
    Screens::releaseInstance(kSinif, this);
}

// Makes a new service on each call, bound to the shared data module. Dm must not be null here,
// which is why FormShow leaves early without one.
UretimEmriService TFrmUretimEmri::servis() const
{
    return UretimEmriService(*Dm);
}

// ---- show and close -----------------------------------------------------------------------

void TFrmUretimEmri::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(kSinif, this);
    if (!Dm)
        return;
    // Remembered as text, not as an index, because the list is rebuilt below and the same kind may
    // end up at another position.
    const QString secili = CbCins->currentText();
    const QStringList cinsler = uretim::ilkSutun(*Dm, QStringLiteral("Select cinskod From sss_kr_cins Order By cinskod"));
    // An empty answer leaves the list from the constructor in place instead of wiping it.
    if (!cinsler.isEmpty()) {
        CbCins->clear();
        CbCins->addItem(QString());
        CbCins->addItems(cinsler);
        CbCins->setCurrentIndex(qMax(0, CbCins->findText(secili)));
    }
    izgaraDuzenleriniOku();
    // A form opened from a model card starts a new order with that model's lines. Otherwise a
    // given order number is loaded, and with neither the form stays as it is.
    if (Model) {
        // the model card hands over its kind and model through its own fields
        QWidget* kart = parentWidget();
        // The parent and both fields may be absent. ModelBaslat then receives empty texts instead
        // of a null pointer being followed.
        auto* cins = kart ? kart->findChild<QComboBox*>(QStringLiteral("cbCinsKod")) : nullptr;
        auto* model = kart ? kart->findChild<QLineEdit*>(QStringLiteral("edtModelKod")) : nullptr;
        ModelBaslat(cins ? cins->currentText() : QString(), model ? model->text().trimmed() : QString());
    } else if (!DefaultHareketNo.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 no = DefaultHareketNo.trimmed().toLongLong(&ok);
        // Text that is not a whole number goes to uretim::numara and nothing is loaded.
        if (!ok) {
            uretim::numara(DefaultHareketNo);
            return;
        }
        goster(no);
    }
}

// ---- modes ----------------------------------------------------------------------------------

void TFrmUretimEmri::bosMod()
{
    bosSatirlarlaGec(QStringLiteral("Bos"));
    // Forgets the loaded order, so its change number and content cannot leak into the next one.
    m_yuklenen = UretimEmri();
}

// Prepares a blank order: the proposed number, today's date and time, and the last used kind. The
// empty first line comes late because its number is taken from SonSiraNo, which has to be back at
// 0 by then so that numbering starts at 1.
void TFrmUretimEmri::BtnEkleClick()
{
    bosSatirlarlaGec(QStringLiteral("Ekle"));
    EdtcariUnvan->setReadOnly(true);
    GuidStr.clear();
    m_yuklenen = UretimEmri();
    Edthareketno->setText(servis().sonrakiNo());
    const QDate bugun = TDm::GetSqlDate();
    DTarih->setText(bugun.toString(bicim::kTarih));
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
    // The planned date is proposed two days ahead, counted across month ends: 30.01 gives 01.02.
    DPlanlananTarih->setText(bugun.addDays(2).toString(bicim::kTarih));
    hno.clear();
    SonSiraNo = 0;
    // BtnKaydetClick writes this value after a successful save. A kind that has since left the
    // list selects the blank entry.
    const QString cins = IniFile(formsIniPath()).readString(kBolum, QStringLiteral("CinsKod"));
    CbCins->setCurrentIndex(qMax(0, CbCins->findText(cins)));
    // A silent start adds no empty line, because the caller fills the grid itself and would
    // otherwise leave a stray row on top.
    if (!AutoEdit)
        dbgTV->insertRow();
    if (!Model)
        EdtAciklama->setFocus();
    AcikSiparisleriYukle();
}

void TFrmUretimEmri::AcikSiparisleriYukle()
{
    // Read before the table is cleared, so a query that throws leaves the previous list standing.
    const QList<AcikSiparis> liste = servis().acikSiparisler();
    // The rows are replaced inside one update block, so the grid need not react to each row on its
    // own.
    mtSiparis->beginUpdate();
    mtSiparis->clear();
    for (const AcikSiparis& a : liste)
        mtSiparis->appendRow(QVariantMap{{QStringLiteral("CariNo"), a.cariNo},
                                         {QStringLiteral("Unvan"), a.unvan},
                                         {QStringLiteral("SiparisNo"), a.siparisNo},
                                         {QStringLiteral("ModelKod"), a.modelKod}});
    mtSiparis->endUpdate();
}

void TFrmUretimEmri::BtnVazgecClick()
{
    bosMod();
}

void TFrmUretimEmri::BtnCikisClick()
{
    close();
}

// Puts a stored order on the screen and ends in the browse state. The order of steps matters: the
// record is checked before it is dereferenced, the grid is emptied before new rows arrive, and
// m_yuklenen is set only once everything has been filled.
void TFrmUretimEmri::KayitOku(qint64 no)
{
    const std::optional<UretimEmri> okunan = servis().oku(no);
    // On a refused record the callback clears the form, and the optional must not be read after
    // that.
    if (!gosterilecek(okunan, [this] { bosMod(); }))
        return;
    const UretimEmri& e = *okunan;
    izgarayiBosalt();
    // Stays on until the method ends, so neither the filled fields nor the change of state set off
    // the handlers meant for typing.
    const QScopedValueRollback sessiz(AutoEdit, true);
    Edthareketno->setText(QString::number(e.no));
    CbCins->setCurrentIndex(qMax(0, CbCins->findText(e.cinsKod)));
    // An order may carry a kind that is no longer in the list. It is added at the end and
    // selected, since otherwise the blank entry would show and a later save would store an empty
    // kind.
    if (CbCins->currentText() != e.cinsKod) {
        CbCins->addItem(e.cinsKod);
        CbCins->setCurrentIndex(CbCins->count() - 1);
    }
    DTarih->setText(e.tarih.toString(bicim::kTarih));
    DSaat->setText(saatMetni(e.saat));
    DPlanlananTarih->setText(e.planlananTarih.toString(bicim::kTarih));
    EdtAciklama->setText(e.aciklama);
    // what is stored is shown: the account is not checked against the rights on loading
    EdtcariNo->setText(e.cariNo);
    EdtcariUnvan->setText(e.cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(e.cariNo));
    EdtPoNo->setText(e.poNo);
    GuidStr = e.id;
    SonSiraNo = 0;
    mt->beginUpdate();
    for (const UretimEmriSatiri& s : e.satirlar) {
        mt->appendRow(QVariantMap{{QStringLiteral("SiraNo"), s.siraNo},
                                  {QStringLiteral("SiparisNo"), s.siparisNo},
                                  {QStringLiteral("ModelKod"), s.modelKod},
                                  {QStringLiteral("StokKod"), s.stokKod},
                                  {QStringLiteral("StokUnvan"), s.stokUnvan},
                                  {QStringLiteral("Miktar"), s.miktar},
                                  {QStringLiteral("BMiktar"), s.bMiktar},
                                  {QStringLiteral("KesimNo"), s.kesimNo},
                                  {QStringLiteral("UrunId"), s.urunId},
                                  {QStringLiteral("SipSNo"), s.sipSNo}});
        SonSiraNo = qMax(SonSiraNo, s.siraNo);
    }
    mt->endUpdate();
    // BtnSilClick works from this copy and emir() takes the change number from it.
    m_yuklenen = e;
    durumaGec(QStringLiteral("Gozat"));
}

void TFrmUretimEmri::BtnDegistirClick()
{
    // Only an order that is being browsed can be opened for change, so an unsaved new order or an
    // edit in progress is not disturbed.
    if (glbDurum != Gozat)
        return;
    // Asked with the date as it is shown, before the state changes. A refusal leaves the form
    // browsing.
    if (!StokBelgesiService::entegreDegisebilir(DTarih->text()))
        return;
    durumaGec(QStringLiteral("Degistir"));
    EdtcariUnvan->setReadOnly(true);
    Dm->ReConn_to_DB();
    EdtAciklama->setFocus();
}

// Reads the screen into a record without checking it. Text that is no number becomes 0 and a date
// that cannot be parsed becomes invalid, so judging the values is left to the caller and the
// service.
UretimEmri TFrmUretimEmri::emir() const
{
    UretimEmri e;
    e.no = Edthareketno->text().trimmed().toLongLong();
    e.id = GuidStr;
    // Comes from the loaded record because no field shows it. For a new order it is the default of
    // an empty UretimEmri.
    e.degisiklikNo = m_yuklenen.degisiklikNo;
    e.cinsKod = CbCins->currentText().trimmed();
    e.tarih = QDate::fromString(DTarih->text(), bicim::kTarih);
    e.saat = QTime::fromString(DSaat->text(), bicim::kSaat);
    e.planlananTarih = QDate::fromString(DPlanlananTarih->text(), bicim::kTarih);
    e.aciklama = EdtAciklama->text();
    e.cariNo = EdtcariNo->text().trimmed();
    e.poNo = EdtPoNo->text().trimmed();
    // Takes every row in grid order, including one left empty. BtnKaydetClick removes those
    // afterwards.
    for (int r = 0; r < mt->rowCount(); ++r) {
        UretimEmriSatiri s;
        s.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        s.siparisNo = mt->value(r, QStringLiteral("SiparisNo")).toLongLong();
        s.modelKod = mt->value(r, QStringLiteral("ModelKod")).toString().trimmed();
        s.stokKod = mt->value(r, QStringLiteral("StokKod")).toString().trimmed();
        s.stokUnvan = mt->value(r, QStringLiteral("StokUnvan")).toString();
        s.miktar = mt->value(r, QStringLiteral("Miktar")).toDouble();
        s.bMiktar = mt->value(r, QStringLiteral("BMiktar")).toDouble();
        s.kesimNo = mt->value(r, QStringLiteral("KesimNo")).toLongLong();
        s.urunId = mt->value(r, QStringLiteral("UrunId")).toString().trimmed();
        s.sipSNo = mt->value(r, QStringLiteral("SipSNo")).toInt();
        e.satirlar << s;
    }
    return e;
}

// Saves in a fixed order: post the row being edited, collect the screen, drop empty lines, write,
// then reload. When posting or writing fails the method leaves early and the screen keeps what was
// typed.
void TFrmUretimEmri::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Noted before anything else runs, because the state may change on the way and the service
    // must know whether to insert or update.
    const bool yeni = glbDurum == Ekle;
    if (yeni)
        Dm->ReConn_to_DB();
    // The row still being edited has to pass its check and reach the table first, otherwise emir()
    // would miss it.
    if (!dbgTV->postRow())
        return;
    UretimEmri e = emir();
    // a pending empty line is no line of the order
    e.satirlar.erase(std::remove_if(e.satirlar.begin(), e.satirlar.end(),
                                    [](const UretimEmriSatiri& s) { return s.stokKod.isEmpty() && s.miktar == 0; }),
                     e.satirlar.end());
    // hno is the number picked in KesimFormundan1Click. If none was picked it is empty and becomes
    // 0.
    if (!uretim::calistir(this, mt, [&] { servis().kaydet(e, yeni, hno.trimmed().toLongLong()); }))
        return;
    // Reached only after a successful write, so a failed save does not change the kind proposed
    // next time.
    IniFile(formsIniPath()).writeString(kBolum, QStringLiteral("CinsKod"), e.cinsKod);
    // committed: the write connection's own attachment goes, then the saved order shows
    TFBaseHareket::BtnKaydetClick();
    // Uses the number in the record after the write, not the text on the screen, since the save
    // may have given the order another one.
    goster(e.no);
}

void TFrmUretimEmri::goster(qint64 no)
{
    // Model is off while the order loads and gets its old value back on every way out, exceptions
    // included.
    const QScopedValueRollback model(Model, false);
    sessizEkle(AutoEdit);
    KayitOku(no);
}

// Deletes the order as it was loaded, not what the fields show. The obstacle is checked before the
// question, so the user is not asked to confirm something that would then be refused.
void TFrmUretimEmri::BtnSilClick()
{
    if (!silinebilir())
        return;
    UretimEmriService sv = servis();
    const QString engel = sv.silmeEngeli(m_yuklenen);
    if (!engel.isEmpty()) {
        Dialogs::showMessage(engel);
        return;
    }
    if (!silmeOnaylandi())
        return;
    if (!uretim::calistir(this, mt, [&] { sv.sil(m_yuklenen); }))
        return;
    bosMod();
}

void TFrmUretimEmri::Gezin(int yon)
{
    // Steps through the list of order numbers from the one on screen. The helper gets both
    // outcomes as callbacks: clear the form, or show the number it arrived at.
    belgeGezin(yon, servis().numaralar(), Edthareketno->text(), [this] { bosMod(); }, [this](qint64 no) { goster(no); });
}

void TFrmUretimEmri::BtnEvrakEkleClick()
{
    // Limited to browsing, so documents are attached under the number of an order that has been
    // loaded.
    if (glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text().trimmed(), QStringLiteral("URETIM EMRI"), QStringLiteral("Üretim Emri"));
}

// ---- lines ------------------------------------------------------------------------------------

bool TFrmUretimEmri::satirKontrol(int row)
{
    // Shares SonSiraNo with the line check, the same counter that numbers new rows.
    return uretim::stokSatiriGecerli(*Dm, *mt, row, SonSiraNo);
}

bool TFrmUretimEmri::satirGirilir() const
{
    return glbDurum == Ekle || glbDurum == Degistir;
}

// The common way in for lines from all sources. Each one is started, filled and posted like a
// typed line, so it passes the same checks. The first line that cannot be started ends the run.
void TFrmUretimEmri::satirlarEkle(const QList<UretimEmriSatiri>& satirlar)
{
    for (const UretimEmriSatiri& s : satirlar) {
        if (!satirBaslat())
            return;
        // Asked again for each line, because satirBaslat decides which row is being filled.
        const int row = dbgTV->currentRow();
        {
            // The inner block ends the silence before satirKaydet runs, so posting happens with
            // AutoEdit back at its former value.
            const QScopedValueRollback sessiz(AutoEdit, true);
            // Normally the row defaults have set the number already. This covers a row that was
            // started without them.
            if (mt->value(row, QStringLiteral("SiraNo")).isNull())
                mt->setValue(row, QStringLiteral("SiraNo"), SonSiraNo + 1);
            mt->setValue(row, QStringLiteral("SiparisNo"), s.siparisNo);
            mt->setValue(row, QStringLiteral("ModelKod"), s.modelKod);
            mt->setValue(row, QStringLiteral("StokKod"), s.stokKod);
            mt->setValue(row, QStringLiteral("StokUnvan"),
                         s.stokKod.isEmpty() ? QString() : Dm->GetStokKodUnvanList(s.stokKod));
            mt->setValue(row, QStringLiteral("UrunId"), s.urunId);
            mt->setValue(row, QStringLiteral("Miktar"), s.miktar);
            // Nothing has been booked on a line that is just being added, whatever its source
            // record says.
            mt->setValue(row, QStringLiteral("BMiktar"), 0.0);
            mt->setValue(row, QStringLiteral("KesimNo"), s.kesimNo);
            mt->setValue(row, QStringLiteral("SipSNo"), s.sipSNo);
        }
        // a line the checks refuse ends the filling; the lines before it stay
        if (!satirKaydet())
            return;
    }
}

void TFrmUretimEmri::dbgSiparisDblClick(int row)
{
    // Picking from the list replaces the lines, so it works only for a new order. The range test
    // guards against a click outside the rows.
    if (glbDurum != Ekle || row < 0 || row >= mtSiparis->rowCount())
        return;
    const qint64 siparis = mtSiparis->value(row, QStringLiteral("SiparisNo")).toLongLong();
    const QString model = mtSiparis->value(row, QStringLiteral("ModelKod")).toString();
    const QString cari = mtSiparis->value(row, QStringLiteral("CariNo")).toString();
    QString poNo;
    // The lines are fetched and the purchase order number collected before the grid is emptied, so
    // a failed query costs the user nothing.
    const QList<UretimEmriSatiri> satirlar = servis().siparisSatirlari(siparis, model, &poNo);
    izgarayiBosalt();
    EdtPoNo->setText(poNo);
    satirlarEkle(satirlar);
    // The account follows the lines: an order that yields none leaves the header account
    // untouched. EdtcariNoExit is called by hand because setText does not emit editingFinished.
    if (!satirlar.isEmpty()) {
        EdtcariNo->setText(cari);
        EdtcariNoExit();
    }
}

void TFrmUretimEmri::dbgTVSiparisNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const int row = dbgTV->currentRow();
    // The current line's order number narrows the search. New lines start at 0, which means no
    // order, so "0" is turned into an empty filter that does not hide the whole list.
    const QString filtre = row >= 0 ? mt->value(row, QStringLiteral("SiparisNo")).toString() : QString();
    if (!ara(QStringLiteral("dbgTVSiparisNo"), UretimEmriService::siparisSecimSql(EdtcariNo->text(), TDm::GetSqlDate()),
             QStringLiteral("HareketNo;StokKod;ModelKod"),
             QStringLiteral("10,20,10,10,10,10,10,10,100,150,10,10,10"), filtre == QStringLiteral("0") ? QString() : filtre))
        return;
    // Copied at once, because these fields of the data module are shared by all searches and a
    // later one would overwrite them.
    const qint64 siparis = Dm->gvListeleReturn1.toLongLong();
    const QString stok = Dm->gvListeleReturn2, model = Dm->gvListeleReturn3;
    if (Dialogs::messageDlg(QStringLiteral("Siparişteki Tüm Ürünler Listeye Eklensin Mi?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}) == DlgButton::Yes) {
        // The empty model asks for the whole order rather than one model's part of it.
        QList<UretimEmriSatiri> satirlar = servis().siparisSatirlari(siparis, QString());
        // On this path the lines keep the order number, but their link to the single order line
        // and the product id are cleared.
        for (UretimEmriSatiri& s : satirlar) {
            s.sipSNo = 0;
            s.urunId.clear();
        }
        izgarayiBosalt();
        satirlarEkle(satirlar);
        return;
    }
    if (!satirBaslat())
        return;
    // The row is read again, since satirBaslat may have moved to another one than the search began
    // on.
    const int r = dbgTV->currentRow();
    // With AutoEdit on, the stock handler stays quiet, so the name has to be written here.
    const QScopedValueRollback sessiz(AutoEdit, true);
    mt->setValue(r, QStringLiteral("SiparisNo"), siparis);
    mt->setValue(r, QStringLiteral("StokKod"), stok);
    mt->setValue(r, QStringLiteral("StokUnvan"), Dm->GetStokKodUnvanList(stok));
    mt->setValue(r, QStringLiteral("ModelKod"), model);
}

void TFrmUretimEmri::dbgTVStokKodPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Collects the kinds flagged as saleable from two parallel lists. Where the flag list is
    // shorter, value() gives an empty text and the kind counts as not saleable.
    QStringList satilabilir;
    for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        if (Dm->SLCinsList_FlgSatilabilir.value(i) == QStringLiteral("1"))
            satilabilir << sqlQuote(Dm->SLCinsList_Kod.at(i));
    // Kinds A and B give cinskod in ('A','B'). With none the condition is 1=0, which finds no
    // cards, because an empty in () is not valid SQL.
    const QString kosul = satilabilir.isEmpty() ? QStringLiteral("1=0")
                                                : QStringLiteral("cinskod in (%1)").arg(satilabilir.join(u','));
    const int row = dbgTV->currentRow();
    if (!ara(QStringLiteral("dbgTVStokKod"),
             QStringLiteral("Select ModelKod, StokKod, Unvan From SSS_KR_STOKKART Where %1").arg(kosul),
             QStringLiteral("ModelKod;StokKod"), QStringLiteral("50,100,20"),
             row >= 0 ? mt->value(row, QStringLiteral("StokKod")).toString() : QString()))
        return;
    if (!satirBaslat())
        return;
    const int r = dbgTV->currentRow();
    // Written without AutoEdit on purpose of effect: the change of StokKod below triggers the
    // handler from the constructor, which fetches the name.
    mt->setValue(r, QStringLiteral("ModelKod"), Dm->gvListeleReturn1);
    mt->setValue(r, QStringLiteral("StokKod"), Dm->gvListeleReturn2);
    // The code is settled, so the cursor goes to the quantity, the next value to type.
    dbgTV->setCurrentCell(r, dbgTV->columnByField(QStringLiteral("Miktar")));
}

void TFrmUretimEmri::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // A preference of 0 means KesimFormundan, and any other value means the stock card.
    if (userPrefs().UEUrunEkle == 0)
        KesimFormundan1Click();
    else
        StokKartndan1Click();
}

void TFrmUretimEmri::KesimFormundan1Click()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Cleared before the dialog opens, so that closing it without a choice does not leave an
    // earlier number for the save.
    hno.clear();
    QWidget* w = Screens::create(QStringLiteral("TFKesimTakipFormuSecim"), this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Kesim Takip Formu Seçim")));
        return;
    }
    // Frees the dialog on every return below. The chosen number must therefore be read from its
    // property before the method ends.
    const auto sil = qScopeGuard([w] { delete w; });
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    hno = w->property("hno").toString().trimmed();
    bool ok = false;
    const qint64 no = hno.toLongLong(&ok);
    // Accepts only a whole number above zero: "12" goes on, while an empty text or "0" resets hno
    // and adds no lines.
    if (!ok || no <= 0) {
        hno.clear();
        return;
    }
    satirlarEkle(servis().kesimSatirlari(no));
}

void TFrmUretimEmri::StokKartndan1Click()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The chosen kind is handed to the dialog below, so it is required before the dialog is
    // created.
    if (CbCins->currentText().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Cins Alanı Boş Olamaz"));
        CbCins->setFocus();
        return;
    }
    const QString ad = QStringLiteral("TFrmStokKartSecim_FromKart");
    QWidget* w = Screens::create(ad, this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Stok Kart Seçim")));
        return;
    }
    // Takes the dialog out of the register before deleting it, so nobody finds a dangling pointer
    // there. The comparison leaves the entry alone if another window has taken the name meanwhile.
    const auto sil = qScopeGuard([w, ad] {
        if (Screens::instance(ad) == w)
            Screens::setInstance(ad, nullptr);
        delete w;
    });
    // The registration and all properties have to be in place before exec(), which blocks until
    // the dialog closes.
    Screens::setInstance(ad, w);
    w->setProperty("iade", QStringLiteral("0"));
    w->setProperty("gHT", QStringLiteral("Uretim Emri"));
    w->setProperty("gDepoKod", QString());
    w->setProperty("gCinsKod", CbCins->currentText().trimmed());
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

// Starts a new order for one model. A kind missing from the list leaves the current selection, yet
// the lines are still fetched with the kind that was passed in.
void TFrmUretimEmri::ModelBaslat(const QString& cinsKod, const QString& modelKod)
{
    if (!ekleBaslat())
        return;
    const int i = CbCins->findText(cinsKod);
    if (i >= 0)
        CbCins->setCurrentIndex(i);
    QList<UretimEmriSatiri> satirlar = servis().modelSatirlari(cinsKod, modelKod);
    satirlarEkle(satirlar);
}

void TFrmUretimEmri::MevcutAksesuarlar1Click()
{
    if (glbDurum != Gozat || mt->rowCount() == 0)
        return;
    // The first line decides the model, and only lines of that model count. With M1 10, M2 5 and
    // M1 20 the dialog receives M1 and 30.
    const QString model = mt->value(0, QStringLiteral("ModelKod")).toString().trimmed();
    double miktar = 0;
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("ModelKod")).toString().trimmed() == model)
            miktar += mt->value(r, QStringLiteral("Miktar")).toDouble();
    QWidget* w = Screens::create(QStringLiteral("TFUretimMevcutAksesuar"), this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Mevcut Aksesuar")));
        return;
    }
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("ModelKod", model);
    w->setProperty("Miktar", miktar);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

// ---- header fields -------------------------------------------------------------------------------

void TFrmUretimEmri::EdthareketnoExit()
{
    // Only a new order accepts a typed number, and numbers written by code are ignored.
    if (glbDurum != Ekle || AutoEdit)
        return;
    // a number no order has keeps what was typed: the save draws its own number
    uretim::numaraGirildi(Edthareketno, [this] { return servis().sonrakiNo(); }, [this](qint64 no) {
        if (servis().oku(no))
            goster(no);
    });
}

void TFrmUretimEmri::EdthareketnoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    // One row per order, sales order and model, with planned and finished quantities summed.
    // Orders marked as deleted are left out, and coalesce makes a null mark count as not deleted.
    const QString sql = QStringLiteral(
        "Select d.siparisno, b.uretimemrino as UretimEmriNo, b.tarih as Tarih, b.aciklama as Aciklama, d.modelkod, "
        "sum(d.miktar) as miktar, sum(d.bmiktar) as bitenmiktar From tek_hr_basuretimemri b Join tek_hr_deturetimemri d "
        "On d.uretimemrino=b.uretimemrino Where coalesce(b.silindi, 0)=0 Group By d.siparisno, b.uretimemrino, b.tarih, "
        "b.aciklama, d.modelkod Order By b.uretimemrino, d.siparisno, d.modelkod");
    // A value written by code does not emit editingFinished, so the exit handler is called here to
    // load the chosen order.
    if (araYaz(Edthareketno, sql, QStringLiteral("UretimEmriNo"), QStringLiteral("10,10,10,50,50,10,10")))
        EdthareketnoExit();
}

// Returns true when there is nothing to object to: outside entry, during silent filling, or with
// an empty account, which is allowed.
bool TFrmUretimEmri::EdtcariNoExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    const QString cari = EdtcariNo->text().trimmed();
    if (cari.isEmpty())
        return true;
    // within the user's accounts only: one outside them is unknown here
    const QVariant unvan = servis().cariUnvani(cari);
    // Validity of the result, not its text, tells whether the account was found, so an account
    // with an empty name still counts as known.
    return cariAdiniYaz(EdtcariNo, EdtcariUnvan, unvan.isValid(), unvan.toString());
}

void TFrmUretimEmri::EdtcariNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The list is limited to active accounts and by the service's account filter.
    QString sql = QStringLiteral("Select kartno as KartNo, unvan as Unvan, yetkili as Yetkili, adres as Adres, il as iL, "
                                 "semt as Semt From v_carihesaplar Where aktif=1 and %1")
                      .arg(servis().cariFiltresi());
    // With this setting on, only account numbers starting with M are offered: M001 stays and S001
    // drops out.
    if (Dm->FLGFTRSADECEMUSTERIYEVERILSIN == 1)
        sql += QStringLiteral(" and kartno like 'M%'");
    if (araYaz(EdtcariNo, sql, QStringLiteral("KartNo"), QStringLiteral("60,120,120,120,120,120"),
               EdtcariNo->text().trimmed()))
        EdtcariNoExit();
}

} // namespace talvo
