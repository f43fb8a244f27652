/*
 * Turns the rows of the import screen into invoices or waybills. belgeler groups the rows into
 * documents, then yaz or irsaliyeYaz walks them through yuru, which counts the outcomes and stops
 * at the first error. Each document has its own write transaction, so those finished before a stop
 * remain. Inside it the counters are drawn first and the search for an existing document comes
 * after; a document found there is rolled back and counted as skipped. The lookups of accounts,
 * cards and units are cached for the life of the service object.
 */
#include "marketplace/PazarYeriFaturaService.h"

#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"
#include "invoicing/FaturaDeposu.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "marketplace/PazarYeriSevk.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace talvo {

namespace {

using A = PazarYeriAktarimService;

bool pazarYeri(const QString& tip)
{
    return tip == A::kTrendyol || tip == A::kTicimax;
}

// the hand-over's "#####0.00" text read back
double iki(double v)
{
    // Going through text makes the value exactly what two printed decimals read back to: 12.346
    // gives 12.35. Prices, quantities and totals pass through here in belgeler, but exchange rates
    // do not.
    return QString::number(v, 'f', 2).toDouble();
}

bool bilinenPb(const QString& pb)
{
    // The comparison is exact, so "usd", "TRY" and an empty currency are all unknown.
    return pb == QLatin1String("TL") || pb == QLatin1String("USD") || pb == QLatin1String("EUR") ||
           pb == QLatin1String("GBP");
}

// The supplier invoice's date, "dd.mm.yyyy" only.
QDate faturaTarihi(const QString& metin)
{
    const QDate d = QDate::fromString(metin.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw ConvertError::notDate(metin);
    return d;
}

// A document already found written: the transaction is rolled back, counters included.
struct ZatenYazili {};

} // namespace

double PazarYeriFaturaService::yuvarla(double x, int hane)
{
    // With hane 2, 0.125 becomes 12.5, goes to the even 12 and gives 0.12, while 0.375 becomes
    // 37.5, goes to 38 and gives 0.38.
    const double k = std::pow(10.0, hane);
    // nearbyint: to nearest, halves to the even neighbour
    return std::nearbyint(x * k) / k;
}

// Sorts row numbers rather than the table, then opens a new document whenever the key changes.
// Orders 7, 5, 7 in rows 1 to 3 give document 5 with row 2 and document 7 with rows 1 and 3.
// Header fields come from the first row of each document, so differing values in its later rows
// are not used.
QList<PyBelge> PazarYeriFaturaService::belgeler(const MemTable& mt, const PyAyar& a)
{
    const bool efatura = a.tip == A::kEFatura;
    QList<int> sira;
    for (int r = 0; r < mt.rowCount(); ++r)
        sira << r;
    const QString anahtar = efatura ? QStringLiteral("FaturaNo") : QStringLiteral("SiparisNo");
    // The stable sort keeps a document's lines in table order. Invoice numbers compare as text, so
    // "10" comes before "9"; order numbers compare as integers.
    std::stable_sort(sira.begin(), sira.end(), [&](int x, int y) {
        if (efatura)
            return mt.value(x, anahtar).toString() < mt.value(y, anahtar).toString();
        return mt.value(x, anahtar).toLongLong() < mt.value(y, anahtar).toLongLong();
    });
    const auto v = [&](int r, const char* alan) { return mt.value(r, QLatin1String(alan)); };
    const auto metin = [&](int r, const char* alan) { return v(r, alan).toString(); };

    QList<PyBelge> out;
    QVariant acik;
    for (const int r : sira) {
        // The key must be read the same way as in the sort, or equal documents would not lie side
        // by side. An order number that does not read as an integer becomes 0, the number
        // irsaliyeYaz leaves out.
        const QVariant no = efatura ? QVariant(metin(r, "FaturaNo")) : QVariant(v(r, "SiparisNo").toLongLong());
        if (out.isEmpty() || no != acik) {
            acik = no;
            PyBelge b;
            b.pySipNo = no.toString();
            b.vergiNo = a.vergiNo;
            b.vergiDairesi = a.vergiDairesi;
            b.kur1 = a.usd;
            b.kur2 = a.eur;
            b.kur3 = a.gbp;
            if (pazarYeri(a.tip)) {
                b.adiSoyadi = metin(r, "Alici");
                b.ePosta = metin(r, "EPosta");
                b.adres = metin(r, "FaturaAdres");
            } else {
                // The account number travels in adiSoyadi here; FaturaKaydet and IrsaliyeKaydet
                // write it as the header's account.
                b.adiSoyadi = metin(r, "CariNo");
                b.basAciklama = metin(r, "Aciklama");
                if (efatura)
                    b.tarih = metin(r, "Tarih");
            }
            out << b;
        }
        PyBelge& b = out.last();
        PySatir s;
        // The row's place in the table counted from 1, not its place in the document, so that
        // messages point to the row in table order.
        s.satirNo = r + 1;
        s.bf = iki(v(r, "Bf").toDouble());
        s.tutar = iki(v(r, "Tutar").toDouble());
        s.kdv = iki(v(r, "Kdv").toDouble());
        s.toplam = iki(v(r, "Toplam").toDouble());
        if (pazarYeri(a.tip)) {
            s.stok = metin(r, "StokKod").trimmed();
            s.miktar = iki(v(r, "Adet").toDouble());
            s.aciklama = metin(r, "UrunAdi");
            // Marketplace rows take currency and VAT rate from the screen; the other kinds carry
            // both in the row.
            s.pb = a.pb;
            s.oran = a.kdv;
        } else {
            if (!efatura)
                s.stok = metin(r, "StokKod").trimmed();
            s.miktar = iki(v(r, "Miktar").toDouble());
            s.aciklama = metin(r, "DetAciklama");
            s.hesap = metin(r, "HesapNo");
            s.pb = metin(r, "Pb").trimmed();
            // The rate is kept as a whole number: 19.6 becomes 20.
            s.oran = int(std::lround(v(r, "Oran").toDouble()));
        }
        if (efatura) {
            // the document keeps the rates its last row leaves
            const double kur = v(r, "DovizKuru").toDouble();
            // Every branch sets all three rates, so nothing remains from an earlier row in another
            // currency. A USD row with DovizKuru 34.5 gives kur1 34.5 and the day's rates for the
            // other two. An unknown currency leaves the three as they were, and kontrol later
            // refuses the invoice.
            if (s.pb == QLatin1String("TL")) {
                b.kur1 = a.usd, b.kur2 = a.eur, b.kur3 = a.gbp;
            } else if (s.pb == QLatin1String("USD")) {
                b.kur1 = kur, b.kur2 = a.eur, b.kur3 = a.gbp;
            } else if (s.pb == QLatin1String("EUR")) {
                b.kur1 = a.usd, b.kur2 = kur, b.kur3 = a.gbp;
            } else if (s.pb == QLatin1String("GBP")) {
                b.kur1 = a.usd, b.kur2 = a.eur, b.kur3 = kur;
            }
            b.dovizKuru = kur;
        }
        b.satirlar << s;
    }
    return out;
}

// The result is the sales account on the stock card, or varsayilan when the card is missing or has
// none. The cache holds the card's own value, not the fallback, so a later call with another
// varsayilan still gets the right answer.
QString PazarYeriFaturaService::HesapKontrol(const QString& pKod, const QString& varsayilan)
{
    auto it = m_hesap.constFind(pKod);
    if (it == m_hesap.cend())
        it = m_hesap.insert(pKod, m_dm.DbBaglanti
                                      .scalar(QStringLiteral("select satishesapno from sss_kr_stokkart where stokkod = :k"),
                                              {{QStringLiteral("k"), pKod}})
                                      .toString());
    return it->trimmed().isEmpty() ? varsayilan : *it;
}

// The query selects a constant, so a valid result means that a card was found, whatever its fields
// hold. Missing cards are cached too, and a card added during the walk is not seen by the same
// service object.
bool PazarYeriFaturaService::kartVar(const QString& stokKod)
{
    auto it = m_kart.constFind(stokKod);
    if (it == m_kart.cend())
        it = m_kart.insert(stokKod, m_dm.DbBaglanti
                                        .scalar(QStringLiteral("select first 1 1 from sss_kr_stokkart where stokkod = :k"),
                                                {{QStringLiteral("k"), stokKod}})
                                        .isValid());
    return *it;
}

QString PazarYeriFaturaService::ModelKontrol(const QString& pKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select modelkod from sss_kr_stokkart where stokkod = :k"), {{QStringLiteral("k"), pKod}})
        .toString()
        .trimmed();
}

QString PazarYeriFaturaService::BarkodKontrol(const QString& pKod)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select barkod from sss_kr_stokkart where stokkod = :k"), {{QStringLiteral("k"), pKod}})
        .toString()
        .trimmed();
}

// pTip 1 takes a stock code and reaches the unit through its model; 0 and 2 take the model code
// itself. Other values give "Adet" without a query, as does an empty or missing unit. Only the
// stock lookup is cached, being the one satirlar repeats for each line.
QString PazarYeriFaturaService::KodBirim(int pTip, const QString& pKod)
{
    if (pTip == 1) {
        auto it = m_birim.constFind(pKod);
        if (it == m_birim.cend())
            it = m_birim.insert(pKod, m_dm.DbBaglanti
                                          .scalar(QStringLiteral("select m.olcu_birimi from sss_kr_stokkart s join "
                                                                 "sss_kr_modelkart m on m.modelkod = s.modelkod where "
                                                                 "s.stokkod = :k"),
                                                  {{QStringLiteral("k"), pKod}})
                                          .toString()
                                          .trimmed());
        return it->isEmpty() ? QStringLiteral("Adet") : *it;
    }
    QString sql;
    if (pTip == 0 || pTip == 2)
        sql = QStringLiteral("select olcu_birimi from sss_kr_modelkart where modelkod = :k");
    else
        return QStringLiteral("Adet");
    const QString b = m_dm.DbBaglanti.scalar(sql, {{QStringLiteral("k"), pKod}}).toString().trimmed();
    return b.isEmpty() ? QStringLiteral("Adet") : b;
}

// Runs before the transaction and throws on the first problem, so a refused invoice draws no
// counter number. The checks go from the whole document to its single lines, and their order
// decides which message the user sees.
void PazarYeriFaturaService::kontrol(const PyBelge& b, const PyAyar& a)
{
    double toplam = 0;
    for (const PySatir& s : b.satirlar)
        toplam += s.toplam;
    // Rounding again removes the residue of adding doubles: 0.1 + 0.2 - 0.3 is not exactly 0, but
    // reads back as 0. A document without lines also totals 0 and stops here, before first() is
    // called below.
    toplam = iki(toplam);
    if (toplam == 0)
        throw PyRed(QStringLiteral("Fiyat Girilmedi!"));
    if (toplam < 0)
        throw PyRed(QStringLiteral("%1 numaralı belgenin toplamı sıfırın altında; kaydedilmedi.").arg(b.pySipNo));
    // Called only for its exception, so that a bad date stops the invoice here.
    if (a.tip == A::kEFatura)
        faturaTarihi(b.tarih);
    // one document, one currency: its ledger row and its voucher are in the document's
    for (const PySatir& s : b.satirlar)
        if (s.pb != b.satirlar.first().pb)
            throw PyRed(QStringLiteral("%1 numaralı belgenin satırları farklı para birimlerinde (%2. satır %3, %4. "
                                       "satır %5); belge kaydedilmedi.")
                            .arg(b.pySipNo)
                            .arg(b.satirlar.first().satirNo)
                            .arg(b.satirlar.first().pb)
                            .arg(s.satirNo)
                            .arg(s.pb));
    for (const PySatir& s : b.satirlar) {
        if (!bilinenPb(s.pb))
            throw PyRed(QStringLiteral("%1 numaralı belgede tanınmayan para birimi: '%2'.").arg(b.pySipNo, s.pb));
        // dovizKuru is the rate of the document's last row. The negated comparison refuses zero,
        // negative values and NaN alike.
        if (a.tip == A::kEFatura && s.pb != QLatin1String("TL") && !(b.dovizKuru > 0))
            throw PyRed(QStringLiteral("%1 numaralı faturanın döviz kuru girilmemiş.").arg(b.pySipNo));
        // E-invoice lines are left out because belgeler gives them no stock code.
        if (pazarYeri(a.tip) || a.tip == A::kFatura) {
            if (s.stok.isEmpty() || !kartVar(s.stok))
                throw PyRed(QStringLiteral("%1 numaralı siparişte '%2' ürününün stok kodu eşleşmemiş. Stok kodunu "
                                           "eşleştirip yeniden kaydediniz.")
                                .arg(b.pySipNo, s.aciklama.isEmpty() ? s.stok : s.aciklama));
        }
        // The account must be found the same way as in satirlar, otherwise a line could pass here
        // and be written with another account.
        const QString hesap = pazarYeri(a.tip) ? HesapKontrol(s.stok, a.satisHesap) : s.hesap;
        if (hesap.trimmed().isEmpty() || TDm::BosHesapNo(hesap))
            throw PyRed(QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : ") + s.stok);
    }
}

// Must run inside the write transaction, after the counters are drawn. Each tip has its own mark
// for an earlier document: an order number column, the despatch number in originidler, or the
// supplier's invoice number. Rows with silindi set do not count, so a deleted invoice can be
// written again.
bool PazarYeriFaturaService::yazildiMi(const PyBelge& b, const PyAyar& a)
{
    QString kosul;
    QVariantMap v{{QStringLiteral("n"), b.pySipNo}};
    if (a.tip == A::kTrendyol) {
        kosul = QStringLiteral("trendyolentegresiparisno = :n");
    } else if (a.tip == A::kTicimax) {
        kosul = QStringLiteral("ticimaxentegresiparisno = :n");
    } else if (a.tip == A::kFatura) {
        kosul = QStringLiteral("tip = 'SF' and origintablo = 'SEVK' and originidler = :n");
        // FaturaKaydet stores the id with a trailing comma, so document 123 is searched as "123,".
        v.insert(QStringLiteral("n"), b.pySipNo + QLatin1Char(','));
    } else {
        kosul = QStringLiteral("faturano = :n and tip = 'AF' and origintablo = 'MALGIRIS'");
    }
    return m_dm.DbWrite.scalar(QStringLiteral("select count(*) from om_hr_basfatura where silindi = 0 and ") + kosul, v)
               .toInt() > 0;
}

QList<FaturaSatiri> PazarYeriFaturaService::satirlar(const PyBelge& b, const PyAyar& a)
{
    const bool py = pazarYeri(a.tip);
    QList<FaturaSatiri> out;
    for (int i = 0; i < b.satirlar.size(); ++i) {
        const PySatir& s = b.satirlar.at(i);
        FaturaSatiri f;
        // Lines are numbered from 1 within the document, unlike satirNo, which refers to the
        // table.
        f.siraNo = i + 1;
        f.musteriTemsilci = a.tip;
        f.stokKod = s.stok;
        f.hesapNo = py ? HesapKontrol(s.stok, a.satisHesap) : s.hesap;
        f.aciklama = s.aciklama;
        f.miktar = s.miktar;
        f.birimFiyat = yuvarla(s.bf, 5);
        f.tutar = yuvarla(s.tutar, 2);
        f.kdvOran = s.oran;
        f.kdvTutar = yuvarla(s.kdv, 2);
        f.topTutar = yuvarla(s.toplam, 2);
        f.paraBirimi = s.pb;
        f.birim = KodBirim(1, s.stok);
        out << f;
    }
    return out;
}

// kontrol is not run for waybills, so totals, currencies and stock matches are not checked here.
// The lines are prepared outside the transaction, and a waybill already written gives Atlandi.
PazarYeriFaturaService::Sonuc PazarYeriFaturaService::IrsaliyeKaydet(const PyBelge& b, const PyAyar& a)
{
    for (const PySatir& s : b.satirlar)
        // an empty account is written as it is; only the empty mask stops the waybill
        if (s.hesap == QLatin1String("   .  .     "))
            throw PyRed(QStringLiteral("HesapNo Seçili Olmayan Modeller Mevcut!Kayıt Yapılamaz!Model/Stok : ") + s.stok);
    const QList<FaturaSatiri> satirlar = this->satirlar(b, a);
    // the day's rates without asking: a day without one keeps the column empty
    const QDate bugun = TDm::GetSqlDate();
    const auto kur = [&](const char* pb) {
        return m_dm.DbBaglanti.scalar(QStringLiteral("select satiskur from kurlar where tarih = :t and parabirimi = :p "
                                                     "and satiskur > 0"),
                                      {{QStringLiteral("t"), bugun}, {QStringLiteral("p"), QLatin1String(pb)}});
    };
    const QVariant usd = kur("USD"), eur = kur("EUR");
    try {
        m_dm.writeTransaction([&] {
            m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
            // The last number drawn is the one stored. Drawing it before the search below makes a
            // second workstation wait and then find the first one's waybill.
            const qint64 sistemno = m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
            if (m_dm.DbWrite
                    .scalar(QStringLiteral("select count(*) from om_hr_basfatura where tip = 'IRS' and origintablo = "
                                           "'IRSALIYE' and originidler = :o and silindi = 0"),
                            {{QStringLiteral("o"), b.pySipNo + QLatin1Char(',')}})
                    .toInt() > 0)
                throw ZatenYazili{};
            FaturaBaslik h;
            h.sistemno = sistemno;
            h.id = yeniFaturaGuid();
            h.faturano = b.pySipNo;
            h.tip = QStringLiteral("IRS");
            h.originTablo = QStringLiteral("IRSALIYE");
            h.originIdler = b.pySipNo + QLatin1Char(',');
            h.tarih = h.dtarih = h.sysTarih = bugun;
            h.dsaat = h.sysSaat = TDm::GetSqlTime();
            h.carino = b.adiSoyadi;
            h.aciklama = b.basAciklama;
            h.sysKullanici = m_dm.glbKullaniciAdi;
            // A missing rate converts to 0 here; the update after baslikEkle turns it back into
            // null.
            h.kur[0] = usd.toDouble();
            h.kur[1] = eur.toDouble();
            // The currency comes from the first line, since lines in different currencies are not
            // refused for waybills.
            h.paraBirimi = b.satirlar.value(0).pb;
            h.irsKendiArac = a.irsKendiArac;
            h.tasiyiciAd = a.irsAd;
            h.tasiyiciSoyad = a.irsSoyad;
            h.tasiyiciVkn = a.irsTc;
            h.tasiyiciPlaka = a.irsPlaka;
            FaturaDeposu depo(m_dm);
            depo.satirlariYaz(sistemno, h.id, satirlar);
            depo.baslikEkle(h);
            // FaturaBaslik holds plain numbers and cannot carry a null, so the missing rates are
            // cleared in the row just inserted. With only EUR missing, :u is 0 and :e is 1: kur1
            // stays and kur2 becomes null.
            if (usd.isNull() || eur.isNull())
                m_dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set kur1 = iif(:u = 1, null, kur1), kur2 = "
                                                 "iif(:e = 1, null, kur2) where sistemno = :s"),
                                  {{QStringLiteral("u"), usd.isNull() ? 1 : 0},
                                   {QStringLiteral("e"), eur.isNull() ? 1 : 0},
                                   {QStringLiteral("s"), sistemno}});
        });
    } catch (const ZatenYazili&) {
        return Sonuc::Atlandi;
    }
    return Sonuc::Yazildi;
}

// Writes one invoice with its lines, ledger row and voucher, and with the sales or despatch side
// where the tip has one, in a single transaction, so that a failure in any of them leaves none
// behind. E-invoices are written as purchases under their own date, all others as sales dated
// today.
PazarYeriFaturaService::Sonuc PazarYeriFaturaService::FaturaKaydet(const PyBelge& b, const PyAyar& a)
{
    kontrol(b, a);
    const bool efatura = a.tip == A::kEFatura, satis = !efatura;
    const bool py = pazarYeri(a.tip);
    const QString pb = b.satirlar.value(0).pb;
    const bool gbp = pb == QLatin1String("GBP");
    const QDate bugun = TDm::GetSqlDate();
    const QDate tarih = efatura ? faturaTarihi(b.tarih) : bugun;
    // looked up before the transaction: reads only
    const QList<FaturaSatiri> satirlar = this->satirlar(b, a);

    try {
        m_dm.writeTransaction([&] {
            // the counters first: a second workstation on the same document waits here and
            // then finds it written
            m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
            // For both counters the last number drawn is the one used. cariNo is needed early
            // because the header links to the ledger row that is built later.
            const qint64 sistemno = m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
            m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            const qint64 cariNo = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
            if (yazildiMi(b, a))
                throw ZatenYazili{};

            // Marketplace buyers have no account of their own here: all their invoices go to the
            // user's default customer, and the buyer's name appears only in the fb fields.
            const QString hesap = py ? a.varsayilanMusteri : b.adiSoyadi;
            const QTime saat = TDm::GetSqlTime();
            FaturaBaslik h;
            h.sistemno = sistemno;
            h.id = yeniFaturaGuid();
            h.faturano = b.pySipNo;
            h.tip = efatura ? QStringLiteral("AF") : QStringLiteral("SF");
            h.originTablo = efatura ? QStringLiteral("MALGIRIS") : QStringLiteral("SEVK");
            h.tarih = h.dtarih = tarih;
            h.dsaat = saat;
            h.carino = hesap;
            h.aciklama = py ? b.pySipNo + QLatin1Char(' ') + a.tip : b.basAciklama;
            h.linkCariHareketNolar = QString::number(cariNo) + QLatin1Char(',');
            // This is the value yazildiMi searches for; changing its form would let the same
            // despatch be invoiced twice.
            h.originIdler = a.tip == A::kFatura ? b.pySipNo + QLatin1Char(',') : QString();
            h.sysTarih = bugun;
            h.sysSaat = saat;
            h.sysKullanici = m_dm.glbKullaniciAdi;
            h.kur[0] = b.kur1;
            h.kur[1] = b.kur2;
            // The third rate is stored only for a GBP document, matching gbpKuruYazilir on the
            // ledger row.
            h.kur[2] = gbp ? b.kur3 : 0;
            h.paraBirimi = pb;
            h.ihracat = satis && a.ihracat;
            h.internetSatis = satis && a.internetSatis;
            if (py) {
                // Turkish casing turns i into İ, so "ali" becomes "ALİ"; the default rules would
                // give "ALI".
                h.fbMusteri = h.fbYetkili = QLocale(QLocale::Turkish).toUpper(b.adiSoyadi);
                h.fbEmail = b.ePosta;
                h.fbAdres = b.adres;
                // Without a tax number the buyer is written as a final consumer, under eleven
                // ones, and a tax office entered alone is ignored.
                h.fbVergiNo = b.vergiNo.isEmpty() ? QStringLiteral("11111111111") : b.vergiNo;
                h.fbVergiDairesi = b.vergiNo.isEmpty() ? QStringLiteral("NİHAİ TÜKETİCİ") : b.vergiDairesi;
                h.tasiyiciAd = a.tasiyiciUnvan;
                h.tasiyiciVkn = a.tasiyiciVkn;
                (a.tip == A::kTrendyol ? h.trendyolSiparisNo : h.ticimaxSiparisNo) = b.pySipNo;
            } else if (a.tip == A::kFatura) {
                h.irsKendiArac = a.irsKendiArac;
                h.ihrIstisnaKod = a.istisnaKod;
                h.ihrIstisnaUnvan = a.istisnaUnvan;
            } else {
                h.ettn = QStringLiteral("0");
            }

            // the ledger row carries what the voucher posts to the account, from the same lines
            const MhsFatura mf = muhasebeFaturasi(m_dm, h, satirlar);
            CariKayit c;
            c.hareketNo = cariNo;
            c.cariNo = hesap;
            // A sale debits the account and a purchase credits it.
            c.borc = satis;
            c.tutar = c.eslesmeTutari = faturaCariTutari(mf, pb).resmi;
            c.pb = pb;
            c.kur = {b.kur1, b.kur2, b.kur3};
            c.gbpKuruYazilir = gbp;
            c.drm = QStringLiteral("1");
            c.aciklama = py ? b.pySipNo + QStringLiteral(" no\"lu PazarYeri T1") : b.basAciklama;
            c.tarih = tarih;
            c.saat = saat;
            c.vade = bugun.addDays(30);
            c.originTablo = py ? QStringLiteral("PazarYeriCikis")
                               : efatura ? QStringLiteral("MalGiris") : QStringLiteral("Sevk");
            c.sistemNo = sistemno;
            MuhasebeKaydi posting;
            posting.belge = QStringLiteral("%1 numaralı belge").arg(b.pySipNo);
            posting.defter << faturaDefterSatiri(m_dm, c);

            FaturaDeposu depo(m_dm);
            depo.satirlariYaz(sistemno, h.id, satirlar);
            depo.baslikEkle(h);
            faturaMuhasebesiYaz(m_dm, posting, mf);

            PazarYeriSevk sevk(m_dm);
            const IslemKurlari kur{b.kur1, b.kur2, b.kur3};
            // Both calls stay inside the transaction, so a failure there also takes back the
            // invoice. Marketplace orders get a sales record only when the screen asks for it; a
            // despatch already exists and is priced from the invoice lines, found by the document
            // number. E-invoices need neither.
            if (py && a.satisKaydi)
                sevk.yanina(h, satirlar, a, kur);
            else if (a.tip == A::kFatura)
                sevk.fiyatla(b.pySipNo.toLongLong(), h, satirlar, kur);
        });
    } catch (const ZatenYazili&) {
        return Sonuc::Atlandi;
    }
    return Sonuc::Yazildi;
}

PazarYeriFaturaService::Ozet PazarYeriFaturaService::yaz(const QList<PyBelge>& belgeler, const PyAyar& a,
                                                         const std::function<bool(int, int)>& adim)
{
    return yuru(belgeler, [&](const PyBelge& b) { return FaturaKaydet(b, a); }, adim, {});
}

// Rows without a waybill number arrive grouped as document "0". They are taken out before the walk
// and counted by line, so three such rows add 3 to sifirSatir. The partly filled summary then goes
// into yuru, which adds the other counts.
PazarYeriFaturaService::Ozet PazarYeriFaturaService::irsaliyeYaz(const QList<PyBelge>& belgeler, const PyAyar& a,
                                                                 const std::function<bool(int, int)>& adim)
{
    Ozet o;
    QList<PyBelge> yazilacak;
    for (const PyBelge& b : belgeler) {
        if (b.pySipNo == QLatin1String("0"))
            o.sifirSatir += int(b.satirlar.size());
        else
            yazilacak << b;
    }
    return yuru(yazilacak, [&](const PyBelge& b) { return IrsaliyeKaydet(b, a); }, adim, o);
}

// The shared walk of invoices and waybills; yazici writes one document and says whether it was
// written or skipped. With five documents and an error in the third, the first two are counted and
// kept, duran names the third, and the last two are not tried.
PazarYeriFaturaService::Ozet PazarYeriFaturaService::yuru(const QList<PyBelge>& belgeler, const Yazici& yazici,
                                                          const std::function<bool(int, int)>& adim, Ozet o)
{
    // fresh connections once for the walk (a reconnect per document cost more than the
    // document); a failure says which and ends the walk
    if (!belgeler.isEmpty())
        m_dm.ReConn_to_DB();
    for (int i = 0; i < belgeler.size(); ++i) {
        // Asked before each document, so a cancel takes effect between documents and not in the
        // middle of one. An empty adim means no progress and no cancel.
        if (adim && !adim(i, int(belgeler.size()))) {
            o.iptal = true;
            break;
        }
        const PyBelge& b = belgeler.at(i);
        try {
            if (yazici(b) == Sonuc::Yazildi)
                ++o.yazilan;
            else
                ++o.atlanan;
        } catch (const Abort&) {
            // An Abort passes through without a summary, so the callers show no closing message.
            throw;
        } catch (const Error& e) {
            o.duran = QStringLiteral("%1 numaralı belgede durdu: %2").arg(b.pySipNo, e.message());
            break;
        }
    }
    // Reports the full count only when the walk reached its end; the answer is ignored because
    // nothing is left to cancel.
    if (adim && o.duran.isEmpty() && !o.iptal)
        adim(int(belgeler.size()), int(belgeler.size()));
    return o;
}

// The written and skipped counts are shown even when 0. The other lines appear only when they
// apply, with the reason for a stop last.
QString PazarYeriFaturaService::kapanisMesaji(const Ozet& o)
{
    QStringList l{QStringLiteral("Yazılan belge: %1").arg(o.yazilan),
                  QStringLiteral("Daha önce yazıldığı için atlanan: %1").arg(o.atlanan)};
    if (o.sifirSatir > 0)
        l << QStringLiteral("İrsaliye numarası olmadığı için atlanan satır: %1").arg(o.sifirSatir);
    if (o.iptal)
        l << QStringLiteral("İşlem kullanıcı tarafından durduruldu.");
    if (!o.duran.isEmpty())
        l << o.duran;
    return l.join(QLatin1Char('\n'));
}

} // namespace talvo
