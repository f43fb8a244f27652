/*
 * Answers the till's lookups: prices, default customer, store cash desk, pictures, customer cards,
 * card devices, staff names and exchange rates. Values are bound wherever a query runs here; where
 * a column or table name varies, it is checked against the database's own columns or chosen from
 * fixed names. Missing data mostly comes back as an empty result, a zero or a placeholder, which
 * the caller has to handle. The two stock list methods only build SQL text and leave running it to
 * others.
 */
#include "pos/HizliSatisService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Errors.h"
#include "pos/HizliSatisFisi.h"
#include "shell/MenuServicePrefs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvo {

namespace {

// Accepts one to four digits with blanks around them: "12" and " 7 " pass, "-1", "1a" and "12345"
// do not. The length limit also means that the later toInt cannot overflow.
bool tamSayi(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,4}$"));
    return re.match(s.trimmed()).hasMatch();
}

} // namespace

FiyatAyari FiyatAyari::kullanici()
{
    // The values are passed by position, so their order has to match the one FiyatAyari expects:
    // source, cash choice, instalment choice.
    const UserPrefs& p = userPrefs();
    return {p.PerakendeFiyat, p.PerakendePesinFiyat, p.PerakendeTaksitFiyat};
}

std::optional<QString> HizliSatisService::fiyatKolonu(const QString& onEk, const QString& ayar)
{
    // an unset preference is the card's first price column (as for the other documents)
    const QString secim = ayar.trimmed().isEmpty() ? QString::number(kartFiyatSutunu(ayar)) : ayar;
    if (!tamSayi(secim))
        return std::nullopt;
    // Going through toInt drops blanks and leading zeros, so "satisfiyat" with " 03" becomes
    // "satisfiyat3".
    const QString ad = onEk + QString::number(secim.trimmed().toInt());
    // Firebird keeps unquoted names in upper case and pads them with blanks in its system tables,
    // hence toUpper and trim. A number without a matching column gives nullopt instead of a
    // failing price query.
    const QVariant var = m_dm.DbBaglanti.scalar(
        QStringLiteral("select 1 from rdb$relation_fields where rdb$relation_name = 'SSS_KR_STOKKART' "
                       "and trim(rdb$field_name) = :f"),
        {{QStringLiteral("f"), ad.toUpper()}});
    if (!var.isValid())
        return std::nullopt;
    return ad;
}

double HizliSatisService::Fiyat(const QString& pTip, const QString& pStokKod)
{
    return Fiyat(pTip, pStokKod, FiyatAyari::kullanici());
}

double HizliSatisService::Fiyat(const QString& pTip, const QString& pStokKod, const FiyatAyari& ayar)
{
    // Anything other than exactly "Pesin" is priced as an instalment sale.
    const bool pesin = pTip == QLatin1String("Pesin");
    const QString secim = pesin ? ayar.pesin : ayar.taksit;
    double fiyat = 0;
    // A source other than 0 reads the price list whose number is the user's choice; 0 reads a
    // column of the stock card. An unset choice gives a price of 0 with the list, while with the
    // card fiyatKolonu falls back to a default column.
    if (ayar.kaynak != 0) {
        if (!tamSayi(secim))
            return 0;
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select tl2 from sss_pr_detfiyatliste where listeno = :l and kod = :k"));
        q.bind(QStringLiteral("l"), secim.trimmed().toInt()).bind(QStringLiteral("k"), pStokKod).exec();
        while (q.next())
            fiyat = q.value(0).toDouble();   // the last row counts
        return fiyat;
    }
    const std::optional<QString> kolon = fiyatKolonu(pesin ? QStringLiteral("satisfiyat") : QStringLiteral("taksitfiyat"), secim);
    if (!kolon)
        return 0;
    // the column name comes from the whitelist above, never from the text as typed
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select %1 from sss_kr_stokkart where stokkod = :k").arg(*kolon));
    q.bind(QStringLiteral("k"), pStokKod).exec();
    while (q.next())
        fiyat = q.value(0).toDouble();
    return fiyat;
}

QString HizliSatisService::varsayilanMusteri()
{
    // The user's own choice goes before the company-wide parameter. If neither is set, the result
    // is empty.
    const QString kisisel = userPrefs().varsayilanmusteri.trimmed();
    if (!kisisel.isEmpty())
        return kisisel;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select veri from sispar2 where nitelik = 'VARSAYILANMUSTERI'"))
        .toString()
        .trimmed();
}

QString HizliSatisService::magazaKasasi(const QString& depoKod)
{
    // A blank warehouse must stop here, since it names no store to search for.
    if (depoKod.trimmed().isEmpty())
        return {};
    // a store lists its warehouses as "D1;D2"
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select kasa from sss_kr_magaza where coalesce(flgaktif, 1) = 1 and coalesce(trim(kasa), '') <> '' "
        "and (';' || depokod || ';') containing (';' || :d || ';') order by magazakod"));
    // The query puts separators around both sides, so D1 is sought as ";D1;" in ";D1;D2;" and does
    // not match a store that only lists D10. If several active stores share the warehouse, the
    // first by magazakod that has a cash desk wins.
    q.bind(QStringLiteral("d"), depoKod.trimmed()).exec();
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

// Only composes the message; that the account is missing has to be established by the caller. A
// blank customer number gets advice on choosing one, a given number is named in the text.
QString HizliSatisService::musteriHesabiYok(const QString& cariNo)
{
    const QString bos = QStringLiteral("Ön Muhasebe Hesabı boş olamaz");
    if (cariNo.trimmed().isEmpty())
        return bos + QStringLiteral("\nMüşteri seçiniz: \"Müşteri\" ile kayıtlı bir müşteri seçin ya da \"Yeni Müşteri\" "
                                    "ile açın. Her yeni satışa gelen müşteri, kişisel tercihlerdeki \"Varsayılan Satış "
                                    "Müşteri\"dir.");
    return bos + QStringLiteral("\n%1 müşterisinin ön muhasebe hesabı yok: \"Müşteri\" ile hesabı olan bir müşteri "
                                "seçin ya da cari kartında HesapNo giriniz.")
                     .arg(cariNo.trimmed());
}

QString HizliSatisService::bosResim() const
{
    return QDir(m_dm.ExeYolu).filePath(QStringLiteral("resimler/bos.jpg"));
}

QString HizliSatisService::modelResmi(const QString& modelKod)
{
    try {
        const QString ad = m_dm.GetModelResimList(modelKod);
        const QString klasor = userPrefs().glbResimYolu;
        if (!ad.isEmpty() && !klasor.isEmpty()) {
            // The name comes from the database and the folder from the user's settings, so the
            // file may not be there on this machine. Only an existing file is returned; otherwise
            // the placeholder path is, and that one is not checked.
            const QString yol = QDir(klasor).filePath(ad);
            if (QFileInfo(yol).isFile())
                return yol;
        }
    } catch (const Error&) {
        // an unreadable name gets the placeholder like a missing file
    }
    return bosResim();
}

// Takes the number without "P" and puts the prefix back in CariNo. If there is no such card it
// returns false with fis untouched, which lets oku keep the details stored on the sale.
bool HizliSatisService::musteriOku(const QString& kartNo, HizliSatisFisi& fis)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select kartno, ad, soyad, adres, tcno, vergino, vergidairesi, ilce, il, cep1, tel1, ulke, resim, "
        "onmhshesapno, yetkili from om_kr_musteri where kartno = :k"));
    q.bind(QStringLiteral("k"), kartNo).exec();
    if (!q.next())
        return false;
    fis.CariNo = QStringLiteral("P") + q.str(QStringLiteral("kartno"));
    fis.CariUnvan = q.str(QStringLiteral("ad")) + QLatin1Char(' ') + q.str(QStringLiteral("soyad"));
    fis.Adres = q.str(QStringLiteral("adres"));
    // The receipt has one field for both numbers: tcno wins when it is filled in, and vergino is
    // used only when it is blank.
    const QString tc = q.str(QStringLiteral("tcno")).trimmed();
    fis.VergiNo = tc.isEmpty() ? q.str(QStringLiteral("vergino")) : tc;
    fis.VergiDairesi = q.str(QStringLiteral("vergidairesi"));
    fis.Semt = q.str(QStringLiteral("ilce"));
    fis.iL = q.str(QStringLiteral("il"));
    fis.Cep = q.str(QStringLiteral("cep1"));
    fis.Telefon = q.str(QStringLiteral("tel1"));
    fis.Ulke = q.str(QStringLiteral("ulke"));
    fis.Resim = q.str(QStringLiteral("resim"));
    fis.OnMhsHesapNo = q.str(QStringLiteral("onmhshesapno"));
    fis.Yetkili = q.str(QStringLiteral("yetkili"));
    return true;
}

QList<PosCihazi> HizliSatisService::posCihazlari(const QString& kullanici)
{
    QList<PosCihazi> out;
    // Only devices the user holds a POSCIHAZI right for are listed. A device whose bank is not
    // found stays in the list with an empty name, thanks to the left join and coalesce.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select coalesce(b.unvan, ''), c.kartno from om_kr_kkcihaztanim c "
        "left join om_kr_bankalar b on b.bankano = cast(c.bankano as varchar(50)) "
        "where exists (select 1 from kartyetkileri y where y.tip = 'POSCIHAZI' and y.kartno = c.kartno "
        "and y.kullaniciadi = :u and y.yetki = 1) order by c.kartno"));
    q.bind(QStringLiteral("u"), kullanici).exec();
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

std::optional<PosHesaplari> HizliSatisService::posHesaplari(const QString& posNo)
{
    if (posNo.trimmed().isEmpty())
        return std::nullopt;
    // The titles come from subqueries on active accounts only. A closed account therefore gives an
    // empty title while its number is still returned, and the device itself is not lost.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select c.portfoyno, c.tahsilhesapno, "
        "(select h.unvan from om_kr_hesapplani h where h.hesapno = c.portfoyno and h.aktif = 1), "
        "(select h.unvan from om_kr_hesapplani h where h.hesapno = c.tahsilhesapno and h.aktif = 1) "
        "from om_kr_kkcihaztanim c where c.kartno = :k"));
    q.bind(QStringLiteral("k"), posNo.trimmed()).exec();
    if (!q.next())
        return std::nullopt;
    return PosHesaplari{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}

std::optional<QString> HizliSatisService::plsKsyUnvan(const QString& tip, const QString& id)
{
    // The table name cannot be bound, so it is picked from two fixed names: "Pls" in any letter
    // case selects the first, any other tip the second.
    const QString tablo = tip.compare(QLatin1String("Pls"), Qt::CaseInsensitive) == 0 ? QStringLiteral("om_kr_plasiyer")
                                                                                        : QStringLiteral("om_kr_kasiyer");
    const QVariant v = m_dm.DbBaglanti.scalar(QStringLiteral("select unvan from %1 where id = :i").arg(tablo),
                                              {{QStringLiteral("i"), id}});
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

void HizliSatisService::kurlariOku(HizliSatisFisi& fis)
{
    // Each rate is fetched and caught separately, so declining one currency does not keep the
    // others from being read. fis.DTarih must already be set, as the rates are looked up for that
    // date.
    const auto kur = [&](const char* pb) {
        try {
            return m_dm.KurBul(fis.DTarih, QLatin1String(pb));
        } catch (const Abort&) {
            return 0.0;   // declined: the save refuses a rate of 0
        }
    };
    fis.IslemKurUsd = kur("USD");
    fis.IslemKurEur = kur("EUR");
    fis.IslemKurGbp = kur("GBP");
}

QString HizliSatisService::depoStokSql(const QString& depoKod)
{
    // The text is handed out without bound values, so the code is quoted here; arg then fills both
    // places of %1. Stock is what came in less what went out: 10 in and 10 out sums to 0, and the
    // item is left out.
    const QString d = sqlQuote(depoKod);
    return QStringLiteral(
               "select s.stokkod, s.unvan as stokunvan, s.barkod, b.mevcutmiktar from sss_kr_stokkart s "
               "join (select e.stokkod, sum(e.girenmiktar - e.cikanmiktar) as mevcutmiktar from sss_v_stokmiktar e "
               "where e.depokod = %1 group by e.stokkod having sum(e.girenmiktar - e.cikanmiktar) > 0) b "
               "on b.stokkod = s.stokkod "
               "where s.aktif = 1 and s.cinskod in (select c.cinskod from sss_pr_depocinsleri c where c.depokod = %1) "
               "order by s.stokkod, s.unvan")
        .arg(d);
}

QString HizliSatisService::satilabilirStokSql() const
{
    QStringList kinds;
    // Codes and flags are two lists matched by index. value(i) returns an empty string past the
    // end, so a kind without a flag counts as not for sale.
    for (qsizetype i = 0; i < m_dm.SLCinsList_Kod.size(); ++i)
        if (m_dm.SLCinsList_FlgSatilabilir.value(i) == QLatin1String("1"))
            kinds << sqlQuote(m_dm.SLCinsList_Kod.at(i));
    // "in ()" is not valid SQL, so the list needs at least one entry even when no kind may be
    // sold.
    if (kinds.isEmpty())
        kinds << QStringLiteral("''");
    return QStringLiteral("select stokkod, unvan, barkod from sss_kr_stokkart where cinskod in (%1) order by stokkod")
        .arg(kinds.join(QLatin1Char(',')));
}

} // namespace talvo
