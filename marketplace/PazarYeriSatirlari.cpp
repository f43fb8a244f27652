/*
 * Keeps a marketplace line consistent while it is being typed. A change in the table reaches
 * alanDegisti, which picks the rule: a barcode or model fills the line from its stock card, sets
 * the quantity to 1 and lets the quantity rule work out the amounts. While a line is filled,
 * m_autoEdit is raised so that these writes start no further rules. That flag, m_kayitTayim and
 * the last line number belong to the caller and are held by reference. Posting a line stores its
 * prices under the model, and later lines of the same model start from them.
 */
#include "marketplace/PazarYeriSatirlari.h"

#include "core/AlanAdi.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "sales/Satis.h"
#include "sales/SatisFiyat.h"
#include "sales/SatisPara.h"
#include "sales/SatisSatirService.h"
#include "sales/SatirHesabi.h"
#include "shell/MenuServicePrefs.h"

#include <QScopedValueRollback>

namespace talvo {

namespace {

constexpr auto F = alanAdi;

} // namespace

// The table, flags and counter are references, so they must outlive this object.
PazarYeriSatirlari::PazarYeriSatirlari(TDm& dm, MemTable& mt, bool& autoEdit, bool& kayitTayim, int& sonSiraNo,
                                       std::function<QString()> paraBirimi)
    : m_dm(dm), m_mt(mt), m_autoEdit(autoEdit), m_kayitTayim(kayitTayim), m_sonSiraNo(sonSiraNo),
      m_paraBirimi(std::move(paraBirimi))
{
}

// Takes the same price source as the sales screen, so both price a card by the same settings.
FiyatKaynagi PazarYeriSatirlari::kaynak() const
{
    return TFrmSatis::fiyatKaynagi();
}

QVariant PazarYeriSatirlari::deger(int row, const char* alan) const
{
    return m_mt.value(row, F(alan));
}

void PazarYeriSatirlari::yaz(int row, const char* alan, const QVariant& v)
{
    m_mt.setValue(row, F(alan), v);
}

QVariantMap PazarYeriSatirlari::yeniSatir() const
{
    QVariantMap m{{F("ParaBirimi"), m_paraBirimi()}};
    if (!m_autoEdit)
        m.insert(F("SiraNo"), m_sonSiraNo + 1);
    for (const char* a : {"Miktar", "ListeFiyat", "Iskonto", "IskTutar", "BCode", "BirimFiyat", "Tutar", "KdvOran",
                          "KdvTutar", "TopTutar"})
        m.insert(F(a), 0.0);
    return m;
}

// A false answer means the line lacks a stock code or has one without a title. While m_autoEdit is
// set this check is skipped, so lines filled by code are accepted as they are.
bool PazarYeriSatirlari::satirOnayla(int row)
{
    const QString stok = deger(row, "StokKod").toString().trimmed();
    if (!m_autoEdit && (stok.isEmpty() || m_dm.GetStokKodUnvanList(stok).isEmpty())) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    m_sonSiraNo = qMax(m_sonSiraNo, deger(row, "SiraNo").toInt());
    // the model's latest posted line is what the next line of the model takes
    const QString model = deger(row, "ModelKod").toString().trimmed();
    // The old entry goes first, so the model's earlier price does not stay beside the new one.
    m_dm.DelUrunList(model);
    m_dm.AddUrunList(model, deger(row, "BirimFiyat").toDouble(), deger(row, "BCode").toDouble());
    return true;
}

void PazarYeriSatirlari::alanDegisti(int row, const QString& alan)
{
    if (m_autoEdit || row < 0 || row >= m_mt.rowCount())
        return;
    if (alan == QLatin1String("BarkodNo"))
        barkodGirildi(row);
    else if (alan == QLatin1String("ModelKod"))
        modelGirildi(row);
    else if (alan == QLatin1String("Miktar"))
        miktarKurali(row);
}

// Returns false only for a code without a stock card. An Error while filling still gives true,
// with the line partly filled.
bool PazarYeriSatirlari::barkodGirildi(int row)
{
    TTalvoBarcode b(&m_dm);
    b.barkodno = deger(row, "BarkodNo").toString().trimmed();
    b.ReadBarcode();
    if (b.stokkod.isEmpty()) {
        {
            // Clearing the cell is itself a change of BarkodNo; without the raised flag it would
            // start this rule again with an empty code.
            const QScopedValueRollback sessiz(m_autoEdit, true);
            yaz(row, "BarkodNo", QString());
        }
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        return false;
    }
    try {
        {
            // The flag goes back at the end of this block, even on an exception. The block has to
            // close before the quantity is written, because miktarKurali does nothing while the
            // flag is up.
            const QScopedValueRollback sessiz(m_autoEdit, true);
            yaz(row, "StokKod", b.stokkod);
            yaz(row, "Unvan", m_dm.GetStokKodUnvanList(b.stokkod));
            // Must run inside this block: adKurali works only while m_autoEdit is set. The unit
            // price, BCode and VAT rate it writes are replaced by the lines below.
            adKurali(row);
            yaz(row, "ModelKod", b.modelkod);
            yaz(row, "ParaBirimi", m_paraBirimi());
            // a model already on the document keeps its prices
            double bcode = m_dm.GetUrunListBCode(b.modelkod);
            yaz(row, "BirimFiyat", m_dm.GetUrunListBF(b.modelkod));
            // Zero stands for no remembered price. If the model was posted with a BCode of 80,
            // this line takes 80; otherwise the card's price is looked up.
            if (bcode == 0)
                bcode = StokKodFiyat(b.stokkod);
            yaz(row, "BCode", bcode);
            yaz(row, "KdvOran", StokKodKdv(b.stokkod));
        }
        yaz(row, "Miktar", 1.0);
        // The write above may already have run this rule through the screen's handler; the direct
        // call makes the amounts independent of that.
        miktarKurali(row);
    } catch (const Abort&) {
        throw;
    } catch (const Error&) {
        // the line keeps what was filled
    }
    return true;
}

// Fills the line from the model's first card, whose list holds barcode, stock code and title in
// that order. The user can then pick another card of the model.
void PazarYeriSatirlari::modelGirildi(int row)
{
    const QString model = deger(row, "ModelKod").toString().trimmed();
    try {
        const QStringList kart = SatisSatirService(m_dm).modelinIlkKarti(model);
        {
            const QScopedValueRollback sessiz(m_autoEdit, true);
            yaz(row, "BarkodNo", kart.at(0));
            yaz(row, "StokKod", kart.at(1));
            yaz(row, "Unvan", kart.at(2));
            if (!kart.at(1).isEmpty())
                adKurali(row);
            yaz(row, "ParaBirimi", m_paraBirimi());
            // Clears the list price adKurali may just have set, so here the price rests on
            // BirimFiyat and BCode; the barcode rule keeps it.
            yaz(row, "ListeFiyat", 0.0);
            double bcode = m_dm.GetUrunListBCode(model);
            yaz(row, "BirimFiyat", m_dm.GetUrunListBF(model));
            if (bcode == 0)
                bcode = StokKodFiyat(kart.at(1));
            yaz(row, "BCode", bcode);
            yaz(row, "KdvOran", StokKodKdv(kart.at(1)));
        }
        yaz(row, "Miktar", 1.0);
        miktarKurali(row);
    } catch (const Abort&) {
        throw;
    } catch (const Error&) {
        // the line keeps what was filled
    }
}

void PazarYeriSatirlari::adKurali(int row)
{
    // Runs only during a silent fill, not while m_kayitTayim is set, and only when the
    // PerakendeFiyat preference is 0.
    if (!m_autoEdit || m_kayitTayim || userPrefs().PerakendeFiyat != 0)
        return;
    const QString stok = deger(row, "StokKod").toString().trimmed();
    // the sales column of the user's suffix, whatever the document currency
    FiyatKaynagi k;
    k.satisFiyat = 0;
    k.liste = userPrefs().SatisFiyatListe;
    const double liste = SatisSatirService(m_dm).stokKodFiyat(stok, QStringLiteral("TL"), k);
    const double miktar = deger(row, "Miktar").toDouble();
    yaz(row, "ListeFiyat", liste);
    for (const char* a : {"Iskonto", "IskTutar", "BirimFiyat", "KdvTutar"})
        yaz(row, a, 0.0);
    yaz(row, "BCode", liste);
    // Quantity 2 at 49.90 gives 99.80 for both the amount and the total, as the VAT amount is set
    // to 0 here. A new row still has quantity 0, so both stay 0 until the quantity rule runs.
    const double tutar = satispara::yuvarla2(miktar * liste);
    yaz(row, "Tutar", tutar);
    yaz(row, "KdvOran", StokKodKdv(stok));
    yaz(row, "TopTutar", satispara::yuvarla2(tutar));
}

void PazarYeriSatirlari::miktarKurali(int row)
{
    if (m_autoEdit || row < 0 || row >= m_mt.rowCount())
        return;
    satiriHesapla(m_autoEdit, [&] {
        const auto v = [&](const char* a) { return deger(row, a).toDouble(); };
        // Filled by position: the values must follow the order of SatirFiyati's fields.
        SatirFiyati s{v("Miktar"), v("ListeFiyat"), v("Iskonto"),  v("IskTutar"), v("BCode"),
                      v("BirimFiyat"), v("Tutar"), v("KdvOran"), v("KdvTutar"), v("TopTutar")};
        const HesapSonucu r = limitleHesapla(s, m_dm.KullaniciIskonto);
        // Only these seven go back to the row. None of them is BarkodNo, ModelKod or Miktar, the
        // fields that start a rule.
        const std::pair<const char*, double> alanlar[] = {
            {"ListeFiyat", s.listeFiyat}, {"Iskonto", s.iskonto}, {"IskTutar", s.iskTutar}, {"BCode", s.bcode},
            {"Tutar", s.tutar},           {"KdvTutar", s.kdvTutar}, {"TopTutar", s.topTutar}};
        for (const auto& [a, d] : alanlar)
            yaz(row, a, d);
        return r;
    });
}

// An empty currency leaves the lines alone. Only the currency field changes; amounts are not
// converted.
void PazarYeriSatirlari::paraBiriminiYay(const QString& pb)
{
    if (pb.isEmpty())
        return;
    for (int r = 0; r < m_mt.rowCount(); ++r)
        yaz(r, "ParaBirimi", pb);
}

double PazarYeriSatirlari::StokKodFiyat(const QString& stokKod) const
{
    return SatisSatirService(m_dm).stokKodFiyat(stokKod, m_paraBirimi(), kaynak());
}

double PazarYeriSatirlari::StokKodKdv(const QString& stokKod) const
{
    return SatisSatirService(m_dm).stokKodKdv(stokKod, kaynak());
}

QString PazarYeriSatirlari::barkodAramaSql() const
{
    return QStringLiteral("Select Barkod,StokKod,Unvan from SSS_KR_STOKKART Where (%1)")
        .arg(SatisSatirService(m_dm).satilabilirKosul());
}

QString PazarYeriSatirlari::modelAramaSql() const
{
    // The parentheses keep the inserted condition whole, so an "or" inside it cannot bypass the
    // aktif test.
    return QStringLiteral("Select ModelKod,Unvan from SSS_KR_MODELKART Where aktif=1 and (%1)")
        .arg(SatisSatirService(m_dm).satilabilirKosul());
}

QString PazarYeriSatirlari::stokAramaSql(const QString& modelKod) const
{
    const QString model = modelKod.trimmed();
    // Both places are filled in one call, so a "%1" within the quoted model code is not taken for
    // a placeholder. An empty model adds no condition.
    return QStringLiteral("Select StokKod,Unvan,Barkod from SSS_KR_STOKKART Where aktif=1 and (%1)%2")
        .arg(SatisSatirService(m_dm).satilabilirKosul(),
             model.isEmpty() ? QString() : QStringLiteral(" and ModelKod=") + sqlQuote(model));
}

} // namespace talvo
