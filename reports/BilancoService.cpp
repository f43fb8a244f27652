/*
 * Fills a memory table with the balance sheet or income statement rows and turns that table into a
 * workbook. topla lists the chart accounts of the chosen classes, has the database sum the voucher
 * lines per account and currency, and adds those sums up by account prefix in memory, once for the
 * period and once for the carry-over. The two BilancoTuru constants decide the classes and titles.
 * kitap only reads what topla left in the table, so it runs second and needs the sum level topla
 * derived from the ticked levels.
 */
#include "reports/BilancoService.h"

#include "core/RaporKosulu.h"
#include "platform/Database.h"
#include "platform/MemTable.h"
#include "reports/FisRaporService.h"

#include <QMap>
#include <cmath>

namespace talvo {

namespace {

const char* const kBicim = "###,##0.00";

// Rounds to whole hundredths before comparing, so leftovers of floating-point sums count as zero:
// 0.004 becomes 0, while 0.006 becomes 1 and does not.
bool sifir(double v)
{
    return std::llround(v * 100.0) == 0;
}

// sum() gives null when every amount in its group is null; such a group counts as 0.
double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The line's amount column in a currency: "df.borctutarusd".
QString kolon(const char* taraf, const QString& pb)
{
    return QStringLiteral("df.%1tutar%2").arg(QLatin1String(taraf), pb.toLower());
}

// Each line in its own currency's converted column (the company currencies of "Hepsi").
QString kendiKolonu(const char* taraf)
{
    // There is no else branch: a line in a currency outside these four yields null, which sum()
    // skips. A USD line takes its debit from df.borctutarusd.
    QString s = QStringLiteral("case df.parabirimi");
    for (const char* pb : {"TL", "USD", "EUR", "GBP"})
        s += QStringLiteral(" when '%1' then %2").arg(QLatin1String(pb), kolon(taraf, QLatin1String(pb)));
    return s + QStringLiteral(" end");
}

} // namespace

const BilancoTuru& bilancoTuru()
{
    // Static, so the reference stays valid for the services and dialogs that store it.
    static const BilancoTuru t{false, "TFBilanco", "Bilanco", "Bilanço", "BİLANÇO", 250420, "12345"};
    return t;
}

const BilancoTuru& gelirTablosuTuru()
{
    static const BilancoTuru t{true, "TFGelirTablosu", "GelirTablosu", "Gelir Tablosu", "GELİR TABLOSU", 250430, "6"};
    return t;
}

// The highest ticked level within 1 to 5 wins, so {2, 3} gives 3. Nothing ticked, or only values
// outside that range, gives 0, which kitap takes as no sum level.
int BilancoService::toplamDuzeyi(const QList<int>& duzeyler)
{
    int l = 0;
    for (int d : duzeyler)
        if (d >= 1 && d <= 5)
            l = std::max(l, d);
    return l;
}

void BilancoService::alanlar(MemTable& mt)
{
    // A table that already has fields is left alone, so topla can call this on every run.
    // appendRow in topla passes its values by position, so a change of field order here has to be
    // made there too.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), ondalik(QMetaType::Double);
    mt.addField(QStringLiteral("HesapNo"), metin);
    mt.addField(QStringLiteral("Unvan"), metin);
    for (const char* ad : {"Borc", "Alacak", "Bakiye", "Devir"})
        mt.addField(QLatin1String(ad), ondalik, QLatin1String(kBicim));
    mt.addField(QStringLiteral("Duzey"), QMetaType(QMetaType::Int));
    // The carry-over comes before the balance here, the reverse of Bakiye and Devir above.
    for (const char* ad : {"clc_sumBorc", "clc_sumAlacak", "clc_SumDevir", "clc_SumBakiye"})
        mt.addField(QLatin1String(ad), ondalik, QLatin1String(kBicim));
    mt.addField(QStringLiteral("ParaBirimi"), metin);
    mt.addField(QStringLiteral("TekBasamak"), metin);
    mt.addField(QStringLiteral("AP"), metin);
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
}

bool BilancoService::topla(const BilancoFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam) const
{
    alanlar(mt);
    mt.clear();
    const bool hepsi = !FisRaporService::kolonEki(f.dokumPB).size();
    const int l = toplamDuzeyi(f.duzeyler);

    // the accounts listed
    RaporKosulu hk(QString(), QStringLiteral("hk"));
    QStringList siniflar;
    for (const char* c = m_tur.siniflar; *c; ++c)
        siniflar << QStringLiteral("substring(hesapno from 1 for 1) = '%1'").arg(QLatin1Char(*c));
    // The brackets hold the or-list together as one condition beside those hesapKosulu adds.
    hk.ekle(QLatin1Char('(') + siniflar.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    FisRaporService::hesapKosulu(hk, f.hesapVar, f.hesap, f.duzeyVar, f.duzeyler);
    struct Hesap {
        QString no, unvan;
        int duzey;
    };
    QList<Hesap> hesaplar;
    {
        // The numbers are trimmed for the prefix sums: one padded with blanks would not be a
        // prefix of the accounts beneath it. A null level reads as 0.
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select hesapno, unvan, coalesce(duzey, 0) from om_kr_hesapplani")
                                           + hk.where() + QStringLiteral(" order by hesapno"));
        q.bindAll(hk.params()).exec();
        while (q.next())
            hesaplar.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toInt()});
    }

    // one grouped read for the period and one for the carry-over; the prefixes are summed here
    const QString borc = hepsi ? kendiKolonu("borc")
                               : QStringLiteral("case when df.parabirimi = :dpb1 then df.borctutar else %1 end")
                                     .arg(kolon("borc", f.dokumPB));
    // A line already in the output currency gives its original amount, any other line the
    // converted column. With USD as output, a USD line is read from alacaktutar and a TL line from
    // alacaktutarusd.
    const QString alacak = hepsi ? kendiKolonu("alacak")
                                 : QStringLiteral("case when df.parabirimi = :dpb2 then df.alacaktutar else %1 end")
                                       .arg(kolon("alacak", f.dokumPB));
    // With one output currency the constant 'Dokum' stands in the currency column, so both modes
    // return the same four columns and are looked up by key in the same way.
    const QString secim = hepsi ? QStringLiteral("df.hesapno, df.parabirimi")
                                : QStringLiteral("df.hesapno, cast('Dokum' as varchar(5))");
    const QString grup = hepsi ? QStringLiteral("df.hesapno, df.parabirimi") : QStringLiteral("df.hesapno");
    // The two currency parameters are bound only when the case expressions that name them are in
    // the statement. sirala follows the last ekle and comes before the first prefix sum is asked
    // for.
    const auto oku = [&](const RaporKosulu& k, OnekToplamlari& t) {
        QVariantMap p = k.params();
        if (!hepsi) {
            p.insert(QStringLiteral("dpb1"), f.dokumPB);
            p.insert(QStringLiteral("dpb2"), f.dokumPB);
        }
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select %1, sum(%2), sum(%3) from om_hr_basfis bf join om_hr_detfis df on df.hareketno = "
                           "bf.hareketno %4 group by %5")
                .arg(secim, borc, alacak, k.where(), grup));
        q.bindAll(p).exec();
        while (q.next())
            t.ekle(q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), sayi(q.value(2)), sayi(q.value(3)));
        t.sirala();
    };
    OnekToplamlari donem, devir;
    {
        RaporKosulu k(QString(), QStringLiteral("bk"));
        if (f.tarihVar)
            k.tarihAraligi(QStringLiteral("bf.tarih"), f.ilk, f.son);
        if (f.drmVar)
            k.durum(QStringLiteral("bf.drm"), f.drm);
        k.paraBirimleri(QStringLiteral("df.parabirimi"), f.filtrePB);
        oku(k, donem);
    }
    // The carry-over is everything strictly before the first day. Without a date filter it is not
    // read at all, devir stays empty and the Devir figures come out as 0.
    if (f.tarihVar) {
        RaporKosulu k(QString(), QStringLiteral("dk"));
        k.ekle(QStringLiteral("bf.tarih < %1"), f.ilk);
        if (f.drmVar)
            k.durum(QStringLiteral("bf.drm"), f.drm);
        k.paraBirimleri(QStringLiteral("df.parabirimi"), f.filtrePB);
        oku(k, devir);
    }

    // These keys have to equal the currency column that oku stored, 'Dokum' included.
    const QStringList pbler = hepsi ? m_dm.SLParaBirimleri : QStringList{QStringLiteral("Dokum")};
    mt.beginUpdate();
    int id = 0, say = 0;
    for (const Hesap& h : hesaplar) {
        const QMap<QString, OnekToplamlari::Toplam> d = donem.topla(h.no);
        const QMap<QString, OnekToplamlari::Toplam> o = devir.topla(h.no);
        for (const QString& pb : pbler) {
            const OnekToplamlari::Toplam t = d.value(pb), od = o.value(pb);
            const double dv = od.borc - od.alacak;
            // Debit and credit are tested separately, so an account with 500 on both sides is
            // still listed with a balance of 0. The carry-over is tested net.
            if (sifir(dv) && sifir(t.borc) && sifir(t.alacak))
                continue;
            // With a carry-over of 100, a debit of 50 and a credit of 30 the balance is 120 when
            // the carry-over counts and 20 when it does not; Devir shows 100 either way.
            const double bakiye = (f.devirEtkilesin ? dv : 0.0) + t.borc - t.alacak;
            // A parent account already contains the lines of its children, so only rows at one
            // level fill the sum fields; adding up all rows would count the same lines repeatedly.
            const bool toplamda = h.duzey == l;
            mt.appendRow(QVariantList{hepsi ? h.no + u'(' + pb + u')' : h.no,
                                      h.unvan,
                                      t.borc,
                                      t.alacak,
                                      bakiye,
                                      dv,
                                      h.duzey,
                                      toplamda ? t.borc : 0.0,
                                      toplamda ? t.alacak : 0.0,
                                      toplamda ? dv : 0.0,
                                      toplamda ? bakiye : 0.0,
                                      pb,
                                      h.no.left(1),
                                      h.no.startsWith(u'1') || h.no.startsWith(u'2') ? QStringLiteral("AKTİF")
                                                                                     : QStringLiteral("PASİF"),
                                      ++id});
        }
        // Counts accounts, listed or not, and asks at every 200th. On a refusal the half-filled
        // table is emptied before updates resume.
        if (devam && ++say % 200 == 0 && !devam(say)) {
            mt.clear();
            mt.endUpdate();
            return false;
        }
    }
    mt.endUpdate();
    return true;
}

RaporKitabi BilancoService::kitap(const MemTable& mt, int toplamDuzeyi) const
{
    using T = RaporKitabi::Tur;
    RaporKitabi k;
    k.baslik = QString::fromUtf8(m_tur.rapor);
    k.baslikSutunu = 4;
    k.sutunlar = {{QStringLiteral("AP"), T::Metin, {}},
                  {QStringLiteral("HESAPNO"), T::Metin, {}},
                  {QStringLiteral("UNVAN"), T::Metin, {}},
                  {QStringLiteral("ONCEKI BAKIYE"), T::Sayi, {}},
                  {QStringLiteral("SONRAKI DONEM"), T::Sayi, {}}};
    QMap<QString, std::pair<double, double>> toplam;   // currency -> aktif, pasif
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString ap = mt.value(r, QStringLiteral("AP")).toString();
        const double bakiye = mt.value(r, QStringLiteral("Bakiye")).toDouble();
        k.satirlar << QVariantList{ap, mt.value(r, QStringLiteral("HesapNo")), mt.value(r, QStringLiteral("Unvan")),
                                   mt.value(r, QStringLiteral("Devir")), bakiye};
        // Level 0 lets every row into the totals.
        if (toplamDuzeyi != 0 && mt.value(r, QStringLiteral("Duzey")).toInt() != toplamDuzeyi)
            continue;
        auto& t = toplam[mt.value(r, QStringLiteral("ParaBirimi")).toString()];
        (ap == QStringLiteral("AKTİF") ? t.first : t.second) += bakiye;
    }
    // An empty table still gets its two total rows, both 0.
    if (toplam.isEmpty())
        toplam.insert(QStringLiteral("Dokum"), {0.0, 0.0});
    for (auto it = toplam.cbegin(); it != toplam.cend(); ++it) {
        const QString ek = it.key() == QLatin1String("Dokum") ? QString() : u' ' + it.key();
        k.hazirToplamlar << QVariantList{QVariant(), QVariant(), QVariant(), QStringLiteral("TOPLAM AKTİF") + ek, it.value().first};
        k.hazirToplamlar << QVariantList{QVariant(), QVariant(), QVariant(), QStringLiteral("TOPLAM PASİF") + ek, it.value().second};
    }
    return k;
}

} // namespace talvo
