/*
 * Runs the plain and the priced waste form from one class, with a FireTuru row deciding captions,
 * columns, editable fields, invoice checks and the slip template. The constructor builds the
 * header and the grid over the table `mt`. A document reaches them through BtnEkleClick, KayitOku
 * or the preset in UOzelYukle; belge() gathers it again for BtnKaydetClick, and servis() does the
 * storing. The mode in glbDurum gates adding products, checking the account and printing, while
 * AutoEdit marks rows filled by code so that new-row defaults and account checks stay quiet.
 */
#include "production/IstasyonFire.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "production/IstasyonCiktiService.h"
#include "production/UretimBelgesi.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"
#include "shell/Onizleme.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

// Static because the form keeps only a reference to its row, which has to outlive every form. The
// null pointer means no invoice gate, and the final true shows a message after a delete.
const FireTuru& fireTuru()
{
    static const FireTuru t{{"TFrmIstasyonFire", "FIRE", 132400, false, "Fire", "IstasyonFire", nullptr}, true};
    return t;
}

const FireTuru& fireFiyatliTuru()
{
    // Static as well, since `t` stores its address; a local object would leave the row with a
    // dangling pointer.
    static const uretim::FaturaKapisi kapi{"Fire", "FRN", 161910, 162910, "STOK FATURA",
                                           "Fatura Fire Ekranına Yetkiniz Bulunmamaktadır.",
                                           "Fatura Fire Ekranına Yetkiniz Bulunmamaktadır."};
    // The last value is silmeMesaji: this form deletes without a closing message.
    static const FireTuru t{{"TFrmIstasyonFireFiyatli", "FIRE FIYATLI", 132100, true, "FireFiyatli",
                             "IstasyonFireFiyatli", &kapi},
                            false};
    return t;
}

TFrmIstasyonFireTaban::TFrmIstasyonFireTaban(const FireTuru& tur, QWidget* parent)
    : TFUretimHareketFormu(parent), m_tur(tur)
{
    // Comes first because it returns the grid layout that the buttons are placed in below.
    QGridLayout* g = baslikKur(tur.sinif, tur.bolum, tur.baslik, tur.formNo, tur.fatura);
    // the names beside the codes are shown, never typed
    const auto unvanAlani = [this](const char* ad) {
        QLineEdit* e = adliEdit(cxGroupBox2, ad, 2);
        e->setEnabled(false);
        return e;
    };
    EdtFasoncu = adliEdit(cxGroupBox2, "EdtFasoncu");
    EdtFasoncuUnvan = unvanAlani("EdtFasoncuUnvan");
    EdtAciklama = adliEdit(cxGroupBox2, "EdtAciklama");
    DTarih = tarihEdit(cxGroupBox2, "DTarih");
    DSaat = saatEdit(cxGroupBox2, "DSaat");
    EdtCari = adliEdit(cxGroupBox2, "EdtCari");
    EdtCariUnvan = unvanAlani("EdtCariUnvan");
    BtnUrunEkle = adliDugme(cxGroupBox2, "BtnUrunEkle", QStringLiteral("Ürün Ekle"));
    BtnCari = adliDugme(cxGroupBox2, "BtnCari", QStringLiteral("CARİ"));
    // Stays disabled and is not connected to a handler here; its "durum" property shows whether
    // the document has an invoice link.
    BtnCari->setEnabled(false);
    BtnFatura = adliDugme(cxGroupBox2, "BtnFatura", QStringLiteral("Fatura"));
    BtnFatura->setVisible(tur.fiyatli);
    setTag(BtnCari, 1);
    ortakAlanlariYerlestir(g, 2, 0);
    g->addWidget(BtnUrunEkle, 1, 4);
    g->addWidget(BtnCari, 2, 4);
    g->addWidget(BtnFatura, 3, 4);
    // The account fields are created for both forms and only hidden on the plain one, because
    // shared code such as BtnYazdirClick reads them without asking which form it is.
    if (!tur.fiyatli)
        for (QWidget* w : {static_cast<QWidget*>(EdtCari), static_cast<QWidget*>(EdtCariUnvan)})
            w->hide();

    // One row per grid field, with separate edit flags for the two forms: Miktar can be edited in
    // both, ModelKod only in the plain form and BirimFiyat only in the priced one.
    struct Alan {
        const char* ad;
        QMetaType::Type tip;
        const char* baslik;
        bool duzenlenir;        // plain form
        bool fiyatliDuzenlenir;
    };
    const Alan alanlar[] = {
        {"SiraNo", QMetaType::Int, "No", false, false},
        {"PartiNo", QMetaType::QString, "PartiNo", true, false},
        {"ModelKod", QMetaType::QString, "ModelKod", true, false},
        {"StokKod", QMetaType::QString, "StokKod", true, false},
        {"StokUnvan", QMetaType::QString, "StokUnvan", false, false},
        {"Miktar", QMetaType::Double, "Miktar", true, true},
        {"PB", QMetaType::QString, "PB", true, true},
        {"BirimFiyat", QMetaType::Double, "BF", false, true},
        {"Tutar", QMetaType::Double, "Tutar", false, false},
        {"KaynakHareketNo", QMetaType::QString, "Kaynak", false, false},
        {"UId", QMetaType::LongLong, nullptr, false, false},
        {"USiraNo", QMetaType::Int, nullptr, false, false},
        {"OKaynakHareketNo", QMetaType::QString, "OKaynak", false, false},
        {"SiparisNo", QMetaType::LongLong, "Sip.No", false, false},
        {"PoNo", QMetaType::QString, "PoNo", false, true},
        {"SipSNo", QMetaType::Int, nullptr, false, false},
    };
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const Alan& a : alanlar) {
        // prices and the PO number are the priced form's columns
        const bool fiyatAlani =
            !qstrcmp(a.ad, "BirimFiyat") || !qstrcmp(a.ad, "Tutar") || !qstrcmp(a.ad, "PoNo");
        alanEkle(a.ad, a.tip, fiyatAlani && !tur.fiyatli ? nullptr : a.baslik,
                 tur.fiyatli ? a.fiyatliDuzenlenir : a.duzenlenir);
    }
    dbgTV->columnByField(QStringLiteral("KaynakHareketNo"))->setVisible(false);
    dbgTV->columnByField(QStringLiteral("PB"))->setPickList(
        tur.fiyatli ? QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}
                    : QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
    dbgTV->columnByField(QStringLiteral("Miktar"))->setFooterSum(true);
    if (tur.fiyatli)
        dbgTV->columnByField(QStringLiteral("Tutar"))->setFooterSum(true);
    dbgTV->setTable(mt);
    // A row typed by the user gets the number after the last one, so 4 when SonSiraNo is 3. While
    // AutoEdit is set there are no defaults, as the code that adds rows brings its own values.
    dbgTV->setNewRowDefaults([this] {
        if (AutoEdit)
            return QVariantMap{};
        QVariantMap v{{QStringLiteral("SiraNo"), SonSiraNo + 1}};
        if (m_tur.fiyatli)
            v.insert(QStringLiteral("PB"), QStringLiteral("TL"));
        else
            v.insert(QStringLiteral("Miktar"), 0.0);
        return v;
    });
    // satirKontrol decides whether an edited row may be posted.
    dbgTV->setRowPoster([this](int row) { return satirKontrol(row); });
    kok->addWidget(dbgTV, 1);
    if (tur.fiyatli)
        tutarHesabiniBagla();

    ortakDugmeleriBagla();
    connectGuarded(EdtFasoncu, &QLineEdit::editingFinished, this, [this] { EdtFasoncuExit(); });
    connectGuarded(EdtCari, &QLineEdit::editingFinished, this, [this] { EdtCariExit(); });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); },
                   QStringLiteral("Föy yazdırılamadı."));
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    // Fills the kind list, which BtnEkleClick and UOzelYukle later search by text.
    cinsleriDoldur();
}

// A new service for each call, built from the form's row, so nothing is carried from one operation
// to the next. Dm is dereferenced and must be set by then.
FireHareketService TFrmIstasyonFireTaban::servis() const
{
    return FireHareketService(*Dm, m_tur.formNo, m_tur.fiyatli);
}

// The base class goes first. A station movement in UOzelHn takes precedence over DefaultHareketNo,
// and a default that is not a number is ignored, leaving the form as the base opened it.
void TFrmIstasyonFireTaban::FormShow()
{
    TFUretimHareketFormu::FormShow();
    if (!Dm)
        return;
    if (!UOzelHn.trimmed().isEmpty())
        UOzelYukle();
    else if (!DefaultHareketNo.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 no = DefaultHareketNo.trimmed().toLongLong(&ok);
        if (ok)
            goster(no);
    }
}

void TFrmIstasyonFireTaban::BtnEkleClick()
{
    satirlariBosalt();
    durumaGec(QStringLiteral("Ekle"));
    const QDate bugun = TDm::GetSqlDate();
    DTarih->setText(bugun.toString(kTarihBicimi));
    DSaat->setText(saatMetni(TDm::GetSqlTime()));
    Edthareketno->setText(servis().sonrakiNo());
    SonSiraNo = 0;
    // From here on, state left by the document shown before is cleared, so that its change number,
    // contractor account and invoice link do not pass into the new one.
    GuidStr.clear();
    DegisiklikNo = 0;
    FasonCari.clear();
    Link_FaturaSistemNo = 0;
    KayitForm = m_tur.formNo;
    BtnCari->setProperty("durum", QStringLiteral("close"));
    const QString cins = IniFile(formsIniPath()).readString(QLatin1String(m_tur.bolum), QStringLiteral("CinsKod"));
    // findText gives -1 for a kind that is missing from the list; qMax turns that into the first
    // entry.
    CbCins->setCurrentIndex(qMax(0, CbCins->findText(cins)));
    // The first empty row is for typing only; under AutoEdit the rows come from code.
    if (!AutoEdit)
        dbgTV->insertRow();
    EdtAciklama->setFocus();
}

// Starts a new document, sets kind and contractor from the preset, then copies the lines of the
// station movement into the grid. Nothing is stored until the user saves.
void TFrmIstasyonFireTaban::UOzelYukle()
{
    if (!ekleBaslat())
        return;
    CbCins->setCurrentIndex(qMax(0, CbCins->findText(UOzelCins.trimmed())));
    EdtFasoncu->setText(UOzelTip.trimmed());
    // setText does not emit editingFinished, so the name lookup has to be called directly.
    EdtFasoncuExit();
    bool ok = false;
    const qint64 no = UOzelHn.trimmed().toLongLong(&ok);
    // If the movement number cannot be read, the new document stays open with its header filled
    // and no lines taken over.
    if (!ok)
        return;
    // Removes any blank row the new document began with, so that numbering follows the copied
    // lines alone.
    satirlariBosalt();
    SonSiraNo = 0;
    // Restores the former AutoEdit value when the method ends, also if the query throws.
    const QScopedValueRollback sessiz(AutoEdit, true);
    mt->beginUpdate();
    for (const FireSatiri& s : servis().istasyonSatirlari(no)) {
        mt->appendRow(QVariantMap{{QStringLiteral("SiraNo"), s.siraNo},
                                  {QStringLiteral("ModelKod"), s.modelKod},
                                  {QStringLiteral("StokKod"), s.stokKod},
                                  {QStringLiteral("StokUnvan"), s.stokUnvan},
                                  {QStringLiteral("Miktar"), s.miktar},
                                  {QStringLiteral("UId"), s.uId},
                                  {QStringLiteral("USiraNo"), s.uSiraNo},
                                  {QStringLiteral("PB"), s.pb},
                                  {QStringLiteral("OKaynakHareketNo"), s.oKaynak}});
        SonSiraNo = s.siraNo;
    }
    mt->endUpdate();
}

// okunaniGoster does the displaying; the two callbacks supply what differs for waste documents,
// the invoice mark for a link above 0 and the conversion of a line to grid values.
void TFrmIstasyonFireTaban::KayitOku(qint64 no)
{
    okunaniGoster(
        servis().oku(no),
        [this](const FireHareketi& h) {
            BtnCari->setProperty("durum", h.link > 0 ? QStringLiteral("ok") : QStringLiteral("close"));
        },
        [](const FireSatiri& s) { return satirDegerleri(s); });
}

// Collects the header first, then the lines in table order, without changing the form.
FireHareketi TFrmIstasyonFireTaban::belge() const
{
    FireHareketi h;
    basligiAl(h);
    for (int r = 0; r < mt->rowCount(); ++r) {
        FireSatiri s;
        satiriAl(r, s);
        h.satirlar << s;
    }
    return h;
}

void TFrmIstasyonFireTaban::BtnKaydetClick()
{
    const std::optional<bool> yeni = kayitBaslat(m_tur.fiyatli, FireHareketService::kFaturali);
    // Tests whether there is an answer, not its value: an empty optional stops the save, while
    // false goes on as an update of an existing document.
    if (!yeni)
        return;
    FireHareketi h = belge();
    // When this returns false the method stops before kayitBitti, so the entered data stays on
    // screen. `h` is captured by reference and its number is read only after the save.
    if (!uretim::calistir(this, mt, [&] { servis().kaydet(h, *yeni); }, true))
        return;
    kayitBitti(h.cinsKod, h.no);
}

void TFrmIstasyonFireTaban::BtnSilClick()
{
    // the priced form's delete of an invoiced document does nothing
    if (!silmeBaslat(m_tur.fiyatli))
        return;
    FireHareketService sv = servis();
    if (!silmeOnaylandi())
        return;
    // The change number goes along with the document number, and the form is emptied only after
    // this call succeeds.
    if (!uretim::calistir(this, mt, [&] { sv.sil(Edthareketno->text().trimmed().toLongLong(), DegisiklikNo); }, true))
        return;
    if (m_tur.silmeMesaji)
        Dialogs::showMessage(QStringLiteral("Silme İşlemi Başarıyla Tamamlandı!"));
    bosMod();
}

void TFrmIstasyonFireTaban::EdtFasoncuExit()
{
    const QString kod = EdtFasoncu->text().trimmed();
    if (!kod.isEmpty())
        EdtFasoncuUnvan->setText(Dm->GetFasoncuUnvanList(kod));
}

// True means there is nothing to object to: the plain form, rows filled by code, a mode other than
// add or change, or an empty account. Otherwise cariAlaniniDenetle decides.
bool TFrmIstasyonFireTaban::EdtCariExit()
{
    if (!m_tur.fiyatli || AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    return EdtCari->text().trimmed().isEmpty() || cariAlaniniDenetle();
}

// Kind and contractor are demanded first because both are passed to the selection dialog; each
// missing one gets a message and the focus.
void TFrmIstasyonFireTaban::BtnUrunEkleClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (CbCins->currentText().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Önce Cins seçiniz"));
        CbCins->setFocus();
        return;
    }
    if (EdtFasoncu->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Önce Fasoncu seçiniz"));
        EdtFasoncu->setFocus();
        return;
    }
    if (!istasyonSecimiAc({{QStringLiteral("gCins"), CbCins->currentText().trimmed()},
                           {QStringLiteral("gFasoncuKod"), EdtFasoncu->text().trimmed()},
                           {QStringLiteral("gIstasyonNo"), QLatin1String(m_tur.tip)},
                           {QStringLiteral("Tip"), QLatin1String(m_tur.tip)}}))
        return;
    // On the priced form the account follows from the contractor in FasonCari, through that
    // contractor's record. As the text is set by code, the exit check is called by hand.
    if (m_tur.fiyatli && !FasonCari.isEmpty()) {
        EdtCari->setText(Dm->DbBaglanti
                             .scalar(QStringLiteral("Select carino From sss_kr_paketci Where paketcikod=:k"),
                                     {{QStringLiteral("k"), FasonCari}})
                             .toString()
                             .trimmed());
        EdtCariExit();
    }
}

std::unique_ptr<UretimHareketServisi> TFrmIstasyonFireTaban::hareketServisi() const
{
    return std::make_unique<FireHareketService>(servis());
}

// Used for both printing and the template editor, so the two always work on the same template.
QString TFrmIstasyonFireTaban::foySablonu() const
{
    return m_tur.fiyatli ? QStringLiteral("FireFoyFiyatli") : QStringLiteral("FireFoy");
}

void TFrmIstasyonFireTaban::BtnYazdirClick()
{
    // Printing is limited to browse mode because fireFoyu reads the lines from the database by
    // number; unsaved edits in the grid would not appear on the slip.
    if (glbDurum != Gozat)
        return;
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    TFOnizleme o(this);
    o.Tip = m_tur.fiyatli ? QStringLiteral("FireFiyatli") : QStringLiteral("Fire");
    o.HareketNo = int(no);
    if (m_tur.fiyatli)
        o.CariUnvan = EdtCariUnvan->text().trimmed();
    IstasyonCiktiService(*Dm).fireFoyu(o.frxReport1, foySablonu(), no, EdtCari->text().trimmed(),
                                       EdtCariUnvan->text().trimmed());
    // Prepared only after fireFoyu has loaded the template and filled its data, and before the
    // preview is shown.
    o.frxReport1.prepare();
    TFOnizleme::gosterici()(o);
}

void TFrmIstasyonFireTaban::btn1Click()
{
    TFOnizleme::sablonuDuzenle(foySablonu(), this);
}

} // namespace talvo
