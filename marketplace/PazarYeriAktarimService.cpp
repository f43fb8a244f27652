/*
 * Turns the rows of an order or invoice sheet into an in-memory table. The type text picks a field
 * list, which shapes the result, and a column map, which says where each value stands in the
 * sheet. For each row oku gathers the mapped cells in a map keyed by field name, adds the computed
 * amounts and database look-ups, and then writes the values out in field list order. Rows collect
 * in a table of its own, which replaces the caller's at the end or when a row fails. The look-up
 * queries are members, prepared once and rebound from row to row.
 */
#include "marketplace/PazarYeriAktarimService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"

#include <cmath>
#include <limits>
#include <vector>

namespace talvo {

namespace {

constexpr int kMetin = QMetaType::QString;
constexpr int kTam = QMetaType::Int;
constexpr int kOndalik = QMetaType::Double;

// One field of the result. The name is also the key under which oku finds the value, so it must
// match the column map's target or the computed key exactly; a name without a value ends up as an
// empty text or 0.
struct Alan {
    const char* ad;
    int tur;
    int uzunluk;          // texts only
    const char* bicim;    // floats only
};

const char* const kTutarBicimi = "###,##0.00";

// Rows are appended by position, so this order is the order of the values, and the first two
// fields are the sort keys of the finished table.
const std::vector<Alan> kPazarYeriAlanlari = {
    {"SiparisNo", kTam, 0, nullptr},       {"Alici", kMetin, 100, nullptr},
    {"FaturaAdres", kMetin, 200, nullptr}, {"EPosta", kMetin, 100, nullptr},
    {"UrunAdi", kMetin, 150, nullptr},     {"ModelKod", kMetin, 150, nullptr},
    {"StokKod", kMetin, 150, nullptr},     {"Adet", kOndalik, 0, kTutarBicimi},
    {"Bf", kOndalik, 0, kTutarBicimi},     {"Tutar", kOndalik, 0, kTutarBicimi},
    {"Kdv", kOndalik, 0, kTutarBicimi},    {"Toplam", kOndalik, 0, kTutarBicimi},
};

// This order is also the sheet's layout, since sirayla numbers the columns from it: a field put in
// the middle moves every later one a column to the right.
const std::vector<Alan> kFaturaAlanlari = {
    {"SiparisNo", kTam, 0, nullptr},       {"CariNo", kMetin, 10, nullptr},
    {"CariUnvan", kMetin, 150, nullptr},   {"Tarih", kMetin, 12, nullptr},
    {"Aciklama", kMetin, 100, nullptr},    {"ModelKod", kMetin, 50, nullptr},
    {"ModelUnvan", kMetin, 150, nullptr},  {"StokKod", kMetin, 150, nullptr},
    {"HesapNo", kMetin, 12, nullptr},      {"DetAciklama", kMetin, 150, nullptr},
    {"Pb", kMetin, 5, nullptr},            {"Miktar", kOndalik, 0, kTutarBicimi},
    {"Bf", kOndalik, 0, kTutarBicimi},     {"Tutar", kOndalik, 0, kTutarBicimi},
    {"Oran", kTam, 0, nullptr},            {"Kdv", kOndalik, 0, kTutarBicimi},
    {"Toplam", kOndalik, 0, kTutarBicimi},
};

const std::vector<Alan> kEFaturaAlanlari = {
    {"FaturaNo", kMetin, 50, nullptr},     {"Tarih", kMetin, 12, nullptr},
    {"Pb", kMetin, 5, nullptr},            {"Miktar", kOndalik, 0, kTutarBicimi},
    {"Bf", kOndalik, 0, kTutarBicimi},     {"Tutar", kOndalik, 0, kTutarBicimi},
    {"Oran", kTam, 0, nullptr},            {"Kdv", kOndalik, 0, kTutarBicimi},
    {"Toplam", kOndalik, 0, kTutarBicimi}, {"DovizKuru", kOndalik, 0, "###,##0.0000"},
    {"CariNo", kMetin, 10, nullptr},       {"CariUnvan", kMetin, 150, nullptr},
    {"Aciklama", kMetin, 100, nullptr},    {"HesapNo", kMetin, 12, nullptr},
    {"DetAciklama", kMetin, 150, nullptr},
};

// How a cell is read.
enum class Okuma {
    Metin,         // text
    MetinTamSayi,  // text, then a whole number (an empty cell does not convert)
    Tutar,         // a number cell as it is, a text in the house number format
    Sayi,          // as Tutar, an empty cell 0
    TamSayi,       // a whole number, an empty cell 0
    Adres,         // text with the address marks blanked
    AdresEk,       // the same, joined to the field by one blank
    ParaBirimi,    // text, "TRY" read as "TL"
};

// One sheet column and where it goes. A "#" target is in no field list, so it serves the
// computations and drops out when the row is built.
struct Sutun {
    int sutun;          // 1 = column A
    Okuma okuma;
    const char* hedef;  // a field, or a value the computations use ("#...")
};

// Gives neither a barcode nor a tax rate: the stock code is looked up with an empty barcode and
// the rate comes from the caller's options.
const std::vector<Sutun> kTrendyol = {
    {8, Okuma::MetinTamSayi, "SiparisNo"}, {9, Okuma::Metin, "Alici"},      {11, Okuma::Metin, "UrunAdi"},
    {12, Okuma::Adres, "FaturaAdres"},     {14, Okuma::Metin, "EPosta"},    {17, Okuma::Metin, "ModelKod"},
    {18, Okuma::Tutar, "Adet"},            {22, Okuma::Tutar, "Toplam"},
};

// The three address columns must stay in this order: the first sets the field and the next two
// append to what already stands there.
const std::vector<Sutun> kTicimax = {
    {1, Okuma::MetinTamSayi, "SiparisNo"}, {3, Okuma::Metin, "Alici"},         {4, Okuma::Metin, "EPosta"},
    {34, Okuma::Adres, "FaturaAdres"},     {35, Okuma::AdresEk, "FaturaAdres"}, {36, Okuma::AdresEk, "FaturaAdres"},
    {49, Okuma::Metin, "UrunAdi"},         {50, Okuma::Metin, "ModelKod"},     {53, Okuma::Metin, "#Barkod"},
    {55, Okuma::Sayi, "Adet"},             {57, Okuma::Sayi, "Toplam"},        {59, Okuma::TamSayi, "#Oran"},
};

// The invoice sheet holds every field of its list, in that order from column A: a text read
// as text, a number with an empty cell 0.
std::vector<Sutun> sirayla(const std::vector<Alan>& alanlar)
{
    // The size before the push gives the column: the first field gets 1 (A), the seventeenth 17
    // (Q).
    std::vector<Sutun> out;
    for (const Alan& a : alanlar) {
        const Okuma okuma = a.tur == kMetin ? Okuma::Metin : a.tur == kTam ? Okuma::TamSayi : Okuma::Sayi;
        out.push_back({int(out.size()) + 1, okuma, a.ad});
    }
    return out;
}

// Built at start-up from kFaturaAlanlari, so it must stay below that list: globals of one source
// file are initialised in the order they are written.
const std::vector<Sutun> kFatura = sirayla(kFaturaAlanlari);

// Column 1 fills two fields. Amount, tax, total and the account fields have no column here; oku
// works them out.
const std::vector<Sutun> kEFatura = {
    {1, Okuma::Metin, "FaturaNo"}, {1, Okuma::Metin, "Aciklama"},  {2, Okuma::Metin, "Tarih"},
    {3, Okuma::ParaBirimi, "Pb"},  {8, Okuma::Sayi, "Miktar"},     {9, Okuma::Sayi, "Bf"},
    {12, Okuma::TamSayi, "Oran"},  {19, Okuma::Metin, "#VergiNo"}, {27, Okuma::Sayi, "DovizKuru"},
    {28, Okuma::Metin, "DetAciklama"},
};

const std::vector<Alan>& alanListesi(const QString& tip)
{
    if (tip == PazarYeriAktarimService::kFatura)
        return kFaturaAlanlari;
    if (tip == PazarYeriAktarimService::kEFatura)
        return kEFaturaAlanlari;
    if (tip == PazarYeriAktarimService::kTrendyol || tip == PazarYeriAktarimService::kTicimax)
        return kPazarYeriAlanlari;
    throw Error(QStringLiteral("Bilinmeyen aktarım türü: ") + tip);
}

// Does not refuse an unknown type but answers with the e-invoice map, so alanListesi, which
// throws, has to be asked first.
const std::vector<Sutun>& sutunListesi(const QString& tip)
{
    if (tip == PazarYeriAktarimService::kTrendyol)
        return kTrendyol;
    if (tip == PazarYeriAktarimService::kTicimax)
        return kTicimax;
    if (tip == PazarYeriAktarimService::kFatura)
        return kFatura;
    return kEFatura;
}

// Column number to sheet letters, for messages. There is no zero digit, hence the n - 1: 28 gives
// B (27 % 26 = 1), then n becomes 1 and gives A, so "AB".
QString sutunHarfi(int sutun)
{
    QString out;
    for (int n = sutun; n > 0; n = (n - 1) / 26)
        out.prepend(QChar(u'A' + (n - 1) % 26));
    return out;
}

// Number and date cells skip the text parser, so house separators matter only for text. An empty
// cell is 0 only with bosSifir; otherwise its text goes to the parser like any other.
double sayiOku(const SheetReader& s, int r, int c, bool bosSifir)
{
    switch (s.kind(r, c)) {
    case SheetReader::Kind::Number:
    case SheetReader::Kind::Date:
        return s.number(r, c);
    case SheetReader::Kind::Empty:
        if (bosSifir)
            return 0;
        break;
    case SheetReader::Kind::Text:
        break;
    }
    return fmt::parseAmount(s.cell(r, c));
}

int tamSayiOku(const SheetReader& s, int r, int c)
{
    switch (s.kind(r, c)) {
    case SheetReader::Kind::Empty:
        return 0;
    case SheetReader::Kind::Number: {
        // Fractions round to the nearest whole number, 17.6 to 18. The range is checked before the
        // cast because converting a double that does not fit an int is undefined.
        const double v = std::round(s.number(r, c));
        if (std::fabs(v) > double(std::numeric_limits<int>::max()))
            throw ConvertError::notInteger(s.cell(r, c));
        return int(v);
    }
    default:
        return fmt::strToInt(s.cell(r, c));
    }
}

QVariant hucre(const SheetReader& s, int r, const Sutun& k, const QVariant& onceki)
{
    // The maps count columns from 1, the reader from 0.
    const int c = k.sutun - 1;
    switch (k.okuma) {
    case Okuma::Metin:
        return s.cell(r, c);
    case Okuma::MetinTamSayi:
        return fmt::strToInt(s.cell(r, c));
    case Okuma::Tutar:
        return sayiOku(s, r, c, false);
    case Okuma::Sayi:
        return sayiOku(s, r, c, true);
    case Okuma::TamSayi:
        return tamSayiOku(s, r, c);
    case Okuma::Adres:
        return PazarYeriAktarimService::AdresNoktaSil(s.cell(r, c));
    case Okuma::AdresEk:
        // onceki is what the row already holds for this field. The blank is added even when this
        // cell is empty.
        return onceki.toString() + QLatin1Char(' ') + PazarYeriAktarimService::AdresNoktaSil(s.cell(r, c));
    case Okuma::ParaBirimi: {
        const QString pb = s.cell(r, c);
        return pb == QLatin1String("TRY") ? QStringLiteral("TL") : pb;
    }
    }
    return {};
}

} // namespace

PazarYeriAktarimService::PazarYeriAktarimService(TDm& dm) : m_dm(dm) {}
PazarYeriAktarimService::~PazarYeriAktarimService() = default;

void PazarYeriAktarimService::alanlar(const QString& tip, MemTable& mt)
{
    // Fetched before the table is cleared, so an unknown type throws and leaves mt as it was.
    const std::vector<Alan>& liste = alanListesi(tip);
    mt.clearAll();
    for (const Alan& a : liste)
        mt.addField(QString::fromLatin1(a.ad), QMetaType(a.tur),
                    a.bicim ? QString::fromLatin1(a.bicim) : QString());
}

// No answer stays no answer; an answer that is no whole number counts as 10. " 25 " gives 25. Zero
// and negatives pass through, and oku then reads no rows.
std::optional<int> PazarYeriAktarimService::satirSayisi(const std::optional<QString>& cevap)
{
    if (!cevap)
        return std::nullopt;
    bool ok = false;
    const int n = cevap->trimmed().toInt(&ok);
    return ok ? n : 10;
}

double PazarYeriAktarimService::TutarNoktaSil(const QString& pTutar)
{
    return fmt::parseAmount(pTutar);
}

// Each mark becomes one blank, so the length stays the same and blanks may double: "No:5/A"
// becomes "No 5 A".
QString PazarYeriAktarimService::AdresNoktaSil(const QString& pTutar)
{
    QString s = pTutar;
    for (QChar& ch : s)
        if (QStringView(u",.x/:+-").contains(ch))
            ch = QLatin1Char(' ');
    return s;
}

namespace {

// The first value of a reused look-up; a code longer than its column names nothing.
QString ilkDeger(std::optional<SqlQuery>& q, DbConnection& db, const QString& sql, const QVariantMap& binds)
{
    // The statement is prepared on the first call and kept in q; later calls only bind new values
    // and ignore sql. Each optional must therefore belong to one statement.
    if (!q)
        q.emplace(db.query(sql));
    try {
        q->bindAll(binds).exec();
    } catch (const DbError& e) {
        // Only a value too long for its column counts as "not found"; any other database error
        // goes up to the caller.
        if (e.kind() != DbErrorKind::TooLong)
            throw;
        return {};
    }
    return q->next() ? q->value(0).toString() : QString();
}

} // namespace

// The two cases differ in their where clause, so each keeps its own prepared query. If several
// cards match, the one sorting last by stock code wins; if none does, the result is empty and the
// row is still kept.
QString PazarYeriAktarimService::KodKontrol(const QString& pKod, const QString& pBarkod)
{
    // an empty barcode matches the cards without one
    if (pBarkod.isEmpty())
        return ilkDeger(m_stokKodBos, m_dm.DbBaglanti,
                        QStringLiteral("select first 1 stokkod from sss_kr_stokkart where modelkod = :modelkod "
                                       "and (barkod is null or barkod = '') order by stokkod desc"),
                        {{QStringLiteral("modelkod"), pKod}});
    return ilkDeger(m_stokKod, m_dm.DbBaglanti,
                    QStringLiteral("select first 1 stokkod from sss_kr_stokkart where modelkod = :modelkod "
                                   "and barkod = :barkod order by stokkod desc"),
                    {{QStringLiteral("modelkod"), pKod}, {QStringLiteral("barkod"), pBarkod}});
}

// Several accounts may share a tax number; the one sorting last by kartno is taken. Empty when
// none matches.
QString PazarYeriAktarimService::GetCariNo(const QString& pVNo)
{
    return ilkDeger(m_cariNo, m_dm.DbBaglanti,
                    QStringLiteral("select first 1 kartno from v_carihesaplar where vergino = :vergino order by kartno desc"),
                    {{QStringLiteral("vergino"), pVNo}});
}

// Reads sheet rows 2 to n, n included; row 1 is never read. Returns true when all are read and
// false when adim stops it, in which case mt is unchanged. A failing row throws, but only after
// the rows before it have been handed over in mt.
bool PazarYeriAktarimService::oku(const QString& yol, int n, const Secenek& secenek, MemTable& mt, const Adim& adim)
{
    // Asked first, so an unknown type throws before the file is opened.
    const std::vector<Alan>& alanlarListesi = alanListesi(secenek.tip);
    const std::vector<Sutun>& sutunlar = sutunListesi(secenek.tip);
    const std::unique_ptr<SheetReader> sayfa = SheetReader::open(QString(yol).trimmed());

    MemTable yeni;
    alanlar(secenek.tip, yeni);
    // Inside this member function kTrendyol and kTicimax are the class's type texts, not the
    // column maps of the same names above.
    const bool pazarYeri = secenek.tip == kTrendyol || secenek.tip == kTicimax;
    // Hands the collected rows to the caller, sorted by the first two fields. Runs on success and
    // before a row error is thrown, so the user can see how far the reading got.
    const auto bitir = [&] {
        mt.clearAll();
        mt.copyFrom(yeni);
        if (mt.fieldCount() > 1)
            mt.sort({MemTable::SortKey{mt.field(0).name}, MemTable::SortKey{mt.field(1).name}});
    };

    // Each run starts without statements; ilkDeger prepares them again at first need.
    m_stokKod.reset();
    m_stokKodBos.reset();
    m_cariNo.reset();
    // With n = 10 there are 9 steps, reported as 1 to 9. For n below 2 the total is 0 and the loop
    // does not run.
    const int toplam = std::max(0, n - 1);
    for (int satir = 2; satir <= n; ++satir) {
        if (adim && !adim(satir - 1, toplam))
            return false;
        const int r = satir - 1;
        QVariantMap d;
        // The column being read, null once the cells are done. The error text names a column only
        // while it is set.
        const Sutun* simdiki = nullptr;
        try {
            for (const Sutun& k : sutunlar) {
                simdiki = &k;
                const QString hedef = QString::fromLatin1(k.hedef);
                // The value already under this key is passed in so that an appended address part
                // can extend it; the other kinds replace it.
                d.insert(hedef, hucre(*sayfa, r, k, d.value(hedef)));
            }
            simdiki = nullptr;
            if (pazarYeri) {
                const double adet = d.value(QStringLiteral("Adet")).toDouble();
                const double toplamTutar = d.value(QStringLiteral("Toplam")).toDouble();
                const int oran = secenek.tip == kTrendyol ? secenek.kdvOran : d.value(QStringLiteral("#Oran")).toInt();
                // Must come before the unit price: a floating-point division by zero would not
                // throw but put an infinite price in the row.
                if (adet == 0)
                    throw Error(QStringLiteral("Adet 0: birim fiyat hesaplanamaz (sıfıra bölme)."),
                                QStringLiteral("EZeroDivide"));
                // The sheet's total includes tax, so the net is taken out of it. A total of 120 at
                // 20 percent for 2 pieces gives Tutar 100, Bf 50 and Kdv 20. Nothing is rounded.
                const double tutar = toplamTutar / (oran / 100.0 + 1);
                d.insert(QStringLiteral("StokKod"),
                         KodKontrol(d.value(QStringLiteral("ModelKod")).toString(), d.value(QStringLiteral("#Barkod")).toString()));
                d.insert(QStringLiteral("Tutar"), tutar);
                d.insert(QStringLiteral("Bf"), tutar / adet);
                d.insert(QStringLiteral("Kdv"), toplamTutar - tutar);
            } else if (secenek.tip == kEFatura) {
                const double m = d.value(QStringLiteral("Miktar")).toDouble();
                const double p = d.value(QStringLiteral("Bf")).toDouble();
                const int oran = d.value(QStringLiteral("Oran")).toInt();
                // Here the sheet gives the net unit price, so tax is added on top: 3 pieces at 50
                // and 20 percent give Tutar 150, Kdv 30 and Toplam 180.
                d.insert(QStringLiteral("Tutar"), p * m);
                d.insert(QStringLiteral("Kdv"), p * m * oran / 100);
                d.insert(QStringLiteral("Toplam"), p * m * oran / 100 + p * m);
                const QString cari = GetCariNo(d.value(QStringLiteral("#VergiNo")).toString());
                d.insert(QStringLiteral("CariNo"), cari);
                // The name is asked for only when an account was found; an unknown tax number
                // leaves both fields empty and does not stop the run.
                d.insert(QStringLiteral("CariUnvan"), cari.isEmpty() ? QString() : m_dm.GetCariUnvanList(cari));
                d.insert(QStringLiteral("HesapNo"), secenek.hesapNo);
            }
        } catch (const Abort&) {
            // An abort passes through as it is: no sheet position is added and, as bitir is not
            // run, mt keeps its earlier contents.
            throw;
        } catch (const Error& e) {
            // The failing row is not in yeni yet, so mt gets just the rows before it. The new
            // error keeps the class name of the first and puts the place in front, such as "Excel
            // satır 5, sütun AB: ".
            bitir();
            const QString yer = simdiki ? QStringLiteral("Excel satır %1, sütun %2: ").arg(satir).arg(sutunHarfi(simdiki->sutun))
                                        : QStringLiteral("Excel satır %1: ").arg(satir);
            throw Error(yer + e.message(), e.className());
        }
        // From here on the field list leads, not the column map, so the values come in the order
        // appendRow needs. This stands outside the try, so the length error below, which names its
        // own place, does not get a second one.
        QVariantList degerler;
        for (const Alan& a : alanlarListesi) {
            QVariant v = d.value(QString::fromLatin1(a.ad));
            if (a.tur == kMetin && a.uzunluk > 0 && v.toString().size() > a.uzunluk) {
                // a text is never cut to its column: "600.01.001.0001" cut to 12 would post elsewhere
                bitir();
                // The first column that feeds the field is named, so an address joined from
                // columns 34 to 36 is reported at AH. A computed field such as a looked-up StokKod
                // has no column and gets the row alone.
                const Sutun* kaynak = nullptr;
                for (const Sutun& k : sutunlar)
                    if (QLatin1String(k.hedef) == QLatin1String(a.ad) && !kaynak)
                        kaynak = &k;
                const QString yer = kaynak ? QStringLiteral("Excel satır %1, sütun %2").arg(satir).arg(sutunHarfi(kaynak->sutun))
                                           : QStringLiteral("Excel satır %1").arg(satir);
                throw Error(QStringLiteral("%1: %2 alanı en çok %3 karakter alır; \"%4\" %5 karakter.")
                                .arg(yer, QLatin1String(a.ad))
                                .arg(a.uzunluk)
                                .arg(v.toString())
                                .arg(v.toString().size()),
                            QStringLiteral("EUzunMetin"));
            }
            // Brings each value to its field's declared type, a missing one to an empty text or 0.
            if (a.tur == kMetin)
                v = v.toString();
            else if (a.tur == kTam)
                v = v.toInt();
            else
                v = v.toDouble();
            degerler << v;
        }
        yeni.appendRow(degerler);
    }
    // Also reached when there was no row to read: mt then has the type's fields and no rows.
    bitir();
    return true;
}

} // namespace talvo
