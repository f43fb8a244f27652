/*
 * Runs the screen that reserves stock for a sales order between a product warehouse and a reserve
 * warehouse. Header fields and the in-memory table mtSatis hold the document on screen; KayitOku
 * fills them from StokRezerveService, and belge() gathers them again for saving. GuidStr,
 * DegisiklikNo and DefaultSipNo travel along unseen between load and save. glbDurum decides which
 * actions are open, while AutoEdit marks changes made by the code itself, so that they are not
 * treated as typing.
 */
#include "sales/StokRezerve.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "sales/SatilabilirKartArama.h"
#include "sales/SatisSatirService.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"
#include "stock/movements/StokBelgesi.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("StokRezerve");

// The action takes its object name from its field, so EdtDepoKod gives EdtDepoKodButton; the field
// therefore needs its name before this is called.
QAction* aramaDugmesi(QLineEdit* e)
{
    QAction* a = addLookupButton(e);
    a->setText(QStringLiteral("..."));
    a->setObjectName(e->objectName() + QStringLiteral("Button"));
    return a;
}

} // namespace

TFStokRezerve::TFStokRezerve(QWidget* parent) : TFBaseHareket(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FStokRezerve"));
    setWindowTitle(QStringLiteral("Sipariş Stok Rezerve"));
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QWidget(cxGroupBox2);
    auto* g = new QGridLayout(ust);
    Edthareketno = adliEdit(ust, "Edthareketno", 1);
    EdtTarih = tarihEdit(ust, "EdtTarih");
    EdtSaat = saatEdit(ust, "EdtSaat");
    EdtDepoKod = adliEdit(ust, "EdtDepoKod");
    EdtRezervDepoKod = adliEdit(ust, "EdtRezervDepoKod");
    EdtAciklama = new QPlainTextEdit(ust);
    EdtAciklama->setObjectName(QStringLiteral("EdtAciklama"));
    BtnUrunEkle = adliDugme(ust, "BtnUrunEkle", QStringLiteral("Ürün Ekle"));
    basligiYerlestir(g, ust,
                     {{"HareketNo", Edthareketno, 0, 0},
                      {"Tarih", EdtTarih, 0, 2},
                      {nullptr, EdtSaat, 0, 4},
                      {"Ürün Depo", EdtDepoKod, 1, 0},
                      {"Rezerv Depo", EdtRezervDepoKod, 1, 2},
                      {"Açıklama", EdtAciklama, 2, 0, 4},
                      {nullptr, BtnUrunEkle, 0, 5}});
    root->addWidget(ust);


    mtSatis = m_mt.get();
    mtSatis->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    // Field names are repeated as text in the columns, FormShow, KayitOku and belge(), so a rename
    // has to reach them too.
    for (const char* f : {"ModelKod", "StokKod", "StokUnvan", "BarkodNo"})
        mtSatis->addField(QLatin1String(f));
    mtSatis->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("No"), 40)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVModelKod"), QStringLiteral("ModelKod"), QStringLiteral("ModelKod"), 90);
    dbgTV->addColumn(QStringLiteral("dbgTVStokKod"), QStringLiteral("StokKod"), QStringLiteral("StokKod"), 110);
    dbgTV->addColumn(QStringLiteral("dbgTVStokUnvan"), QStringLiteral("StokUnvan"), QStringLiteral("Unvan"), 180)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVBarkodNo"), QStringLiteral("BarkodNo"), QStringLiteral("BarkodNo"), 110);
    GridColumn* miktar = dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 80);
    miktar->setDisplayFormat(QStringLiteral("###,##0.00"));
    miktar->setFooterSum(true);
    dbgTV->setTable(mtSatis);
    satirIzgarasi(dbgTV, mtSatis, AutoEdit);
    // While AutoEdit is on, a new row gets no defaults, because FormShow writes its own numbers
    // and quantities. Otherwise the row gets the next number, so after 3 comes 4, with quantity 0.
    dbgTV->setNewRowDefaults([this] {
        return AutoEdit ? QVariantMap{} : QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1}, {QStringLiteral("Miktar"), 0.0}};
    });
    dbgTV->setRowPoster([this](int row) { return satirKontrol(row); });
    root->addWidget(dbgTV, 1);

    barkodModelBagla([this](int row) { barkodDegisti(row); }, [this](int row) { modelDegisti(row); });
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(aramaDugmesi(Edthareketno), &QAction::triggered, this, [this] { EdthareketnoPropertiesButtonClick(); });
    connectGuarded(aramaDugmesi(EdtDepoKod), &QAction::triggered, this, [this] { EdtDepoKodPropertiesButtonClick(); });
    connectGuarded(aramaDugmesi(EdtRezervDepoKod), &QAction::triggered, this,
                   [this] { EdtRezervDepoKodPropertiesButtonClick(); });
    connectGuarded(EdtDepoKod, &QLineEdit::editingFinished, this, [this] { depoCik(EdtDepoKod); });
    connectGuarded(EdtRezervDepoKod, &QLineEdit::editingFinished, this, [this] { depoCik(EdtRezervDepoKod); });
    // A typed number is looked up just while a new document is open; text that is not a number,
    // empty included, leaves the form as it is.
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const qint64 no = Edthareketno->text().trimmed().toLongLong(&ok);
        if (glbDurum == Ekle && !AutoEdit && ok)
            KayitOku(no);
    });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    kodSutunlariniBagla(*dbgTV, [this](KodSutunu sutun, const QString& t) { kodAra(sutun, t); });
    izgaraDuzeni(dbgTV, kBolum);
}

TFStokRezerve::~TFStokRezerve()
{
    // The grid is a child widget and is deleted by the base destructor, after the member m_mt has
    // already gone. Detaching it here keeps it from reaching into a destroyed table.
    dbgTV->setTable(nullptr);
    // The registration is withdrawn just when it still points to this form, so a newer instance
    // stays registered.
    if (Screens::instance(QStringLiteral("TFStokRezerve")) == this)
        Screens::setInstance(QStringLiteral("TFStokRezerve"), nullptr);
}

// Opening with DefaultSipNo set and the add right granted starts a reservation from that order's
// lines; otherwise the form just opens.
void TFStokRezerve::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QStringLiteral("TFStokRezerve"), this);
    if (!Dm)
        return;
    izgaraDuzenleriniOku();
    if (DefaultSipNo <= 0 || !EkleYetki(Dm->glbKullaniciAdi, Tag))
        return;
    sessizEkle(AutoEdit);
    const QList<StokRezerveSatiri> l = StokRezerveService(*Dm).siparisSatirlari(DefaultSipNo);
    // Stays on until the function ends, so the numbers and quantities of the order do not mix with
    // row defaults. The early return restores it too.
    const QScopedValueRollback sessiz(AutoEdit, true);
    for (const StokRezerveSatiri& s : l) {
        // A single row without a stock code is the blank one a new document starts with, and it
        // takes the first order line; later lines get rows of their own.
        const int row = mtSatis->rowCount() == 1 && mtSatis->value(0, QStringLiteral("StokKod")).toString().isEmpty()
                            ? 0
                            : dbgTV->insertRow();
        if (row < 0)
            return;
        mtSatis->setValue(row, QStringLiteral("SiraNo"), s.siraNo);
        mtSatis->setValue(row, QStringLiteral("BarkodNo"), s.barkodNo);
        mtSatis->setValue(row, QStringLiteral("StokKod"), s.stokKod);
        mtSatis->setValue(row, QStringLiteral("StokUnvan"), s.stokUnvan);
        mtSatis->setValue(row, QStringLiteral("ModelKod"), s.modelKod);
        mtSatis->setValue(row, QStringLiteral("Miktar"), s.miktar);
        SonSiraNo = qMax(SonSiraNo, s.siraNo);
    }
    dbgTV->postRow();
}

// ---- modes, load, save --------------------------------------------------------------------

void TFStokRezerve::bosMod()
{
    bosSatirlarlaGec(QStringLiteral("Bos"));
}

void TFStokRezerve::BtnEkleClick()
{
    bosSatirlarlaGec(QStringLiteral("Ekle"));
    // The id and change number of the document shown before must go, or belge() would hand them on
    // with the new one.
    GuidStr.clear();
    DegisiklikNo = 0;
    Edthareketno->setText(StokRezerveService(*Dm).sonrakiNo());
    EdtTarih->setText(TDm::GetSqlDate().toString(bicim::kTarih));
    EdtSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    // Reset before insertRow, whose defaults read it: outside AutoEdit the first blank line gets
    // number 1.
    SonSiraNo = 0;
    const IniFile ini(formsIniPath());
    // Comes from the last successful save, as BtnKaydetClick writes both keys under the same
    // names.
    EdtDepoKod->setText(ini.readString(kBolum, QStringLiteral("DepoKod")));
    EdtRezervDepoKod->setText(ini.readString(kBolum, QStringLiteral("RezervDepoKod")));
    dbgTV->insertRow();
    EdtAciklama->setFocus();
}

void TFStokRezerve::BtnVazgecClick()
{
    bosMod();
}

// Returns true just when the document was found, not deleted, and shown. For an unknown number the
// mode decides: a new document stays as typed, while in another mode a fresh one is begun. A
// deleted document empties the form.
bool TFStokRezerve::KayitOku(qint64 no)
{
    const std::optional<StokRezerveBelgesi> b = StokRezerveService(*Dm).oku(no);
    if (!b) {
        if (glbDurum != Ekle) {
            const QScopedValueRollback sessiz(AutoEdit, true);
            BtnEkleClick();
        }
        return false;
    }
    if (b->silindi) {
        bosMod();
        return false;
    }
    izgarayiBosalt();
    const QScopedValueRollback sessiz(AutoEdit, true);
    Edthareketno->setText(QString::number(b->hareketNo));
    EdtDepoKod->setText(b->depoKod);
    EdtRezervDepoKod->setText(b->rezervDepoKod);
    EdtAciklama->setPlainText(b->aciklama);
    EdtTarih->setText(b->tarih.toString(bicim::kTarih));
    EdtSaat->setText(b->saat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    // Kept for later: belge() sends the id, change number and order back with a save, and
    // BtnSilClick sends the change number with a delete.
    GuidStr = b->id;
    DegisiklikNo = b->degisiklikNo;
    DefaultSipNo = b->siparisNo;
    QList<QVariantMap> satirlar;
    for (const StokRezerveSatiri& l : b->satirlar)
        satirlar << QVariantMap{{QStringLiteral("SiraNo"), l.siraNo},     {QStringLiteral("ModelKod"), l.modelKod},
                                {QStringLiteral("StokKod"), l.stokKod},   {QStringLiteral("StokUnvan"), l.stokUnvan},
                                {QStringLiteral("BarkodNo"), l.barkodNo}, {QStringLiteral("Miktar"), l.miktar}};
    satirlarlaGozat(satirlar, SonSiraNo);
    return true;
}

// Reads the screen as it stands, without checks: a number that does not parse becomes 0, and a
// date that does not parse becomes an invalid QDate.
StokRezerveBelgesi TFStokRezerve::belge() const
{
    StokRezerveBelgesi b;
    b.hareketNo = Edthareketno->text().trimmed().toLongLong();
    b.id = GuidStr;
    b.degisiklikNo = DegisiklikNo;
    b.depoKod = EdtDepoKod->text().trimmed();
    b.rezervDepoKod = EdtRezervDepoKod->text().trimmed();
    b.aciklama = EdtAciklama->toPlainText();
    b.tarih = QDate::fromString(EdtTarih->text(), bicim::kTarih);
    // Needs the seconds the form appends when it shows a time, as in 14:05:00; plain 14:05 would
    // not parse.
    b.saat = QTime::fromString(EdtSaat->text(), QStringLiteral("HH:mm:ss"));
    b.siparisNo = DefaultSipNo;
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const auto v = [&](const char* f) { return mtSatis->value(r, QLatin1String(f)); };
        b.satirlar << StokRezerveSatiri{v("SiraNo").toInt(), v("ModelKod").toString(), v("StokKod").toString(),
                                        v("StokUnvan").toString(), v("BarkodNo").toString(), v("Miktar").toDouble()};
    }
    return b;
}

void TFStokRezerve::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    if (!StokBelgesiService::entegreDegisebilir(EdtTarih->text()))
        return;
    durumaGec(QStringLiteral("Degistir"));
}

// Saves in a fixed order: blank rows go first, then belge() takes the document, the service stores
// it, the warehouses are remembered and the stored document is read back. Rows are removed from
// the last to the first, so a removal does not shift those still to be looked at.
void TFStokRezerve::BtnKaydetClick()
{
    const std::optional<bool> yeni = kaydetmeyeBasla();
    if (!yeni)
        return;
    // an open empty line is not a line
    for (int r = mtSatis->rowCount() - 1; r >= 0; --r)
        if (mtSatis->value(r, QStringLiteral("StokKod")).toString().trimmed().isEmpty()
            && mtSatis->value(r, QStringLiteral("BarkodNo")).toString().trimmed().isEmpty())
            mtSatis->removeRow(r);
    StokRezerveBelgesi b = belge();
    // A refusal names a field, which is matched against object names; when no widget has that name
    // the focus stays.
    const auto odak = [this](const StokRed& r) {
        if (QWidget* w = findChild<QWidget*>(r.alan()))
            w->setFocus();
    };
    if (!kayitYap<StokRed>([&] { StokRezerveService(*Dm).kaydet(b, *yeni); }, odak,
                           [&] { mtSatis->sort(QStringLiteral("SiraNo")); }))
        return;
    // remembered for the next reservation once the save is committed
    guarded([&] {
        IniFile ini(formsIniPath());
        ini.writeString(kBolum, QStringLiteral("DepoKod"), b.depoKod);
        ini.writeString(kBolum, QStringLiteral("RezervDepoKod"), b.rezervDepoKod);
    });
    kayitSonrasiGoster(AutoEdit, [&] { KayitOku(b.hareketNo); });
}

void TFStokRezerve::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (!silmeOnaylandi())
        return;
    if (!kayitYap<StokRed>([&] { StokRezerveService(*Dm).sil(Edthareketno->text().trimmed().toLongLong(), DegisiklikNo); },
                           {}, {}, QStringLiteral("İşlem başarısız.")))
        return;
    bosMod();
}

void TFStokRezerve::Gezin(int yon)
{
    // The list of numbers is asked for again at each move, so documents stored since the last move
    // can be reached.
    belgeGezin(yon, StokRezerveService(*Dm).numaralar(), Edthareketno->text(), [this] { bosMod(); }, [this](qint64 no) {
        sessizEkle(AutoEdit);
        KayitOku(no);
    });
}

void TFStokRezerve::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text().trimmed(), QStringLiteral("STOKREZERVE"), QStringLiteral("StokRezerve"));
}

// ---- lookups --------------------------------------------------------------------------------

void TFStokRezerve::EdthareketnoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    if (!ara(QStringLiteral("Edthareketno"), StokRezerveService(*Dm).aramaSql(), QStringLiteral("HareketNo"),
             QStringLiteral("100,150,150,150,20")))
        return;
    // The picked value waits in a field of Dm that the warehouse lookups use too, so it is taken
    // over right after the picker returns.
    Edthareketno->setText(Dm->gvListeleReturn1.trimmed());
    KayitOku(Dm->gvListeleReturn1.trimmed().toLongLong());
}

void TFStokRezerve::depoAra(QLineEdit* alan)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // both warehouses among the user's
    const QString ad = objectName() + QLatin1Char('.') + alan->objectName();
    // The name joins form and field, as in FStokRezerve.EdtDepoKod, which keeps the two warehouse
    // lookups apart. Rows whose flgaktif is not 1 are not offered.
    if (arabulKayitli(*Dm, ad,
                      QStringLiteral("Select depokod as DepoKod, unvan as Unvan From sss_kr_depo Where flgaktif=1 and %1")
                          .arg(Dm->GetDepoKartFiltre(QStringLiteral("depokod"))),
                      QStringLiteral("DepoKod"), QStringLiteral("60,120"), QString()))
        alan->setText(Dm->gvListeleReturn1.trimmed());
}

void TFStokRezerve::EdtDepoKodPropertiesButtonClick()
{
    depoAra(EdtDepoKod);
}

void TFStokRezerve::EdtRezervDepoKodPropertiesButtonClick()
{
    depoAra(EdtRezervDepoKod);
}

// True means nothing stands against the field, which includes an empty one; BtnUrunEkleClick is
// where a missing warehouse is caught.
bool TFStokRezerve::depoCik(QLineEdit* alan)
{
    const QString kod = alan->text().trimmed();
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir) || kod.isEmpty())
        return true;
    if (StokRezerveService(*Dm).depoGecerli(kod))
        return true;
    Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
    alan->clear();
    alan->setFocus();
    return false;
}

void TFStokRezerve::kodAra(KodSutunu sutun, const QString& filtre)
{
    const int row = dbgTV->currentRow();
    if ((glbDurum != Ekle && glbDurum != Degistir) || row < 0)
        return;
    KartAramaAyari a;
    a.filtre = filtre;
    // Just the barcode comes back and is written to the row; barkodDegisti then fills the stock
    // code, title, model and quantity. Nothing picked leaves the row as it was.
    const QString barkod = satilabilirKartAra(*Dm, objectName(), sutun, a);
    if (!barkod.isEmpty())
        mtSatis->setValue(row, QStringLiteral("BarkodNo"), barkod);
}

void TFStokRezerve::dbgTVModelKodPropertiesButtonClick()
{
    kodAra(KodSutunu::Model, {});
}

void TFStokRezerve::dbgTVStokKodPropertiesButtonClick()
{
    kodAra(KodSutunu::Stok, {});
}

void TFStokRezerve::dbgTVBarkodNoPropertiesButtonClick()
{
    kodAra(KodSutunu::Barkod, {});
}

// ---- lines ------------------------------------------------------------------------------

void TFStokRezerve::barkodDegisti(int row)
{
    const std::optional<SatirBarkodu> barcode = satirBarkoduOku(*mtSatis, row, AutoEdit);
    if (!barcode)
        return;
    // Marks the following writes as the code's own, so that setting the model here is not taken
    // for a model typed by the user, which would swap the barcode for that of the model's first
    // card.
    const QScopedValueRollback sessiz(AutoEdit, true);
    mtSatis->setValue(row, QStringLiteral("StokKod"), barcode->stokKod);
    mtSatis->setValue(row, QStringLiteral("StokUnvan"), Dm->GetStokKodUnvanList(barcode->stokKod));
    mtSatis->setValue(row, QStringLiteral("ModelKod"), barcode->modelKod);
    // A new barcode puts the quantity back to 1, whatever was entered before.
    mtSatis->setValue(row, QStringLiteral("Miktar"), 1.0);
}

void TFStokRezerve::modelDegisti(int row)
{
    // The list holds barcode, stock code and title in that order. value() gives an empty string
    // past the end, so a model without a card blanks the three fields, and BtnKaydetClick later
    // drops such a row.
    const QStringList ilk =
        SatisSatirService(*Dm).modelinIlkKarti(mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed());
    const QScopedValueRollback sessiz(AutoEdit, true);
    mtSatis->setValue(row, QStringLiteral("BarkodNo"), ilk.value(0));
    mtSatis->setValue(row, QStringLiteral("StokKod"), ilk.value(1));
    mtSatis->setValue(row, QStringLiteral("StokUnvan"), ilk.value(2));
    mtSatis->setValue(row, QStringLiteral("Miktar"), 1.0);
}

bool TFStokRezerve::satirKontrol(int row)
{
    return stokluSatirOnayla(*mtSatis, row, SonSiraNo);
}

bool TFStokRezerve::satirGirilir() const
{
    return glbDurum == Ekle || glbDurum == Degistir;
}

void TFStokRezerve::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Both warehouses are needed before picking, as the card picker receives them as gDepoKod and
    // pDepokod.
    if (EdtDepoKod->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("DepoKod Seçiniz!"));
        EdtDepoKod->setFocus();
        return;
    }
    if (EdtRezervDepoKod->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("RezervDepoKod Seçiniz!"));
        EdtRezervDepoKod->setFocus();
        return;
    }
    stokSecimDialoguAc(this, QStringLiteral("TFrmStokKartSecim"),
                       {{QStringLiteral("gHT"), QStringLiteral("STOKREZERVE")},
                        {QStringLiteral("gDepoKod"), EdtDepoKod->text().trimmed()},
                        {QStringLiteral("pDepokod"), EdtRezervDepoKod->text().trimmed()}});
}

} // namespace talvo
