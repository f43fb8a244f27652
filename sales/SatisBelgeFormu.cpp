/*
 * Holds the behaviour that sales document forms share: opening, browsing, switching to edit or
 * delete, checking header fields and pricing lines. A derived form builds the widgets, has them
 * wired by ortakDugmeleriBagla and supplies its own loading and line handlers. A cell the user
 * changes goes through alanDegisti to the matching validator and then to satirDegisti. Code that
 * fills fields itself turns AutoEdit on, which silences those handlers, and the scoped rollbacks
 * restore its former value. Card data is cached in m_kartlar and forgotten when the lines are
 * emptied or editing starts.
 */
#include "sales/SatisBelgeFormu.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "sales/SatisBaslikOrtak.h"
#include "sales/SatisBelgesi.h"
#include "sales/SatisPara.h"
#include "sales/SatisSatirService.h"
#include "sales/TusOlaylari.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/BaseForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

SatisBelgeFormu::SatisBelgeFormu(QWidget* parent, const Kimlik& kimlik)
    : TFBaseHareket(parent), KayitForm(kimlik.kayitForm), m_bolum(kimlik.bolum), m_mt(std::make_unique<MemTable>()),
      m_istekBasligi(kimlik.istekBasligi)
{
    setObjectName(kimlik.ad);
    setWindowTitle(kimlik.baslik);
    Tag = kimlik.kayitForm;
    // m_mt owns the table; mtSatis is a plain pointer to it for use in the handlers and must not
    // be deleted.
    mtSatis = m_mt.get();
}

QStringList SatisBelgeFormu::paraBirimiListesi()
{
    return {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
}

// Defined here, where MemTable is a complete type, as the unique_ptr needs in order to delete it.
SatisBelgeFormu::~SatisBelgeFormu() = default;

qint64 SatisBelgeFormu::hareketNo() const
{
    // An empty or non-numeric field gives 0, so 0 has to be read as "no document".
    return Edthareketno->text().trimmed().toLongLong();
}

QString SatisBelgeFormu::cariNo() const
{
    return EdtcariNo->text().trimmed();
}

QString SatisBelgeFormu::paraBirimi() const
{
    return chb_ParaBirimi->currentText();
}

QString SatisBelgeFormu::formsIni() const
{
    return formsIniPath();
}

bool SatisBelgeFormu::ekleVeyaDegistir() const
{
    return TFBaseHareket::glbDurum == Ekle || TFBaseHareket::glbDurum == Degistir;
}

void SatisBelgeFormu::kurlariYaz(const IslemKurlari& k)
{
    islemKurlariniYaz(k.usd, k.eur, k.gbp);
}

void SatisBelgeFormu::kur()
{
    islemKurlariniYaz(Dm->KurSatisUsd, Dm->KurSatisEur, Dm->KurSatisGbp);
}

void SatisBelgeFormu::tekDepo()
{
    Dm->setKartVisibleAndValue(EdtDepoNo, QStringLiteral("DEPO"), cxLabel3, cxLabel3);
}

void SatisBelgeFormu::satirlariBosalt()
{
    satirlariSessizBosalt(dbgTVSatis, mtSatis, AutoEdit);
    // The cached cards go with the lines, so the next document reads titles and prices afresh.
    m_kartlar.unut();
}

void SatisBelgeFormu::onAyarlariUygula()
{
    // Three ways to open: a given document is loaded, a given account starts a new document, and
    // otherwise only the rates are filled in. The last also applies when ekleBaslat declines to
    // start a new document.
    if (!DefaultHareketNo.isEmpty()) {
        const qint64 no = fmt::strToInt64(DefaultHareketNo.trimmed());
        {
            // The form is put into a fresh state silently. The inner block ends before yukle, so
            // AutoEdit has its former value again when the document is loaded.
            const QScopedValueRollback sessiz(AutoEdit, true);
            BtnEkleClick();
            kur();
        }
        yukle(no, YonetimGoster);
    } else if (!DefaultCariNo.isEmpty() && ekleBaslat()) {
        EdtcariNo->setText(DefaultCariNo);
        // Setting the text raises no editingFinished, so the check that fills in the title and
        // default currency is started by hand.
        EdtcariNoExit();
    } else {
        kur();
    }
}

void SatisBelgeFormu::izgaraVeFoyuSakla()
{
    guarded([this] { Dm->SaveGrid(QString(), m_bolum, dbgTVSatis); });
    try {
        IniFile(formsIni()).writeInteger(m_bolum, QStringLiteral("Foy"), CbFoyKalemleri->currentIndex());
    } catch (const Error&) {
        // the slip layout is a convenience; closing goes on without it
    }
}

void SatisBelgeFormu::BtnVazgecClick()
{
    // changes live only in the form: nothing stored to take back
    bosMod();
}

void SatisBelgeFormu::FaturaKayitliMi()
{
    // Reads the link anew instead of trusting the value from loading, since an invoice can be made
    // elsewhere while the form is open.
    Link_FaturaSistemNo = faturaKaydi(hareketNo());
}

QString SatisBelgeFormu::IrsaliyeKayitliMi()
{
    return irsaliyeKaydi(hareketNo());
}

void SatisBelgeFormu::yetkiyleCalistir(bool degistir)
{
    TFBaseHareket::yetkiyleCalistir(degistir, m_istekBasligi, Edthareketno->text());
}

void SatisBelgeFormu::yuklemeSonu(qint64 no, bool yonetim)
{
    // A document opened for management is shown with editing and deletion closed. The flag serves
    // one load only: it is reset here so that the next document gets its normal buttons.
    if (yonetim) {
        BtnDegistir->setEnabled(false);
        BtnSil->setEnabled(false);
        YonetimGoster = false;
    } else if (!BtnDegistir->isEnabled() || !BtnSil->isEnabled()) {
        // An approved request matters only when at least one of the two buttons is closed to the
        // user; with both open, nothing is asked.
        istekOnayi(Dm->IstekKontrol(Dm->glbKullaniciAdi, m_istekBasligi, QString::number(no)));
    }
}

// `engel` returns the reason of the derived form against editing, or an empty text for none. Each
// refusal shows its message and returns before modGec, so the form stays in browse mode.
bool SatisBelgeFormu::degistirmeyeGec(const std::function<QString()>& engel)
{
    if (TFBaseHareket::glbDurum != Gozat)
        return false;
    FaturaKayitliMi();
    if (Link_FaturaSistemNo > 0) {
        Dialogs::showMessage(kSatisFaturaliDegisme);
        return false;
    }
    if (const QString e = engel(); !e.isEmpty()) {
        Dialogs::showMessage(e);
        return false;
    }
    if (SatisService::entegreGecti(QDate::fromString(DTarih->text(), kSatisTarihBicimi), Dm->FlgEntegreGun,
                                   TDm::GetSqlDate())) {
        Dialogs::showMessage(kSatisEntegre);
        return false;
    }
    // Prices and titles used while editing should come from the cards as they are now, not from
    // what was cached during viewing.
    m_kartlar.unut();
    modGec(QStringLiteral("Degistir"));
    chb_ParaBirimi->setEnabled(true);
    return true;
}

// The refusals come first and the confirmation last, so the user is not asked to confirm a
// deletion that would then be turned down.
bool SatisBelgeFormu::silmeyeHazir(const std::function<QString()>& engel)
{
    if (!silinebilir())
        return false;
    FaturaKayitliMi();
    if (Link_FaturaSistemNo > 0) {
        Dialogs::showMessage(kSatisFaturaliSilme);
        return false;
    }
    if (const QString e = engel(); !e.isEmpty()) {
        Dialogs::showMessage(e);
        return false;
    }
    return silmeOnaylandi();
}

// Call once, after the widgets exist: the pointers are used directly, and a second call would
// attach most of these handlers twice.
void SatisBelgeFormu::ortakDugmeleriBagla()
{
    // Değiştir and Sil also open for an approved request of the user (checked at the click)
    QObject::disconnect(BtnDegistir, &QToolButton::clicked, nullptr, nullptr);
    // Passing no receiver and no slot removes every existing connection of the signal. Without
    // that, a click would also run the earlier handler and bypass the request check.
    QObject::disconnect(BtnSil, &QToolButton::clicked, nullptr, nullptr);
    connectGuarded(BtnDegistir, &QToolButton::clicked, this, [this] { yetkiyleCalistir(true); });
    connectGuarded(BtnSil, &QToolButton::clicked, this, [this] { yetkiyleCalistir(false); });
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(EdtDepoNo, &QLineEdit::editingFinished, this, [this] { EdtDepoNoExit(); });
    connectGuarded(DTarih, &QLineEdit::editingFinished, this, [this] { DTarihExit(); });
    aramaDugmesiEkle(EdtDepoNo, "EdtDepoNoButton", [this] { EdtDepoNoPropertiesButtonClick(); });
    aramaDugmesiEkle(EdtMt, "EdtMtButton", [this] { EdtMtPropertiesButtonClick(); });
    connectGuarded(EdtcariNo, &QLineEdit::editingFinished, this, [this] { EdtcariNoExit(); });
    // QLineEdit has no signal for a double click, so an event filter catches it.
    EdtcariNo->installEventFilter(new CiftTiklamaFiltresi(this, [this] { EdtcariNoDblClick(); }));
    aramaDugmesiEkle(EdtcariNo, "EdtcariNoButton", [this] { EdtcariNoPropertiesButtonClick(); });
    // activated is raised by a user's choice only. Code that sets the index must call
    // chb_ParaBirimiPropertiesCloseUp itself if the lines are to follow.
    connectGuarded(chb_ParaBirimi, &QComboBox::activated, this, [this] { chb_ParaBirimiPropertiesCloseUp(); });
}

void SatisBelgeFormu::BtnUrunEkleClick()
{
    if (!ekleVeyaDegistir())
        return;
    // 0 or less opens the stock cards and 1 the warehouse stock; any higher value opens nothing.
    const int secim = userPrefs().SVUrunEkle;
    if (secim <= 0)
        StokKartndan1Click();
    else if (secim == 1)
        DepoMevcudundan1Click();
}

bool SatisBelgeFormu::cariSecili()
{
    if (!cariNo().isEmpty())
        return true;
    Dialogs::showMessage(QStringLiteral("CariNo Seçiniz!"));
    EdtcariNo->setFocus();
    return false;
}

void SatisBelgeFormu::stokSecimiAc(const char* sinif, const QString& hareketTuru)
{
    mtSatis->sort(QStringLiteral("SiraNo"));
    const QString depo = EdtDepoNo->text().trimmed();
    stokSecimDialoguAc(this, QLatin1String(sinif),
                       {{QStringLiteral("iade"), QStringLiteral("0")},
                        {QStringLiteral("pDepokod"), depo},
                        {QStringLiteral("gDepoKod"), depo},
                        {QStringLiteral("gHT"), hareketTuru}});
}

void SatisBelgeFormu::secilenleriFiyatla(bool depodan)
{
    // Pricing straight after a selection is a user preference, and without lines there is nothing
    // to price.
    if (userPrefs().SatisFiyat != 1 || mtSatis->rowCount() == 0)
        return;
    // Without a currency, lines picked from the warehouse stock fall back to the first entry of
    // the list, while others are left unpriced.
    if (paraBirimi().isEmpty()) {
        if (!depodan)
            return;
        chb_ParaBirimi->setCurrentIndex(0);
    }
    BtnFiyatListesiClick();
}

QStringList SatisBelgeFormu::modelinIlkKartiniYaz(int row, const QString& model)
{
    // Read by position: 0 is the barcode, 1 the stock code, 2 the title. The list must have at
    // least these three entries, because at() does not tolerate a missing one.
    const QStringList kart = SatisSatirService(*Dm).modelinIlkKarti(model);
    mtSatis->setValue(row, QStringLiteral("BarkodNo"), kart.at(0));
    mtSatis->setValue(row, QStringLiteral("OncekiBarkod"), kart.at(0));
    mtSatis->setValue(row, QStringLiteral("StokKod"), kart.at(1));
    mtSatis->setValue(row, QStringLiteral("Unvan"), kart.at(2));
    return kart;
}

void SatisBelgeFormu::barkodKartiniYaz(int row, const QString& stokKod, const QString& modelKod)
{
    // The row's StokKod must already be stored when this is called: the validation on the next
    // line reads it from the row to find price and tax rate, and it prices only while AutoEdit is
    // on.
    mtSatis->setValue(row, QStringLiteral("Unvan"), m_kartlar.kart(*Dm, stokKod).unvan);
    mtSatisUnvanValidate(row);
    mtSatis->setValue(row, QStringLiteral("ModelKod"), modelKod);
    // The order and lot fields are reset so that a row whose card is replaced keeps nothing from
    // the previous one.
    mtSatis->setValue(row, QStringLiteral("SiparisNo"), 0);
    mtSatis->setValue(row, QStringLiteral("ParaBirimi"), paraBirimi());
    mtSatis->setValue(row, QStringLiteral("PartiNo"), QString());
}

void SatisBelgeFormu::kayitReddiGoster(const SatisRet& red, SatisOdakAlanlari ek)
{
    // `ek` brings the fields only the derived form has. It is passed by value, so adding the
    // common ones does not alter the caller's list.
    ek << std::pair{SatisOdak::DepoNo, EdtDepoNo} << std::pair{SatisOdak::CariNo, EdtcariNo}
       << std::pair{SatisOdak::ParaBirimi, chb_ParaBirimi} << std::pair{SatisOdak::Tarih, DTarih}
       << std::pair{SatisOdak::Mt, EdtMt};
    satisReddiGoster(red, *dbgTVSatis, ek);
}

// The quantity column is returned so that the caller can go on configuring it.
GridColumn* SatisBelgeFormu::kodVeMiktarKolonlari(const QStringList& pbler)
{
    const auto kolon = [this](const char* ad, const char* alan, const QString& baslik, int en) {
        return dbgTVSatis->addColumn(QLatin1String(ad), QLatin1String(alan), baslik, en);
    };
    kolon("dbgTVSatisBarkodNo", "BarkodNo", QStringLiteral("BarkodNo"), 110)
        ->setLookup([this](const QString& t) { dbgTVSatisBarkodNoPropertiesButtonClick(t); });
    kolon("dbgTVSatisStokKod", "StokKod", QStringLiteral("StokKod"), 110)
        ->setLookup([this](const QString& t) { dbgTVSatisStokKodPropertiesButtonClick(t); });
    kolon("dbgTVSatisUnvan", "Unvan", QStringLiteral("Unvan"), 180)->setReadOnly(true);
    GridColumn* miktar = kolon("dbgTVSatisMiktar", "Miktar", QStringLiteral("Miktar"), 60);
    kolon("dbgTVSatisParaBirimi", "ParaBirimi", QStringLiteral("PB"), 45)->setPickList(pbler);
    return miktar;
}

void SatisBelgeFormu::aramaDugmesiEkle(QLineEdit* alan, const char* ad, const std::function<void()>& tikla)
{
    QAction* a = addLookupButton(alan);
    a->setText(QStringLiteral("..."));
    a->setObjectName(QLatin1String(ad));
    connectGuarded(a, &QAction::triggered, this, tikla);
}

SatirFiyati SatisBelgeFormu::satirFiyati(int row) const
{
    const auto v = [&](const char* a) { return mtSatis->value(row, QLatin1String(a)).toDouble(); };
    // Filled by position, so the sequence must match the members of SatirFiyati. A null cell is
    // read as 0.
    return {v("Miktar"), v("ListeFiyat"), v("Iskonto"), v("IskTutar"), v("BCode"), v("BirimFiyat"),
            v("Tutar"),  v("KdvOran"),    v("KdvTutar"), v("TopTutar")};
}

void SatisBelgeFormu::satirFiyatiYaz(int row, const SatirFiyati& s)
{
    // Without the silence, each value written could come back through alanDegisti and start
    // another calculation in the middle of this one.
    const QScopedValueRollback sessiz(AutoEdit, true);
    const std::pair<const char*, double> alanlar[] = {
        {"Miktar", s.miktar}, {"ListeFiyat", s.listeFiyat}, {"Iskonto", s.iskonto}, {"IskTutar", s.iskTutar},
        {"BCode", s.bcode},   {"BirimFiyat", s.birimFiyat}, {"Tutar", s.tutar},     {"KdvOran", s.kdvOran},
        {"KdvTutar", s.kdvTutar}, {"TopTutar", s.topTutar}};
    for (const auto& [a, d] : alanlar) {
        const QVariant eski = mtSatis->value(row, QLatin1String(a));
        // Unchanged cells are not written again. The null test is separate because a null reads as
        // 0: a new 0 would look equal to it and the cell would stay empty.
        if (eski.isNull() || eski.toDouble() != d)
            mtSatis->setValue(row, QLatin1String(a), d);
    }
}

void SatisBelgeFormu::mtSatisUnvanValidate(int row)
{
    // The reverse of the other handlers: this one works only while code is filling the row, so a
    // price the user typed is not replaced by the card's.
    if (!AutoEdit || KayitTayim || userPrefs().PerakendeFiyat != 0)
        return;
    const QString stok = mtSatis->value(row, QStringLiteral("StokKod")).toString().trimmed();
    SatirFiyati s = satirFiyati(row);
    // Starts the line from the card price with no discount. With a quantity of 3 and a price of
    // 12.50, ListeFiyat and BCode become 12.50, Tutar and TopTutar 37.50, and BirimFiyat 0. The
    // tax rate is recorded, but the tax amount stays 0, so the total equals Tutar.
    s.listeFiyat = m_kartlar.kart(*Dm, stok).fiyat;
    s.iskonto = s.iskTutar = s.birimFiyat = 0;
    s.bcode = s.listeFiyat;
    s.tutar = satispara::yuvarla2(s.miktar * s.bcode);
    s.kdvOran = kartKdvOrani(stok);
    s.kdvTutar = 0;
    s.topTutar = satispara::yuvarla2(s.tutar);
    satirFiyatiYaz(row, s);
}

void SatisBelgeFormu::alanDegisti(int row, int field)
{
    if (AutoEdit)
        return;
    // Fields that do not affect code or price, such as ParaBirimi, leave through the last branch
    // without reaching satirDegisti.
    const QString ad = mtSatis->field(field).name;
    if (ad == QLatin1String("BarkodNo"))
        mtSatisBarkodNoValidate(row);
    else if (ad == QLatin1String("ModelKod"))
        mtSatisModelKodValidate(row);
    else if (ad == QLatin1String("Miktar") || ad == QLatin1String("ListeFiyat") || ad == QLatin1String("BCode") ||
             ad == QLatin1String("BirimFiyat") || ad == QLatin1String("KdvOran"))
        mtSatisMiktarValidate(row);
    else
        return;
    satirDegisti();
}

void SatisBelgeFormu::Gezin(int yon)
{
    // The document numbers are fetched again at each step, so browsing takes in documents added or
    // removed meanwhile. Before a document is read, the form is put silently into its new state.
    belgeGezin(yon, belgeNumaralari(), Edthareketno->text(), [this] { bosMod(); }, [this](qint64 no) {
        sessizEkle(AutoEdit);
        KayitOku(no);
    });
}

// ---- header ---------------------------------------------------------------------------------

bool SatisBelgeFormu::ara(QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
                          const QString& anahtar, bool filtreli)
{
    return baslikAra(this, alan, sql, sonuc, genislik, anahtar, filtreli);
}

bool SatisBelgeFormu::EdtDepoNoExit()
{
    // An empty warehouse is let through while the user is still filling in the form.
    if (AutoEdit || !ekleVeyaDegistir() || EdtDepoNo->text().trimmed().isEmpty())
        return true;
    // a warehouse outside the user's rights is as unknown
    return depoDenetle(EdtDepoNo);
}

void SatisBelgeFormu::EdtDepoNoPropertiesButtonClick()
{
    if (ekleVeyaDegistir())
        ara(EdtDepoNo, SatisService(*Dm).depoSql(), QStringLiteral("DepoKod"), QStringLiteral("60,120"));
}

void SatisBelgeFormu::EdtMtPropertiesButtonClick()
{
    if (ekleVeyaDegistir())
        ara(EdtMt, SatisService::temsilciSql(), QStringLiteral("unvan"), QStringLiteral("120"));
}

void SatisBelgeFormu::DTarihExit()
{
    // ".." is what an unfilled date leaves in the field. It and a blank are passed over, because
    // the conversion below would raise an error for them.
    if (AutoEdit || !ekleVeyaDegistir() || DTarih->text() == QLatin1String("..") || DTarih->text().trimmed().isEmpty())
        return;
    // not a date: the conversion error, the rates stay
    const QDate tarih = fmt::strToDate(DTarih->text());
    // each rate on its own: a declined one stays 0, the others are still taken
    kurlariYaz(SatisService::gunKurlari(*Dm, tarih));
    // Runs after the new rates are in the fields, so that whatever depends on them sees the new
    // values.
    kurlarDegisti();
}

// ---- line cells -------------------------------------------------------------------------------

void SatisBelgeFormu::hucreAra(SatirHucresi hucre, const QString& filtre)
{
    if (!ekleVeyaDegistir())
        return;
    const int row = satirHucresiAra(this, *dbgTVSatis, *mtSatis, hucre, filtre);
    // A negative row means nothing was chosen. Otherwise the returned row is used, not the grid's
    // current one.
    if (row >= 0)
        hucreSecildi(row);
}

void SatisBelgeFormu::dbgTVSatisBarkodNoPropertiesButtonClick(const QString& filtre)
{
    hucreAra(SatirHucresi::BarkodNo, filtre);
}

void SatisBelgeFormu::dbgTVSatisStokKodPropertiesButtonClick(const QString& filtre)
{
    hucreAra(SatirHucresi::StokKod, filtre);
}

void SatisBelgeFormu::dbgTVSatisModelKodPropertiesButtonClick(const QString& filtre)
{
    hucreAra(SatirHucresi::ModelKod, filtre);
}

void SatisBelgeFormu::seciliUrunResmi()
{
    const int row = dbgTVSatis->currentRow();
    // Without a selected line the picture window still opens, with an empty model code.
    urunResmiAc(this, row >= 0 ? mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed() : QString());
}

// ---- lines other screens write ---------------------------------------------------------------

void SatisBelgeFormu::alanYaz(const QString& alan, const QVariant& deger)
{
    const int row = dbgTVSatis->currentRow();
    // The value goes to the grid's current line. With no line selected, or a field this table does
    // not have, the call does nothing, so other screens may offer fields that a given document
    // lacks.
    if (row < 0 || mtSatis->fieldIndex(alan) < 0)
        return;
    mtSatis->setValue(row, alan, deger);
    // The derived form learns which field was written and can bring the rest of the line into
    // agreement.
    alanYazildi(row, alan);
}

} // namespace talvo
