/*
 * Runs the entry, change, deletion and printing of one stock document, a header with a grid of
 * lines, where the StokBelgeTuru descriptor decides which boxes, line columns, tables and print
 * template apply. KayitOku() copies a stored document into the header boxes, hidden members and
 * the mt table; belge() collects the same values back into a StokBelgesi for saving, and a
 * successful save reads the document in again. What the user may do hangs on glbDurum, which moves
 * between Bos, Ekle, Gozat and Degistir. AutoEdit is the other shared switch: while it is true,
 * changes are being made by code, and the cell and header handlers that validate or look things up
 * stand back. Database work goes through a service object built on demand from Dm, so Dm must be
 * set before a document action runs.
 */
#include "stock/movements/StokBelgesiForm.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/EvrakGirisi.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/ProgramStart.h"
#include "shell/Screens.h"
#include "stock/movements/BarkodTabancasi.h"
#include "stock/movements/StokBelgeSablonu.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The order matters: BtnEkleClick() uses the user's varsayilanpb preference as an index into this
// list, so reordering it changes the currency new documents start with.
const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                 QStringLiteral("GBP")};

} // namespace

TFrmStokBelgesi::TFrmStokBelgesi(const StokBelgeTuru& tur, QWidget* parent)
    : TFBaseHareket(parent), mt(new MemTable(this)), m_tur(tur)
{
    uyeKimligi(tur.sinif, tur.baslik, tur.formNo);

    const Baslik baslik = baslikPaneli(Edthareketno);
    QVBoxLayout* root = baslik.kok;
    QWidget* ust = baslik.panel;
    QGridLayout* g = baslik.izgara;
    const auto etiket = [&](const QString& text, int r, int c) { return baslikEtiketi(g, ust, text, r, c); };

    DTarih = tarihEdit(ust, "DTarih", 1);
    DSaat = saatEdit(ust, "DSaat", 1);
    chb_ParaBirimi = new QComboBox(ust);
    chb_ParaBirimi->setObjectName(QStringLiteral("chb_ParaBirimi"));
    chb_ParaBirimi->addItems(kParaBirimleri);
    EdtCariNo = adliEdit(ust, "EdtCariNo");
    EdtcariUnvan = adliEdit(ust, "EdtcariUnvan", 2);
    EdtcariUnvan->setStyleSheet(QStringLiteral("color: red"));
    EdtDepoNo = adliEdit(ust, "EdtDepoNo");
    EdtIrsaliyeNo = adliEdit(ust, "EdtIrsaliyeNo", 1);
    EdtAciklama = adliEdit(ust, "EdtAciklama");
    BtnUrunEkle = urunEkleDugmesi(ust, pmUrunEkle,
                                  {{&StokKartndan1, "StokKartndan1", "Stok Kartından"},
                                   {&DepoMevcudundan1, "DepoMevcudundan1", "Depo Mevcudundan"}});

    etiket(QStringLiteral("Tarih"), 0, 2);
    g->addWidget(DTarih, 0, 3);
    g->addWidget(DSaat, 0, 4);
    etiket(QStringLiteral("PB"), 0, 5);
    g->addWidget(chb_ParaBirimi, 0, 6);
    lblCariNo = etiket(QStringLiteral("CariNo"), 1, 0);
    g->addWidget(EdtCariNo, 1, 1);
    g->addWidget(EdtcariUnvan, 1, 2, 1, 3);
    etiket(QStringLiteral("İrs.No"), 1, 5);
    g->addWidget(EdtIrsaliyeNo, 1, 6);
    lblDepoKod = etiket(QStringLiteral("DepoKod"), 2, 0);
    lblDepoKod->setObjectName(QStringLiteral("lblDepoKod"));
    g->addWidget(EdtDepoNo, 2, 1);
    etiket(QStringLiteral("Açıklama"), 3, 0);
    g->addWidget(EdtAciklama, 3, 1, 1, 6);
    g->addWidget(BtnUrunEkle, 2, 6);
    // The descriptor's text members are tested by their first character, so "absent" is an empty
    // string and a null pointer would crash here. The account boxes are hidden rather than left
    // out because KayitOku() and belge() use them for every document type.
    if (!*tur.hesapKolonu)
        for (QWidget* w : {static_cast<QWidget*>(EdtCariNo), static_cast<QWidget*>(EdtcariUnvan),
                           static_cast<QWidget*>(lblCariNo)})
            w->hide();
    // The hidden combo still has a current item, and belge() still copies its text into
    // paraBirimi.
    if (!tur.kurlar)
        chb_ParaBirimi->hide();
    root->addWidget(ust);

    satirDugmeleri = new QHBoxLayout;
    satirDugmeleri->addStretch();
    root->addLayout(satirDugmeleri);
    if (tur.barkodTabancasi) {
        // The lambda reads glbDurum when the gun calls it, so the answer follows later mode
        // changes rather than the mode at construction.
        tabanca = new TBarkodTabancasi(
            *this, [this] { return glbDurum == Ekle || glbDurum == Degistir; }, cxGroupBox2);
        root->addWidget(tabanca);
    }
    // These field names are the contract between the grid columns, KayitOku() and belge(), which
    // reach the values by name; a rename has to be made in all of them.
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("PartiNo"));
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("BarkodNo"));
    mt->addField(QStringLiteral("StokKod"));
    mt->addField(QStringLiteral("Unvan"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    // satirKolonlari maps a database column to its default value, and the field type is taken from
    // that default: a default of 0.0 makes a Double field, while an int 0 makes an Int field that
    // suits whole numbers only.
    for (auto it = tur.satirKolonlari.cbegin(); it != tur.satirKolonlari.cend(); ++it)
        mt->addField(satirAlani(it.key()), it.value().metaType());
    // Working field with no grid column of its own here. KayitOku() fills it with the loaded
    // barcode, and belge() leaves it out of the record.
    mt->addField(kOncekiBarkod);

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 40)->setReadOnly(true);
    if (tur.satirKolonlari.contains(QStringLiteral("siparisno")))
        dbgTV->addColumn(QStringLiteral("dbgTVSiparisNo"), QStringLiteral("SiparisNo"), QStringLiteral("Sip.No"), 60)
            ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVPartiNo"), QStringLiteral("PartiNo"), QStringLiteral("PartiNo"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVModelKod"), QStringLiteral("ModelKod"), QStringLiteral("ModelKod"), 100)
        ->setLookup([this](const QString& t) { dbgTVModelKodPropertiesButtonClick(t); });
    dbgTV->addColumn(QStringLiteral("dbgTVBarkodNo"), QStringLiteral("BarkodNo"), QStringLiteral("BarkodNo"), 110)
        ->setLookup([this](const QString& t) { dbgTVBarkodNoPropertiesButtonClick(t); });
    dbgTV->addColumn(QStringLiteral("dbgTVStokKod"), QStringLiteral("StokKod"), QStringLiteral("StokKod"), 120)
        ->setLookup([this](const QString& t) { dbgTVStokKodPropertiesButtonClick(t); });
    dbgTV->addColumn(QStringLiteral("dbgTVUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 200)->setReadOnly(true);
    GridColumn* miktar = dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 80);
    miktar->setDisplayFormat(QStringLiteral("###,##0.00"));
    miktar->setFooterSum(true);
    if (tur.satirKolonlari.contains(QStringLiteral("parabirimi")))
        dbgTV->addColumn(QStringLiteral("dbgTVParaBirimi"), QStringLiteral("ParaBirimi"), QStringLiteral("Pb"), 50)
            ->setPickList({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
    dbgTV->setTable(mt);
    satirIzgarasi(dbgTV, mt, AutoEdit);
    dbgTV->setNewRowDefaults([this] {
        if (AutoEdit)
            return QVariantMap{};
        QVariantMap v{{QStringLiteral("SiraNo"), SonSiraNo + 1}, {QStringLiteral("Miktar"), 0.0}};
        for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
            v.insert(satirAlani(it.key()), it.value());
        return v;
    });
    dbgTV->setRowPoster([this](int row) { return satirKontrol(row); });
    root->addWidget(dbgTV, 1);

    // Looked up once, after the fields have been declared, and captured by value so the handler
    // only compares integers.
    const int barkodAlani = mt->fieldIndex(QStringLiteral("BarkodNo"));
    const int modelAlani = mt->fieldIndex(QStringLiteral("ModelKod"));
    // Only barcode and model changes need a lookup. The AutoEdit test keeps values written by
    // code, such as those of a loaded document, from being validated as if the user had typed
    // them.
    connectGuarded(mt, &MemTable::valueChanged, this, [this, barkodAlani, modelAlani](int row, int field) {
        if (AutoEdit)
            return;
        if (field == barkodAlani)
            mtBarkodNoValidate(row);
        else if (field == modelAlani)
            mtModelKodValidate(row);
    });

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    connectGuarded(aramaDugmesi(Edthareketno, "EdthareketnoButton"), &QAction::triggered, this,
                   [this] { EdthareketnoPropertiesButtonClick(); });
    // setText() does not emit editingFinished, so filling a box from code does not run its exit
    // handler. That is why the search button handlers for the document and account numbers call
    // the exit method themselves.
    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(aramaDugmesi(EdtCariNo, "EdtCariNoButton"), &QAction::triggered, this,
                   [this] { EdtCariNoPropertiesButtonClick(); });
    connectGuarded(EdtDepoNo, &QLineEdit::editingFinished, this, [this] { EdtDepoNoExit(); });
    connectGuarded(aramaDugmesi(EdtDepoNo, "EdtDepoNoButton"), &QAction::triggered, this,
                   [this] { EdtDepoNoPropertiesButtonClick(); });
    connectGuarded(DTarih, &QLineEdit::editingFinished, this, [this] { DTarihExit(); });
    // activated comes only from a choice made by the user, not from setCurrentIndex().
    // EdtCariNoExit() therefore calls the handler directly after it changes the currency.
    connectGuarded(chb_ParaBirimi, &QComboBox::activated, this, [this] { chb_ParaBirimiPropertiesCloseUp(); });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(StokKartndan1, &QAction::triggered, this, [this] { StokKartndan1Click(); });
    connectGuarded(DepoMevcudundan1, &QAction::triggered, this, [this] { DepoMevcudundan1Click(); });
    izgaraDuzeni(dbgTV, QString::fromLatin1(m_tur.bolum));
}

TFrmStokBelgesi::~TFrmStokBelgesi()
{
    // mt is a child of the form and is deleted after this body has run. Detaching it first keeps
    // the grid from holding a pointer to a table that may be destroyed before it.
    dbgTV->setTable(nullptr);
    // Another form of the same class may have registered itself since this one was shown; the
    // comparison keeps the closing of the older form from removing the newer one's entry.
    if (Screens::instance(QString::fromLatin1(m_tur.sinif)) == this)
        Screens::setInstance(QString::fromLatin1(m_tur.sinif), nullptr);
}

// Translates a database column name into the field name used in mt; a name not in the table comes
// back unchanged. "kokueno" gives "UId", for example. Both "siparisno" and "kokuesiparisno" give
// "SiparisNo", and "sipsno" and "kokuesipsno" both give "SipSNo", so a document type has to carry
// at most one of each pair for the values to stay apart.
QString TFrmStokBelgesi::satirAlani(const QString& kolon)
{
    static const QHash<QString, QString> adlar{{QStringLiteral("siparisno"), QStringLiteral("SiparisNo")},
                                               {QStringLiteral("parabirimi"), QStringLiteral("ParaBirimi")},
                                               {QStringLiteral("tekhno"), QStringLiteral("TekHNo")},
                                               {QStringLiteral("teksno"), QStringLiteral("TekSNo")},
                                               {QStringLiteral("sipsno"), QStringLiteral("SipSNo")},
                                               {QStringLiteral("depokod"), QStringLiteral("DepoKod")},
                                               {QStringLiteral("kaynakhareketno"), QStringLiteral("KaynakHareketNo")},
                                               {QStringLiteral("okaynakhareketno"), QStringLiteral("OKaynakHareketNo")},
                                               {QStringLiteral("kokueno"), QStringLiteral("UId")},
                                               {QStringLiteral("kokuesirano"), QStringLiteral("USiraNo")},
                                               {QStringLiteral("birimfiyat"), QStringLiteral("BirimFiyat")},
                                               {QStringLiteral("tutar"), QStringLiteral("Tutar")},
                                               {QStringLiteral("maliyet"), QStringLiteral("Maliyet")},
                                               {QStringLiteral("kokuesiparisno"), QStringLiteral("SiparisNo")},
                                               {QStringLiteral("kokuepono"), QStringLiteral("PoNo")},
                                               {QStringLiteral("kokuesipsno"), QStringLiteral("SipSNo")},
                                               {QStringLiteral("listefiyat"), QStringLiteral("ListeFiyat")},
                                               {QStringLiteral("iskonto"), QStringLiteral("Iskonto")},
                                               {QStringLiteral("iskontotutar"), QStringLiteral("IskTutar")},
                                               {QStringLiteral("bcode"), QStringLiteral("BCode")},
                                               {QStringLiteral("kdvoran"), QStringLiteral("KdvOran")},
                                               {QStringLiteral("kdvtutar"), QStringLiteral("KdvTutar")},
                                               {QStringLiteral("toptutar"), QStringLiteral("TopTutar")},
                                               {QStringLiteral("aciklama"), QStringLiteral("Aciklama")},
                                               {QStringLiteral("smodelkod"), QStringLiteral("SModelKod")}};
    return adlar.value(kolon, kolon);
}

// Built anew on each call and returned by value, so nothing is remembered between calls. It
// dereferences Dm, which must not be null at that point.
StokBelgesiService TFrmStokBelgesi::servis()
{
    return StokBelgesiService(*Dm, m_tur, kanca());
}

QVariant TFrmStokBelgesi::gunKuru(TDm& dm, const QDate& tarih, const QString& pb)
{
    const double k = dm.DbBaglanti
                         .scalar(QStringLiteral("Select satiskur From kurlar Where tarih=:tarih and parabirimi=:pb"),
                                 {{QStringLiteral("tarih"), tarih}, {QStringLiteral("pb"), pb}})
                         .toDouble();
    return k > 0 ? QVariant(k) : QVariant(QMetaType(QMetaType::Double));
}

// ---- show and close ---------------------------------------------------------------------

void TFrmStokBelgesi::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QString::fromLatin1(m_tur.sinif), this);
    // tekDepo() dereferences Dm, so without it the form is shown but not set up any further.
    if (!Dm)
        return;
    izgaraDuzenleriniOku();
    tekDepo();
}

// The fragment starts with " and " because it is appended to a query whose Where clause already
// has conditions. With the flag at 1 the search lists only accounts whose kartno begins with S;
// otherwise it adds nothing.
QString TFrmStokBelgesi::cariAramaKosulu() const
{
    return Dm->FLGFTRSADECESATICIDANALINSIN == 1 ? QStringLiteral(" and kartno like 'S%'") : QString();
}

// Repeated after each mode switch in this class and before a save collects the boxes, so the depot
// box and its label are set again after the switch has touched the controls.
void TFrmStokBelgesi::tekDepo()
{
    Dm->setKartVisibleAndValue(EdtDepoNo, QStringLiteral("DEPO"), lblDepoKod, nullptr);
}

// ---- modes ----------------------------------------------------------------------------

void TFrmStokBelgesi::bosMod()
{
    bosSatirlarlaGec(QStringLiteral("Bos"));
    tekDepo();
}

// Starts a new document. The mode is switched first, then the members without a box are reset, and
// the first line is added last because its defaults depend on SonSiraNo.
void TFrmStokBelgesi::BtnEkleClick()
{
    bosSatirlarlaGec(QStringLiteral("Ekle"));
    tekDepo();
    EdtcariUnvan->setReadOnly(true);
    EdtIrsaliyeNo->setReadOnly(true);
    // None of these has a box on screen, yet belge() copies them into the record. Without the
    // reset a new document would carry the id, extra header, writer form and change number of the
    // one shown before.
    GuidStr.clear();
    EkBaslik.clear();
    KayitForm = m_tur.formNo;
    DegisiklikNo = 0;
    // The same proposed number goes into both the document box and the waybill box.
    const QString no = servis().sonrakiNo();
    Edthareketno->setText(no);
    EdtIrsaliyeNo->setText(no);
    const QDate bugun = TDm::GetSqlDate();
    DTarih->setText(bugun.toString(bicim::kTarih));
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
    SonSiraNo = 0;
    Link_FaturaSistemNo = 0;
    // qBound keeps a stored preference inside the list: 2 selects EUR, 9 is cut to 3 and selects
    // GBP, and -1 becomes 0 and selects TL.
    chb_ParaBirimi->setCurrentIndex(qBound(0, userPrefs().varsayilanpb, int(kParaBirimleri.size()) - 1));
    // Rates start as today's, in line with the date box; DTarihExit() fetches them again when
    // another date is entered.
    IslemKurUsd = gunKuru(*Dm, bugun, QStringLiteral("USD"));
    IslemKurEur = gunKuru(*Dm, bugun, QStringLiteral("EUR"));
    IslemKurGbp = gunKuru(*Dm, bugun, QStringLiteral("GBP"));
    dbgTV->setFocus();
    if (!AutoEdit)
        dbgTV->insertRow();
    (*m_tur.hesapKolonu ? EdtCariNo : EdtAciklama)->setFocus();
}

// Cancelling a change does not reload the stored document: the form goes to the empty mode and the
// unsaved input is dropped without a question.
void TFrmStokBelgesi::BtnVazgecClick()
{
    bosMod();
}

// Loads a document and shows it in Gozat mode; true means it is on screen. An unknown number is
// replaced in the box by the next free one and the mode stays as it was, which lets a new document
// carry on. A deleted document empties the form unless SilinmisGoster or silinmisDe allows it to
// be shown.
bool TFrmStokBelgesi::KayitOku(qint64 no, bool silinmisDe)
{
    std::optional<StokBelgesi> okunan = servis().oku(no);
    if (!okunan) {
        Edthareketno->setText(servis().sonrakiNo());
        (*m_tur.hesapKolonu ? EdtCariNo : EdtDepoNo)->setFocus();
        return false;
    }
    if (okunan->silindi && !SilinmisGoster && !silinmisDe) {
        bosMod();
        return false;
    }
    const StokBelgesi& b = *okunan;
    izgarayiBosalt();
    // The rollback restores the earlier value of AutoEdit on every way out, including an exception
    // and a call made while it was already true.
    const QScopedValueRollback sessiz(AutoEdit, true);
    Edthareketno->setText(QString::number(b.hareketNo));
    EdtCariNo->setText(b.hesapNo);
    EdtcariUnvan->setText(b.hesapNo.isEmpty() ? QString() : Dm->GetCariUnvanList(b.hesapNo));
    EdtDepoNo->setText(b.depoKod);
    EdtAciklama->setText(b.aciklama);
    DTarih->setText(b.tarih.toString(bicim::kTarih));
    DSaat->setText(saatMetni(b.saat));
    EdtIrsaliyeNo->setText(b.irsaliyeNo);
    // Kept only in members, since no box shows them. belge() hands them back at save time, so a
    // field added to the document without a box needs a line here, in belge() and in
    // BtnEkleClick().
    GuidStr = b.id;
    EkBaslik = b.ekBaslik;
    Link_FaturaSistemNo = b.linkFatura;
    KayitForm = b.kayitForm;
    DegisiklikNo = b.degisiklikNo;
    // findText() gives -1 for a currency that is not in the list, which leaves the combo without a
    // selection.
    if (m_tur.kurlar)
        chb_ParaBirimi->setCurrentIndex(chb_ParaBirimi->findText(b.paraBirimi));
    // The rates stored with the document are taken over, not today's, so opening and saving an old
    // document keeps the rates it was made with.
    IslemKurUsd = b.kur1;
    IslemKurEur = b.kur2;
    IslemKurGbp = b.kur3;
    SonSiraNo = 0;
    mt->beginUpdate();
    for (const StokSatiri& l : b.satirlar) {
        // The working barcode field gets the same value as BarkodNo, so a loaded row starts with
        // the two equal.
        QVariantMap v{{QStringLiteral("SiraNo"), l.siraNo},   {QStringLiteral("ModelKod"), l.modelKod},
                      {QStringLiteral("BarkodNo"), l.barkodNo}, {QStringLiteral("StokKod"), l.stokKod},
                      {QStringLiteral("Unvan"), l.unvan},       {QStringLiteral("Miktar"), l.miktar},
                      {QStringLiteral("PartiNo"), l.partiNo},   {kOncekiBarkod, l.barkodNo}};
        // The extra values are keyed by database column and need the translation to reach their
        // fields. insert() replaces an existing key, so an extra column that maps to one of the
        // fixed names would win over it.
        for (auto it = l.ek.cbegin(); it != l.ek.cend(); ++it)
            v.insert(satirAlani(it.key()), it.value());
        mt->appendRow(v);
        SonSiraNo = qMax(SonSiraNo, l.siraNo);
    }
    // Runs with the rows in place but the table update still open and AutoEdit on, so values it
    // writes to mt belong to the same batch. okundu() comes later, once the mode is Gozat and the
    // depot box is set.
    yuklendi(b);
    mt->endUpdate();
    durumaGec(QStringLiteral("Gozat"));
    tekDepo();
    okundu(b);
    return true;
}

// Returns the invoice number rather than a yes or no; callers take a value above 0 as invoiced. It
// asks the service again instead of relying on the number read at load, since an invoice may have
// been made in the meantime, and it stores the answer in Link_FaturaSistemNo.
qint64 TFrmStokBelgesi::FaturaKayitliMi()
{
    Link_FaturaSistemNo = servis().faturaNo(Edthareketno->text().trimmed().toLongLong());
    return Link_FaturaSistemNo;
}

// Goes from Gozat to Degistir only if all the checks pass: the document has no invoice, the
// service has no objection to the form that wrote it, and its date may still be changed. Until
// then nothing on the form has been altered, so an early return needs no clean-up.
void TFrmStokBelgesi::BtnDegistirClick()
{
    if (glbDurum != Gozat || FaturaKayitliMi() > 0)
        return;
    // An empty text means there is no objection; otherwise the text itself is the reason shown to
    // the user.
    const QString baska = servis().yazanBaskaMesaji(KayitForm, QStringLiteral("değiştirilemez"));
    if (!baska.isEmpty()) {
        Dialogs::showMessage(baska);
        return;
    }
    if (!StokBelgesiService::entegreDegisebilir(DTarih->text()))
        return;
    durumaGec(QStringLiteral("Degistir"));
    tekDepo();
    EdtcariUnvan->setReadOnly(true);
    Dm->ReConn_to_DB();
}

// Checks, collects and writes the document, then shows it as stored. Each step that fails returns
// with the mode and the input untouched, so the user can correct and save again.
void TFrmStokBelgesi::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    const bool yeni = glbDurum == Ekle;
    tekDepo();
    // The check made when editing began is repeated, because an invoice may have been issued while
    // the document was open. A new document cannot have one yet.
    if (!yeni && FaturaKayitliMi() > 0) {
        Dialogs::showMessage(kFaturaliMesaj);
        return;
    }
    // A changed document had its reconnect when BtnDegistirClick() opened it for editing, so only
    // a new one needs it here.
    if (yeni)
        Dm->ReConn_to_DB();
    // belge() reads mt, not the grid's editor, so the row still being typed has to be posted first
    // or its last input would be missing from the record.
    if (!dbgTV->postRow())
        return;
    StokBelgesi b = belge();
    if (!kayitHazirla(b))
        return;
    if (!satirliKayit<StokRed>(*this, *mt, [&] { belgeKaydet(b, yeni); }, kayitHataMesaji()))
        return;
    // committed: the write connection's own attachment goes, then the saved document shows
    kayitSonrasiGoster(AutoEdit, [&] {
        // KayitOku() brings in the change number as it now stands in the database, which the next
        // change or delete passes to the service, and puts the form in Gozat mode.
        kaydedildi(b);
        KayitOku(b.hareketNo);
    });
}

// Deletes the shown document after the same invoice and writer checks as a change, plus the right
// to delete and a confirmation. Only success reaches bosMod(); after a refusal or an error the
// document stays on screen.
void TFrmStokBelgesi::BtnSilClick()
{
    if (!silmeYetkisi())
        return;
    if (glbDurum != Gozat || FaturaKayitliMi() > 0)
        return;
    StokBelgesiService sv = servis();
    const QString baska = sv.yazanBaskaMesaji(KayitForm, QStringLiteral("silinemez"));
    if (!baska.isEmpty()) {
        Dialogs::showMessage(baska);
        return;
    }
    if (!silmeOnaylandi())
        return;
    try {
        // DegisiklikNo is the value read with the document, so it tells the service which state
        // the user was looking at when deleting.
        sv.sil(Edthareketno->text().trimmed().toLongLong(), DegisiklikNo);
    } catch (const StokRed& r) {
        Dialogs::showMessage(r.message());
        return;
    } catch (const Abort&) {
        // Passed on to the caller instead of being reported here, so an abort does not bring up
        // the deletion error dialog.
        throw;
    } catch (const Error& e) {
        silmeBasarisiz(e);
        return;
    }
    bosMod();
}

void TFrmStokBelgesi::silmeBasarisiz(const Error& e)
{
    // Sorted before the dialog opens, so the lines stand in their numbered order behind it.
    mt->sort(QStringLiteral("SiraNo"));
    Dialogs::showError(silmeHataMesaji(), e);
}

// The list of numbers is fetched on each move, so documents added or removed since the last step
// are taken into account.
void TFrmStokBelgesi::Gezin(int yon)
{
    belgeGezin(yon, servis().numaralar(), Edthareketno->text(), [this] { bosMod(); }, [this](qint64 no) {
        sessizEkle(AutoEdit);
        KayitOku(no);
    });
}

// The counterpart of KayitOku(): visible values come from the boxes and lines, the rest from the
// members set at load or by BtnEkleClick(). It does not validate: a number that cannot be parsed
// becomes 0, and unreadable date or time text becomes an invalid QDate or QTime.
StokBelgesi TFrmStokBelgesi::belge() const
{
    StokBelgesi b;
    b.hareketNo = Edthareketno->text().trimmed().toLongLong();
    b.id = GuidStr;
    b.ekBaslik = EkBaslik;
    b.hesapNo = EdtCariNo->text().trimmed();
    b.depoKod = EdtDepoNo->text().trimmed();
    b.aciklama = EdtAciklama->text();
    b.irsaliyeNo = EdtIrsaliyeNo->text().trimmed();
    b.tarih = QDate::fromString(DTarih->text(), bicim::kTarih);
    b.saat = QTime::fromString(DSaat->text(), QStringLiteral("HH:mm:ss"));
    b.paraBirimi = chb_ParaBirimi->currentText();
    b.kur1 = IslemKurUsd;
    b.kur2 = IslemKurEur;
    b.kur3 = IslemKurGbp;
    b.kayitForm = KayitForm;
    b.degisiklikNo = DegisiklikNo;
    for (int r = 0; r < mt->rowCount(); ++r) {
        StokSatiri s;
        s.siraNo = mt->value(r, QStringLiteral("SiraNo")).toInt();
        s.modelKod = mt->value(r, QStringLiteral("ModelKod")).toString();
        s.barkodNo = mt->value(r, QStringLiteral("BarkodNo")).toString();
        s.stokKod = mt->value(r, QStringLiteral("StokKod")).toString();
        s.unvan = mt->value(r, QStringLiteral("Unvan")).toString();
        s.partiNo = mt->value(r, QStringLiteral("PartiNo")).toString();
        s.miktar = mt->value(r, QStringLiteral("Miktar")).toDouble();
        // The descriptor, not the table, says which extra columns to collect, so working fields
        // stay out. Values go back under their database column names, undoing the translation made
        // at load.
        for (auto it = m_tur.satirKolonlari.cbegin(); it != m_tur.satirKolonlari.cend(); ++it)
            s.ek.insert(it.key(), mt->value(r, satirAlani(it.key())));
        b.satirlar << s;
    }
    return b;
}

// ---- header fields ----------------------------------------------------------------------

void TFrmStokBelgesi::EdthareketnoExit()
{
    // A number typed into a new document is treated as a request to open it. If it exists,
    // KayitOku() shows it and the form leaves Ekle; if not, or if the text is empty or not a
    // number, the next free number is put in the box.
    if (glbDurum != Ekle || AutoEdit)
        return;
    bool ok = false;
    const qint64 no = Edthareketno->text().trimmed().toLongLong(&ok);
    if (!ok) {
        Edthareketno->setText(servis().sonrakiNo());
        return;
    }
    KayitOku(no);
}

void TFrmStokBelgesi::EdthareketnoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    // The query takes one of two shapes, with account details where the type has an account column
    // and with the depot otherwise. Table and column names come from the descriptor as text
    // because SQL identifiers cannot be bound as parameters. arg() with several arguments fills
    // all places in one pass, so a percent sign inside the listeKosulu() text is not taken for a
    // placeholder.
    const QString bas = QString::fromLatin1(m_tur.basTablo);
    const QString sql =
        *m_tur.hesapKolonu
            ? QStringLiteral("Select b.hareketno as HareketNo, b.tarih as Tarih, b.carino, c.unvan, c.adres, c.semt, "
                             "c.il, b.aciklama as Aciklama From %1 b Left Join v_carihesaplar c On c.kartno = b.carino "
                             "Where %2 Order By b.hareketno")
                  .arg(bas, servis().listeKosulu())
            : QStringLiteral("Select b.hareketno as HareketNo, b.%3 as DepoKod, b.aciklama as Aciklama, b.tarih as Tarih "
                             "From %1 b Where %2 Order By b.hareketno")
                  .arg(bas, servis().listeKosulu(), QLatin1String(m_tur.depoKolonu));
    // The number list has one entry per selected column, eight for the first query and four for
    // the second, so a change to the columns must be matched here. HareketNo has to remain an
    // alias in both.
    if (araYaz(Edthareketno, sql, QStringLiteral("HareketNo"),
               *m_tur.hesapKolonu ? QStringLiteral("50,50,100,150,150,150,150,150") : QStringLiteral("100,150,100,20")))
        EdthareketnoExit();
}

// True means the account may stand, which includes an empty box and a mode where nothing is being
// edited; false means cariAdiniYaz() turned the entry down.
bool TFrmStokBelgesi::EdtCariNoExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    const QString cari = EdtCariNo->text().trimmed();
    if (cari.isEmpty())
        return true;
    // within the user's accounts only: one outside them is unknown here
    const QVariant unvan = servis().cariUnvani(cari);
    // isValid() separates an account that was not found from one that exists with an empty title.
    if (!cariAdiniYaz(EdtCariNo, EdtcariUnvan, unvan.isValid(), unvan.toString()))
        return false;
    // Only a new document takes over the account's default currency; a changed one keeps what it
    // has. An account defaulting to EUR selects index 2 and sets the lines to EUR, while an empty
    // or unlisted default leaves the choice alone.
    if (glbDurum == Ekle && m_tur.kurlar) {
        const QString pb = Dm->GetCariDefaultPBList(cari).trimmed();
        const int i = pb.isEmpty() ? -1 : chb_ParaBirimi->findText(pb);
        if (i >= 0) {
            chb_ParaBirimi->setCurrentIndex(i);
            chb_ParaBirimiPropertiesCloseUp();
        }
    }
    return true;
}

void TFrmStokBelgesi::EdtCariNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    QString sql = QStringLiteral("Select kartno as KartNo, unvan as Unvan, yetkili as Yetkili, adres as Adres, il as iL, "
                                 "semt as Semt From v_carihesaplar Where aktif=1 and %1")
                      .arg(servis().cariFiltresi());
    sql += cariAramaKosulu();
    if (araYaz(EdtCariNo, sql, QStringLiteral("KartNo"), QStringLiteral("60,120,120,120,120,120"),
               EdtCariNo->text().trimmed()))
        EdtCariNoExit();
}

// An empty depot is accepted at this point. An unknown one is reported and gets the focus back,
// with the text left in the box to be corrected.
bool TFrmStokBelgesi::EdtDepoNoExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    const QString depo = EdtDepoNo->text().trimmed();
    if (depo.isEmpty())
        return true;
    if (!servis().depoGecerli(depo)) {
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        EdtDepoNo->setFocus();
        return false;
    }
    return true;
}

void TFrmStokBelgesi::EdtDepoNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The list holds only active depots that pass the user's filter, so the choice is written
    // without calling EdtDepoNoExit(). The result sits in a member of the shared Dm and is read
    // straight after the search, before another one can replace it.
    if (ara(QStringLiteral("EdtDepoNo"),
            QStringLiteral("Select depokod as DepoKod, unvan as Unvan From sss_kr_depo Where flgaktif=1 and %1")
                .arg(Dm->GetDepoKartFiltre(QStringLiteral("depokod"))),
            QStringLiteral("DepoKod"), QStringLiteral("60,120"), EdtDepoNo->text().trimmed()))
        EdtDepoNo->setText(Dm->gvListeleReturn1);
}

void TFrmStokBelgesi::DTarihExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const QDate t = QDate::fromString(DTarih->text(), bicim::kTarih);
    // An unreadable date leaves the earlier rates in place. A valid date replaces all three, and a
    // currency without a rate that day becomes null instead of keeping the old figure.
    if (!t.isValid())
        return;
    IslemKurUsd = gunKuru(*Dm, t, QStringLiteral("USD"));
    IslemKurEur = gunKuru(*Dm, t, QStringLiteral("EUR"));
    IslemKurGbp = gunKuru(*Dm, t, QStringLiteral("GBP"));
}

// Writes the header currency to every line, replacing one set on a single line. Types without a
// ParaBirimi field have nothing to update, and the negative field index ends the call.
void TFrmStokBelgesi::chb_ParaBirimiPropertiesCloseUp()
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || mt->fieldIndex(QStringLiteral("ParaBirimi")) < 0)
        return;
    const QString pb = chb_ParaBirimi->currentText();
    if (pb.isEmpty())
        return;
    const QScopedValueRollback sessiz(AutoEdit, true);
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("ParaBirimi"), pb);
}

// ---- print, attachments -----------------------------------------------------------------------

void TFrmStokBelgesi::BtnYazdirClick()
{
    // Prefers the shared preview window if there is one.
    foyGoster(true);
}

// Prints only a stored document on display, and only for types that have a template. The report
// reads its data through the connection by document number, so it shows what is in the database.
void TFrmStokBelgesi::foyGoster(bool paylasilanda)
{
    if (glbDurum != Gozat || !*m_tur.sablon)
        return;
    // a failure anywhere shows nothing
    try {
        // The cast gives null when there is no shared preview or the form is of another type, and
        // a private one is then created.
        auto* paylasilan =
            paylasilanda ? qobject_cast<TFOnizleme*>(sharedForm(QStringLiteral("TFOnizleme"))) : nullptr;
        std::unique_ptr<TFOnizleme> kendi;
        TFOnizleme* onizleme = paylasilan;
        if (!onizleme) {
            // The unique_ptr deletes the private preview at the end of the try block, so
            // gosterici() has to be finished with it by the time it returns.
            kendi = std::make_unique<TFOnizleme>(this);
            onizleme = kendi.get();
        }
        const QString dosya = report::templateFile(sablonAdi(), Dm->ExeYolu);
        // A template file on disk takes precedence over the built-in sheet. Where
        // sablonDosyasiGerekli() is true the built-in sheet is not used as a substitute, and a
        // missing file is left for load() to deal with.
        if (QFileInfo::exists(dosya) || sablonDosyasiGerekli())
            onizleme->frxReport1.load(dosya);
        else
            onizleme->frxReport1.loadFromText(yerlesikSablon(), dosya);
        onizleme->frxReport1.setConnection(&Dm->DbBaglanti);
        onizleme->frxReport1.setParam(QString::fromLatin1(m_tur.bolum), QStringLiteral("hareketno"),
                                      Edthareketno->text().trimmed().toLongLong());
        onizleme->Tip = QString::fromLatin1(m_tur.bolum);
        onizleme->CariUnvan = EdtcariUnvan->text();
        onizleme->HareketNo = Edthareketno->text().trimmed().toInt();
        // Set up before the preparation step so that yazdirmaBitti() also runs if that step
        // throws. Being declared after the private preview, the guard fires while that window
        // still exists.
        const auto bitti = qScopeGuard([this] { yazdirmaBitti(); });
        yazdirmaHazirla(onizleme->frxReport1);
        TFOnizleme::gosterici()(*onizleme);
    } catch (const Abort&) {
    } catch (const Error& e) {
        yazdirmaHatasi(e);
    }
}

QString TFrmStokBelgesi::sablonAdi() const
{
    return QString::fromLatin1(m_tur.sablon);
}

QString TFrmStokBelgesi::yerlesikSablon() const
{
    return stokBelgeSablonu(m_tur);
}

// Opens the template in the editor, in whatever mode the form is, since no document is needed. The
// name comes from tasarimSablonu(), while printing asks sablonAdi().
void TFrmStokBelgesi::btn1Click()
{
    if (!*m_tur.sablon)
        return;
    const QString dosya = report::templateFile(tasarimSablonu(), Dm->ExeYolu);
    report::Report r;
    if (QFileInfo::exists(dosya)) {
        r.load(dosya);
    } else {
        // the built-in sheet becomes the user's file once it is edited
        r.loadFromText(yerlesikSablon(), dosya);
    }
    // r lives on the stack, so the editor must be done with it when this call returns.
    TFOnizleme::duzenleyici()(r, this);
}

void TFrmStokBelgesi::BtnEvrakEkleClick()
{
    // Attachments are filed under the document number, so the document has to be a stored one on
    // display and not a proposed number.
    if (glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text().trimmed(), QString::fromLatin1(m_tur.evrakTip),
                  QString::fromLatin1(m_tur.bolum));
}

void TFrmStokBelgesi::BtnCikisClick()
{
    close();
}

} // namespace talvo
