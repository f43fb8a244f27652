/*
 * Turns barcode reads and cell edits into lines of the sales screen's in-memory table. A read
 * passes through oku, which picks a reader by the kind of barcode; the reader finds the card,
 * settles the quantity and ends in satirOlustur or, in model mode, in modelDali. AutoEdit is the
 * shared guard: while it is true, satirDegisti and alanDegisti return at once, so the code's own
 * cell writes start no second calculation. SonSiraNo carries the last line number given. A typed
 * row instead goes through satirBaslat, alanYaz and satirKaydet in that order, tied together by
 * m_bekleyen.
 */
#include "store_terminal/SatisSatirGirisi.h"

#include "core/AlanAdi.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "store_terminal/BarkodOkuyucu.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisFiyatlama.h"
#include "store_terminal/StokFiyat.h"

#include <QScopedValueRollback>
#include <utility>

namespace kaspo {

namespace {

const QString kSeri = QStringLiteral("Seri");

constexpr auto S = talvo::alanAdi;

} // namespace

// Cells are reached by these names throughout the class, so a field renamed here has to be renamed
// in every setValue, fieldIndex and alanDegisti comparison too.
void satisSatirAlanlari(talvo::MemTable& mt)
{
    const QMetaType tam(QMetaType::Int), ondalik(QMetaType::Double);
    mt.addField(S("SiraNo"), tam);
    for (const char* alan : {"BarkodNo", "StokKod", "Unvan", "ModelKod"})
        mt.addField(S(alan));
    mt.addField(S("Miktar"), ondalik, QStringLiteral("###,##0"));
    for (const char* alan : {"ListeFiyat", "Iskonto", "IskTutar", "BCode", "BirimFiyat", "Tutar", "KdvOran", "KdvTutar",
                             "TopTutar"})
        mt.addField(S(alan), ondalik, QStringLiteral("###,##0.00"));
    mt.addField(S("ParaBirimi"));
    mt.addField(S("DepoKod"));
    for (const char* alan : {"SiparisNo", "SipSNo", "TekHNo", "TekSNo"})
        mt.addField(S(alan), tam);
}

SatisSatirGirisi::SatisSatirGirisi(TDm& dm, talvo::MemTable& mtSatis, SatisEkrani ekran)
    : m_dm(dm), m_mt(mtSatis), m_ekran(ekran)
{
}

void SatisSatirGirisi::YeniUrun(const QString& barkod)
{
    const QString kod = barkod.trimmed();
    if (AutoEdit || kod.isEmpty())
        return;
    try {
        oku(kod, [this](const QString& k) { BarkodOkuma(k); });
    } catch (const talvo::Abort&) {
        // An Abort goes on to the caller without a message box; other errors of the read end here
        // as a dialog.
        throw;
    } catch (const talvo::Error& e) {
        AutoEdit = false;
        talvo::Dialogs::showError(QString(), e);
    }
}

// An empty result means the question was cancelled, and callers then drop the read; an entered 0
// is a real answer and is passed on.
std::optional<double> SatisSatirGirisi::seriSor(const QString& varsayilan)
{
    const std::optional<QString> cevap = talvo::Dialogs::inputQuery(kSeri, QStringLiteral("Adet"), varsayilan);
    if (!cevap)
        return std::nullopt;
    return talvo::fmt::strToFloat(*cevap);
}

void SatisSatirGirisi::BarkodOkuma(const QString& pBarkod)
{
    std::optional<BarkodKarti> kart;
    if (cbDigerBarkod) {
        // only the alternative barcode, and only when exactly one card carries it
        talvo::SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("Select stokkod, modelkod From sss_kr_stokkart Where alternatifbarkod = :b"));
        q.bind(QStringLiteral("b"), pBarkod).exec();
        int n = 0;
        while (q.next()) {
            if (++n == 1)
                kart = BarkodKarti{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), pBarkod};
        }
        // With two or more matches kart already holds the first card, so it has to be dropped; the
        // read then ends without a line or a message.
        if (n != 1)
            kart.reset();
    } else {
        kart = kartBarkodu(m_dm, pBarkod);
    }
    if (!kart)
        return;
    // The card's series quantity is multiplied by the answer, if one is asked for: a series of 12
    // and an answer of 3 give 36.
    double miktar = seriAdedi(kart->stokKod);
    if (ChbSeriAdet) {
        const std::optional<double> seri = seriSor(talvo::fmt::floatToStr(m_dm.SeriAdet));
        if (!seri)
            return;
        miktar *= *seri;
    }
    // Where the depot is asked for line by line (screen S with DepoMevcutBilgisi 1), the model
    // branch is skipped and satirOlustur does the asking.
    if (ChbModel && !(m_ekran == SatisEkrani::S && m_dm.DepoMevcutBilgisi == 1)) {
        modelDali(kart->modelKod);
        return;
    }
    satirOlustur(pBarkod, kart->stokKod, kart->modelKod, miktar, Siparis::Bagla);
}

// A stored series quantity that does not read as a number counts as 1, so a later multiplication
// leaves the entered number as it is.
double SatisSatirGirisi::seriAdedi(const QString& stokKod)
{
    try {
        return talvo::fmt::readStoredNumber(m_dm.GetStokKodSeriAdetList(stokKod));
    } catch (const talvo::ConvertError&) {
        return 1;
    }
}

void SatisSatirGirisi::SeriBarkodOkuma(const QString& pBarkod)
{
    const std::optional<SeriBarkodu> seri = seriBarkodu(m_dm, pBarkod);
    if (!seri)
        return;
    double miktar = seri->adet;
    if (ChbSeriAdet) {
        const std::optional<double> carpan = seriSor(talvo::fmt::floatToStr(m_dm.SeriAdet));
        if (!carpan)
            return;
        miktar *= *carpan;
    }
    if (ChbModel && !(m_ekran == SatisEkrani::S && m_dm.DepoMevcutBilgisi == 1)) {
        modelDali(seri->kart.modelKod);
        return;
    }
    // The line gets the card's own barcode, not the series barcode that was read, and only the
    // order's number without a search for the order line.
    satirOlustur(seri->kart.barkod, seri->kart.stokKod, seri->kart.modelKod, miktar, Siparis::YalnizNo);
}

void SatisSatirGirisi::AsortiBarkodOkuma(const QString& pBarkod)
{
    std::optional<double> carpan;
    for (const AsortiBedeni& b : asortiBedenleri(m_dm, pBarkod)) {
        double miktar = b.adet.value_or(0);
        if (b.adet && ChbSeriAdet) {
            // asked once per read, the first time a size has a template row
            if (!carpan) {
                carpan = seriSor(QStringLiteral("1"));
                // Sizes before this point had no quantity and were skipped, so cancelling here
                // leaves the table without any line from this read.
                if (!carpan)
                    return;
            }
            miktar *= *carpan;
        }
        // A size without a template quantity counts as 0 and gives no line: sizes with 2, none and
        // 1 and a multiplier of 3 give lines of 6 and 3.
        if (miktar <= 0)
            continue;
        if (ChbModel && !(m_ekran == SatisEkrani::S && m_dm.DepoMevcutBilgisi == 1)) {
            modelDali(b.kart.modelKod);
            continue;
        }
        // A declined depot stops the remaining sizes; lines already added stay.
        if (!satirOlustur(b.kart.barkod, b.kart.stokKod, b.kart.modelKod, miktar, Siparis::YalnizNo))
            return;
    }
}

// Blank text, text that is no whole number and a number beyond int all give 0, which satirOlustur
// takes as no order.
int SatisSatirGirisi::siparisNo() const
{
    bool ok = false;
    const int n = SipNo.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Appends one priced line. False comes back only when no depot was chosen, and that is settled
// before the row is appended, so the table is then unchanged.
bool SatisSatirGirisi::satirOlustur(const QString& barkodNo, const QString& stokKod, const QString& modelKod,
                                    double miktar, Siparis siparis)
{
    QString depo = DepoKod;
    if (m_ekran == SatisEkrani::S && m_dm.DepoMevcutBilgisi == 1) {
        // A depoSor that is not set counts the same as a declined question.
        const std::optional<QString> secilen = depoSor ? depoSor(stokKod) : std::nullopt;
        if (!secilen) {
            talvo::Dialogs::showMessage(QStringLiteral("Barkod İptal Edildi!"));
            return false;
        }
        depo = *secilen;
    }
    // Set before the first cell write, so that change notices reaching alanDegisti are ignored
    // while the line is half filled; the old value returns on every way out, exceptions included.
    const QScopedValueRollback sessiz(AutoEdit, true);
    const int r = m_mt.appendRow(QVariantList{});
    m_mt.setValue(r, S("SiraNo"), ++SonSiraNo);
    m_mt.setValue(r, S("BarkodNo"), barkodNo);
    m_mt.setValue(r, S("StokKod"), stokKod);
    m_mt.setValue(r, S("Unvan"), m_dm.GetStokKodUnvanList(stokKod));
    m_mt.setValue(r, S("ModelKod"), modelKod);
    m_mt.setValue(r, S("ParaBirimi"), ParaBirimi);
    m_mt.setValue(r, S("DepoKod"), depo);
    SatirTutari s;
    s.Miktar = miktar;
    if (m_ekran == SatisEkrani::Iade) {
        // a return's line is priced by hand or from a list; its VAT rate is the default one
        s.KdvOran = m_dm.DefaultKdvOran;
    } else {
        s.KdvOran = StokKodKdv(m_dm, stokKod);
        s.BCode = StokKodFiyat(m_dm, stokKod, ParaBirimi);
    }
    // the invoiced part starts at none, unless the slip's prices carry their VAT whole
    satirHesapla(s, TamKdv, true);
    satirYaz(m_mt, r, s);

    // All four stay 0 on screens other than Satis, which means a line without an order.
    int sipNo = 0, sipSNo = 0, tekHNo = 0, tekSNo = 0;
    if (m_ekran == SatisEkrani::Satis) {
        sipNo = siparisNo();
        if (siparis == Siparis::Bagla && sipNo != 0) {
            talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
                "Select sirano, tekhno, teksno From sss_hr_detsatissiparis Where hareketno = :h And sipdurum = 2 "
                "And stokkod = :s Order By stokkod, sirano"));
            q.bind(QStringLiteral("h"), sipNo).bind(QStringLiteral("s"), stokKod).exec();
            if (q.next()) {
                sipSNo = q.value(0).toInt();
                tekHNo = q.value(1).toInt();
                tekSNo = q.value(2).toInt();
            } else {
                // This only warns: the line stays in the table with the order's number and an
                // order line of 0.
                talvo::Dialogs::showMessage(QStringLiteral("Sipariş ile Uyumsuz Stok!"));
            }
        }
    }
    m_mt.setValue(r, S("SiparisNo"), sipNo);
    m_mt.setValue(r, S("SipSNo"), sipSNo);
    m_mt.setValue(r, S("TekHNo"), tekHNo);
    m_mt.setValue(r, S("TekSNo"), tekSNo);
    return true;
}

void SatisSatirGirisi::modelDali(const QString& modelKod)
{
    if (DepoKod.trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Depo Seçmeden İşleme Devam Edemezsiniz"));
        return;
    }
    if (CariNo.trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Cari Seçmeden İşleme Devam Edemezsiniz"));
        return;
    }
    if (modelAc)
        modelAc(modelKod);
    // Numbering runs as soon as modelAc returns, so its rows must be in the table by then.
    numarala();
}

// Lines a dialog appended without a number get the next ones.
void SatisSatirGirisi::numarala()
{
    // Numbers already present are kept and push the counter up: with SonSiraNo at 5, rows 4, 0, 9,
    // 0 become 4, 6, 9, 10.
    const int alan = m_mt.fieldIndex(S("SiraNo"));
    for (int r = 0; r < m_mt.rowCount(); ++r)
        if (m_mt.value(r, alan).toInt() <= 0)
            m_mt.setValue(r, alan, ++SonSiraNo);
        else
            SonSiraNo = qMax(SonSiraNo, m_mt.value(r, alan).toInt());
}

// Recalculates one row by reading it whole, computing and writing it back under the guard. The
// fiyat flag matters only on the Satis screen; the others use the list-price calculation, which
// does not take it.
void SatisSatirGirisi::satirDegisti(int row, bool fiyat)
{
    if (AutoEdit || row < 0 || row >= m_mt.rowCount())
        return;
    const QScopedValueRollback sessiz(AutoEdit, true);
    SatirTutari s = satirOku(m_mt, row);
    if (m_ekran != SatisEkrani::Satis)
        satirHesaplaListeli(s, TamKdv);
    else
        satirHesapla(s, TamKdv, fiyat);
    satirYaz(m_mt, row, s);
}

void SatisSatirGirisi::alanDegisti(int row, const QString& alan)
{
    if (AutoEdit || row < 0 || row >= m_mt.rowCount())
        return;
    const bool liste = alan == QLatin1String("ListeFiyat");
    // A return's list price has its own calculation and leaves here, so satirDegisti does not run
    // over its result.
    if (m_ekran == SatisEkrani::Iade && liste) {
        const QScopedValueRollback sessiz(AutoEdit, true);
        SatirTutari s = satirOku(m_mt, row);
        listeFiyatiDegisti(s);
        satirYaz(m_mt, row, s);
        return;
    }
    // BCode counts as a price on every screen, ListeFiyat and BirimFiyat only outside Satis, so
    // editing those two there recalculates nothing. A changed Miktar recalculates with fiyat
    // false.
    const bool fiyat = alan == QLatin1String("BCode") ||
                       (m_ekran != SatisEkrani::Satis && (liste || alan == QLatin1String("BirimFiyat")));
    if (fiyat || alan == QLatin1String("Miktar"))
        satirDegisti(row, fiyat);
}

bool SatisSatirGirisi::asortiKartlari(const QString& kod, std::optional<double> carpan)
{
    struct Kart {
        QString stokKod, modelKod, barkod;
    };
    // The cards are collected first, so the result is read to its end before satirOlustur starts
    // its own lookups and dialogs.
    QList<Kart> kartlar;
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select stokkod, modelkod, barkod From sss_kr_stokkart Where asortibarkod = :barkod Order By stokkod"));
    q.bind(QStringLiteral("barkod"), kod).exec();
    while (q.next())
        kartlar.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()});
    if (kartlar.isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        return false;
    }
    // With a multiplier each card's series quantity counts: a series of 6 times 2 gives 12.
    // Without one each card gets 1.
    for (const Kart& k : kartlar)
        satirOlustur(k.barkod, k.stokKod, k.modelKod, carpan ? seriAdedi(k.stokKod) * *carpan : 1, Siparis::YalnizNo);
    return true;
}

// The code is tried as a card's own barcode first and as an assortment barcode only if no card is
// found; false means neither matched.
bool SatisSatirGirisi::iadeMiktarTusu(const QString& kod, double miktar)
{
    if (const std::optional<BarkodKarti> kart = kartBarkodu(m_dm, kod)) {
        satirOlustur(kod, kart->stokKod, kart->modelKod, seriAdedi(kart->stokKod) * miktar, Siparis::YalnizNo);
        return true;
    }
    return asortiKartlari(kod, miktar);
}

void SatisSatirGirisi::iadeBarkodSutunu(int row, const QString& kod)
{
    if (row < 0 || row >= m_mt.rowCount() || kod.isEmpty())
        return;
    const BarkodTuru tur = barkodTuru(kod);
    if (tur == BarkodTuru::Duz) {
        // A plain barcode with a card fills the row in place; any other reading removes the row
        // and appends lines of its own.
        if (const std::optional<BarkodKarti> kart = kartBarkodu(m_dm, kod)) {
            const QScopedValueRollback sessiz(AutoEdit, true);
            m_mt.setValue(row, S("StokKod"), kart->stokKod);
            m_mt.setValue(row, S("Unvan"), m_dm.GetStokKodUnvanList(kart->stokKod));
            m_mt.setValue(row, S("ModelKod"), kart->modelKod);
            m_mt.setValue(row, S("ParaBirimi"), ParaBirimi);
            // Only quantity and VAT rate are set and no calculation runs, so prices left from an
            // earlier entry in this row are overwritten with the initial values of SatirTutari.
            SatirTutari s;
            s.Miktar = m_dm.SeriAdet;
            s.KdvOran = m_dm.DefaultKdvOran;
            satirYaz(m_mt, row, s);
            if (m_mt.value(row, S("SiraNo")).toInt() <= 0)
                m_mt.setValue(row, S("SiraNo"), ++SonSiraNo);
            else
                SonSiraNo = qMax(SonSiraNo, m_mt.value(row, S("SiraNo")).toInt());
            return;
        }
    }
    // the row being entered gives way to the reading's lines
    {
        // The row goes before the read starts, so it is gone even if the read yields no line.
        const QScopedValueRollback sessiz(AutoEdit, true);
        m_mt.removeRow(row);
    }
    oku(kod, [this](const QString& k) { asortiKartlari(k, std::nullopt); });
}

// The handler for plain barcodes comes from the caller, because YeniUrun looks for a single card
// while iadeBarkodSutunu falls back to assortment cards.
void SatisSatirGirisi::oku(const QString& kod, const std::function<void(const QString&)>& duz)
{
    switch (barkodTuru(kod)) {
    case BarkodTuru::Asorti:
        AsortiBarkodOkuma(kod);
        break;
    case BarkodTuru::Seri:
        SeriBarkodOkuma(kod);
        break;
    case BarkodTuru::Duz:
        duz(kod);
        break;
    }
}

// Rows get the new currency code only; their amounts are neither converted nor recalculated here.
void SatisSatirGirisi::paraBirimiDegisti(const QString& pb)
{
    const QScopedValueRollback sessiz(AutoEdit, true);
    ParaBirimi = pb;
    TamKdv = false;
    const int alan = m_mt.fieldIndex(S("ParaBirimi"));
    for (int r = 0; r < m_mt.rowCount(); ++r)
        m_mt.setValue(r, alan, pb);
}

// No value means the code starts with neither 9 nor 6; an empty text means it was looked up but no
// group holds at least 1.
std::optional<QString> SatisSatirGirisi::depoMevcutEtiketi(const QString& kod)
{
    QString alan;
    if (kod.startsWith(QLatin1Char('9')))
        alan = QStringLiteral("barkod");
    else if (kod.startsWith(QLatin1Char('6')))
        alan = QStringLiteral("asortibarkod");
    else
        return std::nullopt;
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select e.depokod, Sum(e.girenmiktar - e.cikanmiktar) From sss_v_stokekstre e "
                       "Join sss_kr_stokkart k On k.stokkod = e.stokkod Where k.%1 = :b "
                       "Group By e.depokod, k.seriadet")
            .arg(alan));
    // The column name is one of the two fixed above, and the code itself goes in as a bound value.
    q.bind(QStringLiteral("b"), kod).exec();
    QString etiket;
    while (q.next()) {
        const double miktar = q.value(1).toDouble();
        // Sums below 1 are left out: 5 in depot A and 0.5 in depot B give "A:5; ".
        if (miktar >= 1)
            etiket += q.value(0).toString().trimmed() + QLatin1Char(':') + talvo::fmt::floatToStr(miktar) + QStringLiteral("; ");
    }
    return etiket;
}

bool SatisSatirGirisi::satirBaslat()
{
    if (!Duzenleniyor)
        return false;
    // Only one row is pending at a time; a second call keeps the row already begun.
    if (m_bekleyen >= 0 && m_bekleyen < m_mt.rowCount())
        return true;
    m_bekleyen = m_mt.appendRow(QVariantList{});
    if (!AutoEdit) {
        m_mt.setValue(m_bekleyen, S("ParaBirimi"), ParaBirimi);
        m_mt.setValue(m_bekleyen, S("DepoKod"), DepoKod);
    }
    return true;
}

void SatisSatirGirisi::alanYaz(const QString& alan, const QVariant& deger)
{
    if (m_bekleyen < 0 || m_mt.fieldIndex(alan) < 0)
        return;
    // The value has to be in the table before alanDegisti, because the calculation reads the row
    // back from there.
    m_mt.setValue(m_bekleyen, alan, deger);
    alanDegisti(m_bekleyen, alan);
}

bool SatisSatirGirisi::satirKaydet()
{
    // The pending row is released first, so a repeated call finds nothing to do and still returns
    // true.
    const int r = std::exchange(m_bekleyen, -1);
    if (r < 0 || r >= m_mt.rowCount())
        return true;
    // On this screen a row whose stock code has no title is dropped rather than numbered, and this
    // too counts as success.
    if (m_ekran == SatisEkrani::S &&
        m_dm.GetStokKodUnvanList(m_mt.value(r, S("StokKod")).toString().trimmed()).isEmpty()) {
        m_mt.removeRow(r);
        return true;
    }
    const int sira = m_mt.value(r, S("SiraNo")).toInt();
    if (sira <= 0)
        m_mt.setValue(r, S("SiraNo"), ++SonSiraNo);
    else
        SonSiraNo = qMax(SonSiraNo, sira);
    return true;
}

// Gives the caller's current values by name; the two lookups also need stokKod, and an unknown
// name gives an invalid QVariant.
QVariant SatisSatirGirisi::cagiranDegeri(const QString& ad, const QString& stokKod)
{
    if (ad == QLatin1String("ParaBirimi"))
        return ParaBirimi;
    if (ad == QLatin1String("DepoKod"))
        return DepoKod;
    if (ad == QLatin1String("StokKodKdv"))
        return StokKodKdv(m_dm, stokKod);
    if (ad == QLatin1String("StokKodFiyat"))
        return StokKodFiyat(m_dm, stokKod, ParaBirimi);
    return {};
}

} // namespace kaspo
