/*
 * Compares a count with the stock ledger and stores the differences as a surplus and a shortage
 * slip, or removes them again. olustur() claims the count, lets karsilastir() compute the groups
 * on the same write connection, writes lines, then headers, and last the link on the count, all in
 * one transaction. Details know their slip only by hareketno, while the header carries the origin
 * count, so lookups and coz() start from the headers. The origin is written and compared as text.
 */
#include "stock/movements/FarkFisiService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "stock/movements/SayimFisiService.h"

#include <QHash>
#include <QUuid>
#include <cmath>

namespace talvo {

namespace {

const QString kSayac = QStringLiteral("SayimFisiHareketNo");

// sums of fractional quantities leave residues: 0 at six decimals is no difference
bool sifir(double fark)
{
    // A residue of 0.0000004 becomes 0.4 and rounds to 0; 0.000002 becomes 2 and counts as a
    // difference.
    return std::llround(fark * 1e6) == 0;
}

} // namespace

QList<qint64> FarkFisiService::farkFisleri(qint64 sayimNo)
{
    QList<qint64> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select hareketno From sss_hr_bassayimfark Where originsayimfisno=:o Order By hareketno"));
    q.bind(QStringLiteral("o"), QString::number(sayimNo)).exec();
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

// olustur() writes at most one header of each kind and refuses a count that already has a slip, so
// First 1 needs no order. No row gives nullopt.
std::optional<qint64> FarkFisiService::farkFisi(qint64 sayimNo, const QString& gc)
{
    const QVariant v = m_dm.DbBaglanti.scalar(
        QStringLiteral("Select First 1 hareketno From sss_hr_bassayimfark Where originsayimfisno=:o and gc=:gc"),
        {{QStringLiteral("o"), QString::number(sayimNo)}, {QStringLiteral("gc"), gc}});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

QList<FarkGrubu> FarkFisiService::karsilastir(qint64 sayimNo, FarkHassasiyet h, bool sadeceListede,
                                              bool yazmaBaglantisi)
{
    // Inside olustur() the read has to use the connection that holds the open transaction; a plain
    // comparison uses the reading one.
    DbConnection& db = yazmaBaglantisi ? m_dm.DbWrite : m_dm.DbBaglanti;
    SqlQuery bas = db.query(QStringLiteral("Select depokod, tarih From sss_hr_bassayimfisi Where hareketno=:h"));
    bas.bind(QStringLiteral("h"), sayimNo).exec();
    // An unknown count gives an empty list, the same result as a count with nothing to compare.
    if (!bas.next())
        return {};
    const QString depo = bas.value(0).toString().trimmed();
    const QDate tarih = bas.value(1).toDate();

    // an empty and a missing batch or barcode are one key on both sides
    QString secim, grup;
    // secim always yields three key columns, with empty text for a level that is not compared,
    // because the outer query names them as stokkod, partino and barkodno. grup holds only the
    // real keys.
    switch (h) {
    case FarkHassasiyet::BarkodNo:
        secim = QStringLiteral("x.stokkod, x.partino, x.barkodno");
        grup = QStringLiteral("x.stokkod, x.partino, x.barkodno");
        break;
    case FarkHassasiyet::PartiNo:
        secim = QStringLiteral("x.stokkod, x.partino, Cast('' As VarChar(50))");
        grup = QStringLiteral("x.stokkod, x.partino");
        break;
    case FarkHassasiyet::StokKodu:
        secim = QStringLiteral("x.stokkod, Cast('' As VarChar(50)), Cast('' As VarChar(50))");
        grup = QStringLiteral("x.stokkod");
        break;
    }
    // Counted lines enter with plus, ledger rows as out minus in, and the sum is the difference.
    // Counted 8 against 15 in and 5 out gives 8 - 10 = -2, a shortage; counted 12 gives +2. Union
    // All is needed because a plain Union would merge two equal count lines into one. Ledger rows
    // of the count date itself are included.
    const QString sql =
        QStringLiteral(
            "Select y.*, k.modelkod From (Select %1, Sum(x.fark) As fark From ("
            " Select Cast(d.stokkod As VarChar(100)) As stokkod, Cast(coalesce(trim(d.partino), '') As VarChar(50)) "
            "  As partino, Cast(coalesce(trim(d.barkodno), '') As VarChar(50)) As barkodno, d.miktar As fark"
            "  From sss_hr_detsayimfisi d Where d.hareketno=:h"
            " Union All"
            " Select g.stokkod, coalesce(trim(g.partino), ''), coalesce(trim(g.barkodno), ''),"
            "  Sum(g.cikanmiktar - g.girenmiktar)"
            "  From sss_v_stokhareket g Where g.depokod=:depo and g.tarih<=:tarih%2"
            "  Group By 1, 2, 3) x "
            "Group By %3) y (stokkod, partino, barkodno, fark) "
            "Left Join sss_kr_stokkart k On k.stokkod = y.stokkod Order By 1, 2, 3")
            .arg(secim,
                 sadeceListede ? QStringLiteral(" and g.stokkod in (Select s.stokkod From sss_hr_detsayimfisi s "
                                                "Where s.hareketno=:h)")
                               : QString(),
                 grup);
    SqlQuery q = db.query(sql);
    q.bind(QStringLiteral("h"), sayimNo).bind(QStringLiteral("depo"), depo).bind(QStringLiteral("tarih"), tarih).exec();
    QList<FarkGrubu> out;
    while (q.next()) {
        FarkGrubu g;
        g.stokKod = q.value(0).toString().trimmed();
        g.partiNo = q.value(1).toString().trimmed();
        g.barkodNo = q.value(2).toString().trimmed();
        // counted minus ledger: the ledger rows carry out minus in
        g.fark = q.value(3).toDouble();
        g.modelKod = q.value(4).toString().trimmed();
        out << g;
    }
    return out;
}

FarkSonucu FarkFisiService::olustur(qint64 sayimNo, FarkHassasiyet h, bool sadeceListede,
                                    const std::function<bool(int, int)>& ilerleme)
{
    // The model costs are read before the transaction: a cost in a foreign currency may ask
    // for a rate. A model whose cost sheet is all 0 costs 0 without a question.
    QHash<QString, double> maliyet;
    {
        SqlQuery m = m_dm.DbBaglanti.query(QStringLiteral(
            "Select modelkod From sss_kr_modelkart Where coalesce(mal_toptutar_0, 0)<>0 or "
            "coalesce(mal_toptutar_1, 0)<>0 or coalesce(mal_toptutar_2, 0)<>0 or coalesce(mal_toptutar_3, 0)<>0"));
        m.exec();
        // The codes are collected first, so the query is read to its end before
        // GetModelMaliyetList() is called.
        QStringList modeller;
        while (m.next())
            modeller << m.value(0).toString().trimmed();
        for (const QString& k : modeller)
            maliyet.insert(k, m_dm.GetModelMaliyetList(k, QString()));
    }

    FarkSonucu s;
    m_dm.writeTransaction([&] {
        // Starts from zeros inside the body, so totals and line numbers would not add up if the
        // body were run again.
        s = FarkSonucu{};
        const QString sayim = QString::number(sayimNo);
        // the claim: only a live count with no link and no slip naming it as origin
        const int n = m_dm.DbWrite.exec(
            QStringLiteral("Update sss_hr_bassayimfisi Set degisiklikno=degisiklikno+1 "
                           "Where hareketno=:h and silindi=0 and %1 and not exists "
                           "(Select 1 From sss_hr_bassayimfark f Where f.originsayimfisno=:o)")
                .arg(sayimAcikKosulu()),
            {{QStringLiteral("h"), sayimNo}, {QStringLiteral("o"), sayim}});
        if (n != 1)
            throw StokRed(kFarkZatenMesaji);
        SqlQuery bas = m_dm.DbWrite.query(
            QStringLiteral("Select depokod, tarih, saat, aciklama From sss_hr_bassayimfisi Where hareketno=:h"));
        bas.bind(QStringLiteral("h"), sayimNo).exec();
        bas.next();
        const QString depo = bas.value(0).toString().trimmed();
        const QVariant tarih = bas.value(1), saat = bas.value(2), aciklama = bas.value(3);

        const QList<FarkGrubu> gruplar = karsilastir(sayimNo, h, sadeceListede, true);
        // both numbers: the first drawn like any other (the save holds the counter's row from
        // then on), the second after it
        s.fazlaNo = m_dm.HareketNoAl(kSayac);
        // Raises the counter and reads it back in one statement: with fazlaNo 500 the shortage
        // slip gets 501. Both numbers are drawn before it is known which slips will have lines.
        SqlQuery sayac = m_dm.DbWrite.query(
            QStringLiteral("Update Referanslar Set Referans = Referans + 1 Where TabloAdi=:t Returning Referans"));
        sayac.bind(QStringLiteral("t"), kSayac).exec();
        if (!sayac.next() || sayac.value(0).isNull())
            throw Error(QStringLiteral("SayimFisiHareketNo sayacı bulunamadı."));
        s.eksikNo = sayac.value(0).toLongLong();

        // One id is shared by both headers and all of their lines; hareketno tells the slips
        // apart.
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "Insert Into sss_hr_detsayimfark (id, hareketno, sirano, stokkod, miktar, barkodno, partino, birimfiyat) "
            "Values (:id, :hareketno, :sirano, :stokkod, :miktar, :barkodno, :partino, :birimfiyat)"));
        for (int i = 0; i < gruplar.size(); ++i) {
            // Called for each group before its difference is looked at, from 1 to n, so groups
            // without a difference move the progress too. The Abort leaves the transaction body
            // and undoes the claim as well.
            if (ilerleme && !ilerleme(i + 1, int(gruplar.size())))
                throw Abort();
            const FarkGrubu& g = gruplar.at(i);
            if (sifir(g.fark))
                continue;
            const bool fazla = g.fark > 0;
            const double miktar = fazla ? g.fark : -g.fark;
            int& sira = fazla ? s.fazlaSatir : s.eksikSatir;
            ++sira;
            (fazla ? s.giren : s.cikan) += miktar;
            // A model that is not in the table, such as the empty one of a code without a stock
            // card, normally gets price 0.
            const double fiyat = maliyet.value(g.modelKod, 0.0);
            // The prepared insert is reused for each line, so the previous line's values are
            // cleared first.
            ins.clearBinds();
            ins.bind(QStringLiteral("id"), id)
                .bind(QStringLiteral("hareketno"), fazla ? s.fazlaNo : s.eksikNo)
                .bind(QStringLiteral("sirano"), sira)
                .bind(QStringLiteral("stokkod"), g.stokKod)
                .bind(QStringLiteral("miktar"), miktar)
                .bind(QStringLiteral("barkodno"), g.barkodNo)
                .bind(QStringLiteral("partino"), g.partiNo)
                .bind(QStringLiteral("birimfiyat"), fiyat)
                .exec();
        }
        // Writes one header with the count's own warehouse, date, time and note; the sys fields
        // hold the moment of the build and the user. The class name must be known to
        // stokBelgeTuruSinif(), whose result is dereferenced.
        const auto baslik = [&](qint64 no, const char* gc, const char* sinif) {
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into sss_hr_bassayimfark (id, hareketno, depokod, gc, tarih, saat, syssaat, "
                               "systarih, syskullanici, originsayimfisno, aciklama, kayit_form) Values (:id, :hareketno, "
                               ":depokod, :gc, :tarih, :saat, :syssaat, :systarih, :syskullanici, :origin, :aciklama, "
                               ":kayit_form)"),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("hareketno"), no},
                 {QStringLiteral("depokod"), depo},
                 {QStringLiteral("gc"), QLatin1String(gc)},
                 {QStringLiteral("tarih"), tarih},
                 {QStringLiteral("saat"), saat},
                 {QStringLiteral("syssaat"), TDm::GetSqlTime()},
                 {QStringLiteral("systarih"), TDm::GetSqlDate()},
                 {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi},
                 {QStringLiteral("origin"), sayim},
                 {QStringLiteral("aciklama"), aciklama},
                 {QStringLiteral("kayit_form"), stokBelgeTuruSinif(QLatin1String(sinif))->formNo}});
        };
        // A header is written only for a slip that has lines. The link becomes "500,501" with both
        // slips and "501" with a shortage alone.
        QStringList link;
        if (s.fazlaSatir > 0) {
            baslik(s.fazlaNo, "G", "TFrmSayimFazlasi");
            link << QString::number(s.fazlaNo);
        }
        if (s.eksikSatir > 0) {
            baslik(s.eksikNo, "C", "TFrmSayimEksigi");
            link << QString::number(s.eksikNo);
        }
        s.link = link.join(u',');
        // Without any difference the link stays untouched; the count then keeps only the raised
        // degisiklikno from the claim.
        if (!link.isEmpty())
            m_dm.DbWrite.exec(
                QStringLiteral("Update sss_hr_bassayimfisi Set link_sayimfarkfisno=:l Where hareketno=:h"),
                {{QStringLiteral("l"), s.link}, {QStringLiteral("h"), sayimNo}});
    });
    return s;
}

void FarkFisiService::coz(qint64 sayimNo)
{
    m_dm.writeTransaction([&] {
        const QString sayim = QString::number(sayimNo);
        SqlQuery q = m_dm.DbWrite.query(
            QStringLiteral("Select hareketno From sss_hr_bassayimfark Where originsayimfisno=:o"));
        q.bind(QStringLiteral("o"), sayim).exec();
        // The numbers must be read before the headers go, since nothing in the detail rows names
        // the count.
        QList<qint64> nolar;
        while (q.next())
            nolar << q.value(0).toLongLong();
        m_dm.DbWrite.exec(QStringLiteral("Delete From sss_hr_bassayimfark Where originsayimfisno=:o"),
                          {{QStringLiteral("o"), sayim}});
        for (const qint64 no : nolar)
            m_dm.DbWrite.exec(QStringLiteral("Delete From sss_hr_detsayimfark Where hareketno=:h"),
                              {{QStringLiteral("h"), no}});
        // An empty link is one of the conditions of the claim in olustur(), so the count can be
        // built again afterwards.
        m_dm.DbWrite.exec(QStringLiteral("Update sss_hr_bassayimfisi Set link_sayimfarkfisno='', "
                                         "degisiklikno=degisiklikno+1 Where hareketno=:h"),
                          {{QStringLiteral("h"), sayimNo}});
    });
}

} // namespace talvo
