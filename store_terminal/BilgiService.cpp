/*
 * Turns a customer account or a product code into rows ready for display, by running SQL over the
 * TDm connection and copying each result into a small struct. On the customer side, cariRed
 * decides whether an account may be shown; adres, bakiye and satislar do not repeat that check, so
 * the caller has to ask first. On the product side, barkodStokKodu yields a stock code that can go
 * to the readers taking `kod` and `model`, and those returning lists share kodSatirlari. Ledger
 * and stock movement queries take the full account, the customer card table takes it without its
 * first letter. Nothing is cached between calls.
 */
#include "store_terminal/BilgiService.h"

#include "platform/Database.h"
#include "platform/Format.h"
#include "store_terminal/Dm.h"

namespace kaspo {

namespace {

// the card number of the ledger group: the account without its first letter
QString kartNumarasi(const QString& kartNo)
{
    // "M00123" becomes "00123". The trim has to come first, or a leading blank would be dropped in
    // place of the letter. An empty account stays empty.
    return kartNo.trimmed().mid(1);
}

// The rows `sql` gives for the card or model code ":k", each made by `satir`.
template <class Satir, class F>
QList<Satir> kodSatirlari(TDm& dm, const QString& sql, const QString& kod, F satir)
{
    // The statement must name its parameter ":k"; it may use it several times, as fiyatlar does.
    // `satir` sees the query already positioned on a row and must only read columns from it.
    talvo::SqlQuery q = dm.DbBaglanti.query(sql);
    q.bind(QStringLiteral("k"), kod).exec();
    QList<Satir> out;
    while (q.next())
        out.append(satir(q));
    return out;
}

} // namespace

QString BilgiService::ayUnvani(int ay)
{
    static const QStringList aylar{QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                                   QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                                   QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                                   QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    // The range check keeps aylar.at() within bounds: 1 reads index 0, 12 reads index 11, and 0 or
    // 13 gives an empty string.
    return ay >= 1 && ay <= 12 ? aylar.at(ay - 1) : QString();
}

QString BilgiService::cariAramaSql() const
{
    // The "%" in 'M%' survives arg(), because only a percent sign followed by a digit is a
    // placeholder. KartYetkim supplies a whole SQL condition on kartno, which is why it is
    // inserted as text and not bound.
    return QStringLiteral("Select KartNo, Unvan, Il From V_CARIHESAPLAR Where aktif=1 and KartNo like 'M%' and %1")
        .arg(m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("MUSTERI"), QStringLiteral("kartno")));
}

QString BilgiService::cariRed(const QString& kartNo)
{
    const QString k = kartNo.trimmed();
    // "First 1 1" fetches the constant 1 from at most one row, so a valid result means only that a
    // matching account exists within the user's cards.
    const bool yetkili =
        m_dm.DbBaglanti
            .scalar(QStringLiteral("Select First 1 1 From v_carihesaplar Where kartno=:k and %1")
                        .arg(m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("MUSTERI"), QStringLiteral("kartno"))),
                    {{QStringLiteral("k"), k}})
            .isValid();
    // This test comes before the one for inactive accounts, so an account outside the user's cards
    // gives kGecersiz whether it is active or not. An account without a title is refused in the
    // same way.
    if (!yetkili || m_dm.GetCariUnvanList(k).isEmpty())
        return kGecersiz;
    if (!m_dm.DbBaglanti
             .scalar(QStringLiteral("Select First 1 1 From v_carihesaplar Where kartno=:k and aktif=1"),
                     {{QStringLiteral("k"), k}})
             .isValid())
        return kPasif;
    return {};
}

QStringList BilgiService::adres(const QString& kartNo)
{
    // The card table keys customers by group '120' plus the number without its letter, hence
    // kartNumarasi below. Eight columns are read, but the first two are joined, which leaves seven
    // entries.
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select TelNo, Tel2, Cep, Adres, Semt, Il, VergiNo, VergiDaire From OM_KR_MSKART Where Kebir='120' and KartNo=:k"));
    q.bind(QStringLiteral("k"), kartNumarasi(kartNo)).exec();
    // No card gives an empty list, not seven empty strings, so callers must check the size before
    // indexing.
    if (!q.next())
        return {};
    const auto v = [&](int i) { return q.value(i).toString().trimmed(); };
    // The positions are the contract with the caller: both phone numbers as one entry, then Cep,
    // Adres, Semt, Il, VergiNo and VergiDaire. The " - " is there even if one or both numbers are
    // empty.
    return {v(0) + QStringLiteral(" - ") + v(1), v(2), v(3), v(4), v(5), v(6), v(7)};
}

QList<BilgiAySatiri> BilgiService::bakiye(const QString& kartNo)
{
    // deleted ledger rows are no balance
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select extract(year from tarih), extract(month from tarih), sum(coalesce(dborc_TL, 0)), "
        "sum(coalesce(dalacak_TL, 0)) From om_hr_carihareket Where carino=:k and coalesce(silindi, 0)=0 "
        "Group By 1, 2 Order By 2, 1"));
    q.bind(QStringLiteral("k"), kartNo.trimmed()).exec();
    QList<BilgiAySatiri> out;
    while (q.next()) {
        BilgiAySatiri s;
        s.yil = q.value(0).toInt();
        s.ay = q.value(1).toInt();
        s.borc = q.value(2).toDouble();
        s.alacak = q.value(3).toDouble();
        // Positive when debit exceeds credit: 1500 debit and 1200 credit give 300. It is the
        // month's own difference, not a running balance.
        s.sonuc = s.borc - s.alacak;
        out << s;
    }
    return out;
}

QList<BilgiSatisSatiri> BilgiService::satislar(const QString& kartNo)
{
    QList<BilgiSatisSatiri> out;
    // Two passes keep all "SV" rows ahead of the "SI" rows, each pass sorted by date and model.
    // Sales take the outgoing columns, returns the incoming ones with the sign reversed, so adding
    // up both kinds gives the net: 10 sold and 3 returned appear as 10 and -3, total 7.
    for (const bool satis : {true, false}) {
        // Only the column expressions are inserted as text, chosen from two fixed strings; account
        // and kind are bound. The join to the stock card supplies the model code, and a movement
        // whose stock code has no card drops out.
        talvo::SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("Select e.tabloadi, e.tarih, s.modelkod, %1 From SSS_V_STOKEKSTRE e Join SSS_KR_STOKKART s On "
                           "s.stokkod=e.stokkod Where e.carino=:k and e.tabloadi=:t Group By e.tabloadi, e.tarih, s.modelkod "
                           "Order By e.tarih, s.modelkod")
                .arg(satis ? QStringLiteral("sum(coalesce(e.cikanmiktar, 0)), sum(coalesce(e.cikantutarytl, 0))")
                           : QStringLiteral("0 - sum(coalesce(e.girenmiktar, 0)), 0 - sum(coalesce(e.girentutarytl, 0))")));
        q.bind(QStringLiteral("k"), kartNo.trimmed())
            .bind(QStringLiteral("t"), satis ? QStringLiteral("SV") : QStringLiteral("SI"))
            .exec();
        while (q.next()) {
            BilgiSatisSatiri s;
            s.tabloAdi = q.value(0).toString().trimmed();
            s.tarih = q.value(1).toDate();
            s.modelKod = q.value(2).toString().trimmed();
            s.miktar = q.value(3).toDouble();
            s.tutar = q.value(4).toDouble();
            out << s;
        }
    }
    return out;
}

QList<BilgiMtSatiri> BilgiService::temsilciMusterileri(const QString& kullanici)
{
    // There is no filter on aktif here, so inactive customers of the representative are listed
    // too.
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral(" Select kartno, unvan From v_carihesaplar Where musteritemsilcisi=:mt Order by unvan "));
    q.bind(QStringLiteral("mt"), kullanici).exec();
    QList<BilgiMtSatiri> out;
    while (q.next())
        out.append({q.value(0).toString().trimmed(), q.value(1).toString(), QString(), 0, 0});
    // The figures are filled in once the customer query has been read to its end. Each customer
    // costs three more queries, so 50 customers mean 151 in total.
    for (BilgiMtSatiri& s : out) {
        s.limit = Limit(s.kartNo);
        s.giden = Giden(s.kartNo);
        s.sonSevk = SonSevk(s.kartNo);
    }
    return out;
}

double BilgiService::Limit(const QString& kartNo)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select adetlimit From OM_KR_MSKART Where Kebir='120' and KartNo=:k"));
    q.bind(QStringLiteral("k"), kartNumarasi(kartNo)).exec();
    // Stays 0 when there is no card or the limit is null, so a caller cannot tell "no limit
    // entered" from a limit of zero. Should several cards match, the last one read counts.
    double limit = 0;
    while (q.next())
        limit = q.value(0).toDouble();
    return limit;
}

double BilgiService::Giden(const QString& kartNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select sum(coalesce(cikanmiktar, 0) - coalesce(girenmiktar, 0)) From SSS_V_STOKEKSTRE "
                               "Where carino=:k and tabloadi in ('SV', 'SI')"),
                {{QStringLiteral("k"), kartNo.trimmed()}})
        .toDouble();
}

QString BilgiService::SonSevk(const QString& kartNo)
{
    // max() returns one row even if nothing matches, holding null, so the value has to be tested
    // and not just the presence of a row. Returns ("SI") do not count as a despatch.
    const QVariant t = m_dm.DbBaglanti.scalar(
        QStringLiteral("Select max(tarih) From SSS_V_STOKEKSTRE Where carino=:k and tabloadi='SV'"),
        {{QStringLiteral("k"), kartNo.trimmed()}});
    return t.isNull() || !t.toDate().isValid() ? QString() : talvo::fmt::dateToStr(t.toDate());
}

bool BilgiService::barkodGosterilir(const QString& kod)
{
    const QString bas = kod.left(3);
    // "869012345678" with its 12 characters is not shown, while the 13 characters of
    // "8690123456789" are; "200001230005" is shown at 12.
    return (kod.size() == 12 && bas != QLatin1String("869") && bas != QLatin1String("868")) || kod.size() > 12;
}

std::optional<QString> BilgiService::barkodStokKodu(const QString& kod)
{
    // An empty code gives a null character, which matches none of the kinds below and ends in
    // nullopt.
    const QChar tur = kod.isEmpty() ? QChar() : kod.at(0);
    const auto stok = [&](const QString& sql, const QVariantMap& b) {
        return m_dm.DbBaglanti.scalar(sql, b).toString().trimmed();
    };
    if (tur >= u'1' && tur <= u'4') {
        // the document's number and line, read by position; anything else is no such code
        bool ok1 = false, ok2 = false;
        // Example: "200001230005" splits into kind 2, number "0000123" = 123 and line "0005" = 5.
        // Characters after the twelfth are ignored.
        const qint64 no = kod.mid(1, 7).toLongLong(&ok1);
        const int sira = kod.mid(8, 4).toInt(&ok2);
        // The number conversions alone would accept a sign or surrounding blanks, as in "+000123",
        // so each position is checked to be a digit. qMin keeps the end of the range inside a code
        // shorter than 12 characters, which is then refused by the length test.
        const bool rakam = std::all_of(kod.cbegin() + 1, kod.cbegin() + qMin<qsizetype>(kod.size(), 12),
                                       [](QChar c) { return c.isDigit(); });
        if (kod.size() < 12 || !ok1 || !ok2 || !rakam)
            return std::nullopt;
        // The order follows the first character, "1" to "4", as the index is that character minus
        // '1'. Each entry ends with the table's own number column, so that "=:no" can be appended
        // to it.
        static const char* const tablolar[] = {"SSS_HR_DetPaketleme Where PaketlemeNo", "SSS_HR_DetUretimdenMalGiris Where HareketNo",
                                               "SSS_HR_DetMalGiris Where HareketNo", "TEK_HR_DetIstasyonHareket Where HareketNo"};
        return stok(QStringLiteral("Select First 1 StokKod From %1=:no and SiraNo=:sira")
                        .arg(QLatin1String(tablolar[tur.unicode() - u'1'])),
                    {{QStringLiteral("no"), no}, {QStringLiteral("sira"), sira}});
    }
    const QVariantMap b{{QStringLiteral("k"), kod}};
    if (tur == u'5')
        return stok(QStringLiteral("Select First 1 stokkod From sss_kr_seribarkod Where barkod=:k"), b);
    if (tur == u'6')
        return stok(QStringLiteral("Select First 1 StokKod From SSS_KR_STOKKART Where asortibarkod=:k"), b);
    if (tur == u'8' || tur == u'9')
        return stok(QStringLiteral("Select First 1 StokKod From SSS_KR_STOKKART Where Barkod=:k"), b);
    // Differs from an empty string: nullopt means the first character names no kind, while an
    // empty string means the lookup ran and found no stock code.
    return std::nullopt;
}

QString BilgiService::resim(const QString& kod, bool model)
{
    return m_dm.DbBaglanti
        .scalar(model ? QStringLiteral("Select Resim From SSS_KR_MODELKART Where ModelKod=:k")
                      : QStringLiteral("Select Resim From SSS_KR_STOKKART Where StokKod=:k"),
                {{QStringLiteral("k"), kod}})
        .toString()
        .trimmed();
}

QList<BilgiFiyatSatiri> BilgiService::fiyatlar(const QString& kod, bool model)
{
    // every list, also one without the product
    const QString satirlar = model ? QStringLiteral("d.Kod in (Select s.StokKod From SSS_KR_STOKKART s Where s.ModelKod=:k)")
                                   : QStringLiteral("d.Kod=:k");
    // The four subqueries keep a price list in the result even if it has no price for the product;
    // its null prices then read as 0. For a model each column takes its own maximum over the stock
    // codes: 100 and 120 give 120, and tl1 and usd may come from different stock codes.
    return kodSatirlari<BilgiFiyatSatiri>(
        m_dm,
        QStringLiteral("Select b.ListeNo, b.ACIKLAMA, (Select max(d.tl1) From SSS_PR_DetFiyatListe d Where d.ListeNo=b.ListeNo "
                       "and %1), (Select max(d.tl2) From SSS_PR_DetFiyatListe d Where d.ListeNo=b.ListeNo and %1), "
                       "(Select max(d.usd) From SSS_PR_DetFiyatListe d Where d.ListeNo=b.ListeNo and %1), "
                       "(Select max(d.eur) From SSS_PR_DetFiyatListe d Where d.ListeNo=b.ListeNo and %1) "
                       "From SSS_PR_BasFiyatListe b Order By b.ACIKLAMA")
            .arg(satirlar),
        kod, [](const talvo::SqlQuery& q) {
            return BilgiFiyatSatiri{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(),
                                    q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble()};
        });
}

QList<BilgiMevcutSatiri> BilgiService::mevcut(const QString& kod, bool model)
{
    // A model lists each balance other than zero, negative ones included, while a stock code lists
    // only positive ones. With 5 in and 8 out, the -3 appears for the model but not for the stock
    // code.
    return kodSatirlari<BilgiMevcutSatiri>(
        m_dm,
        QStringLiteral("Select depokod, stokkod, sum(coalesce(girenmiktar, 0) - coalesce(cikanmiktar, 0)) From "
                       "SSS_V_STOKEKSTRE Where %1=:k Group By depokod, stokkod Having sum(coalesce(girenmiktar, 0) - "
                       "coalesce(cikanmiktar, 0)) %2 0 Order By depokod, stokkod")
            .arg(model ? QStringLiteral("modelkod") : QStringLiteral("stokkod"), model ? QStringLiteral("<>") : QStringLiteral(">")),
        kod, [](const talvo::SqlQuery& q) {
            return BilgiMevcutSatiri{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toDouble()};
        });
}

QList<BilgiHareketSatiri> BilgiService::hareketler(const QString& kod, bool model)
{
    // a model: the days its sales exceed its returns; a stock code: those its returns exceed its sales
    QList<BilgiHareketSatiri> out = kodSatirlari<BilgiHareketSatiri>(
        m_dm,
        QStringLiteral("Select tarih, carino, parabirimi, sum(coalesce(cikanmiktar, 0) - coalesce(girenmiktar, 0)), avg(%1) "
                       "From SSS_V_STOKEKSTRE Where %2=:k and tabloadi in ('SV', 'SI') Group By tarih, carino, parabirimi "
                       "Having sum(coalesce(cikanmiktar, 0) - coalesce(girenmiktar, 0)) %3 0 Order By tarih")
            .arg(model ? QStringLiteral("coalesce(birimfiyat, 0) + coalesce(birimfiyat2, 0)") : QStringLiteral("birimfiyat2"),
                 model ? QStringLiteral("modelkod") : QStringLiteral("stokkod"), model ? QStringLiteral(">") : QStringLiteral("<")),
        kod, [](const talvo::SqlQuery& q) {
            BilgiHareketSatiri h;
            h.tarih = q.value(0).toDate();
            h.cariNo = q.value(1).toString().trimmed();
            h.paraBirimi = q.value(2).toString().trimmed();
            h.miktar = q.value(3).toDouble();
            h.fiyat = q.value(4).toDouble();
            return h;
        });
    // Titles are looked up after the query has been read, once per row, so an account that appears
    // on several days is looked up each time.
    for (BilgiHareketSatiri& h : out)
        h.cariUnvan = m_dm.GetCariUnvanList(h.cariNo);
    return out;
}

QList<BilgiUretimSatiri> BilgiService::uretim(const QString& kod, bool model)
{
    const QString kart = model ? QStringLiteral("s.ModelKod=:k") : QStringLiteral("s.StokKod=:k");
    // Open at a station is the quantity less what was finished and what was scrapped: 10 - (6 + 1)
    // = 3. The condition in the query tests each detail line before summing, so lines with less
    // than one piece open either way are left out and cannot add up to a total.
    const QString istasyonAcik = QStringLiteral("coalesce(d.Miktar, 0) - (coalesce(d.BMiktar, 0) + coalesce(d.FireMiktar, 0))");
    QList<BilgiUretimSatiri> out = kodSatirlari<BilgiUretimSatiri>(
        m_dm,
        QStringLiteral("Select h.FasoncuKod, h.IstasyonNo, s.NitelikVeri1, sum(%1) From TEK_HR_DetIstasyonHareket d Join "
                       "TEK_HR_BasIstasyonHareket h On h.HareketNo=d.HareketNo Join SSS_KR_STOKKART s On s.StokKod=d.StokKod "
                       "Where coalesce(h.silindi, 0)=0 and %2 and (%1 >= 1 or %1 <= -1) Group By 1, 2, 3 Order By 1, 2, 3")
            .arg(istasyonAcik, kart),
        kod, [&kod](const talvo::SqlQuery& q) {
            // The select list begins with the subcontractor and the struct with the station, hence
            // index 1 before 0. stokKod receives the code asked for, so for a model it holds the
            // model code.
            return BilgiUretimSatiri{q.value(1).toString().trimmed(), q.value(0).toString().trimmed(), kod,
                                     q.value(2).toString().trimmed(), q.value(3).toDouble()};
        });
    const QString emirAcik = QStringLiteral("coalesce(d.Miktar, 0) - coalesce(d.BMiktar, 0)");
    // Production orders follow the station rows and have neither station nor subcontractor
    // columns, so fixed texts fill those fields. Scrap is not deducted here: 10 ordered and 4 done
    // leave 6.
    out += kodSatirlari<BilgiUretimSatiri>(
        m_dm,
        QStringLiteral("Select s.NitelikVeri1, sum(%1) From TEK_HR_DetUretimEmri d Join TEK_HR_BasUretimEmri b On "
                       "b.UretimEmriNo=d.UretimEmriNo Join SSS_KR_STOKKART s On s.StokKod=d.StokKod Where "
                       "coalesce(b.silindi, 0)=0 and %2 and (%1 >= 1 or %1 <= -1) Group By 1 Order By 1")
            .arg(emirAcik, kart),
        kod, [&kod](const talvo::SqlQuery& e) {
            return BilgiUretimSatiri{QStringLiteral("Uretim Emri"), QStringLiteral("YONETIM"), kod,
                                     e.value(0).toString().trimmed(), e.value(1).toDouble()};
        });
    return out;
}

} // namespace kaspo
