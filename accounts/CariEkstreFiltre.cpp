/*
 * Turns the typed and ticked ledger filters into a chain of SQL conditions with bound values, and
 * reads the carry-over sums with that same chain. The filters have to pass hata first, directly or
 * through denetle, because kosul reads dates and balances again without looking for a failure.
 * kosul joins its parts in a fixed sequence and ends with the rights condition. devirler asks it
 * for the chain without the date range and adds its own date limit.
 */
#include "accounts/CariEkstreFiltre.h"

#include "accounts/OzelCariService.h"
#include "core/SqlText.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"

namespace talvo {

QDate CariEkstreFiltre::ilkTarih() const
{
    return OzelCariService::tarihOku(tarih1);
}

QDate CariEkstreFiltre::sonTarih() const
{
    return OzelCariService::tarihOku(tarih2);
}

namespace {

bool sayiOku(const QString& text, double& out)
{
    // "1.234,50" contains a comma, so the dots go first and the comma becomes the point:
    // "1234,50", then "1234.50", read as 1234.5. Blank text fails before any conversion.
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // "1.234,50" as the house writes it, or a plain "1234.5"
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    out = t.toDouble(&ok);
    return ok;
}

} // namespace

QString CariEkstreFiltreService::hata(const CariEkstreFiltre& f)
{
    // Dates and balances are checked only while their box is ticked, so leftover text behind an
    // unticked box can't stop a run; the display currency is checked each time.
    if (f.tarihli)
        for (const QString& t : {f.tarih1, f.tarih2})
            if (!OzelCariService::tarihOku(t).isValid())
                return QStringLiteral("Geçersiz tarih: \"%1\". Tarihi gg.aa.yyyy biçiminde giriniz.").arg(t.trimmed());
    if (OzelCariService::gecerliPB(f.dokumPB).isEmpty())
        return QStringLiteral("Döküm para birimi TL, USD, EUR veya GBP olmalıdır: \"%1\"").arg(f.dokumPB);
    if (f.bakiyeVar) {
        double a = 0, b = 0;
        if (!sayiOku(f.bakiye1, a) || !sayiOku(f.bakiye2, b))
            return QStringLiteral("Hariç tutulacak bakiyeleri sayı olarak giriniz.");
    }
    return {};
}

void CariEkstreFiltreService::denetle(const CariEkstreFiltre& f)
{
    const QString h = hata(f);
    if (!h.isEmpty())
        throw Error(h);
}

QString CariEkstreFiltreService::sonek(const CariEkstreFiltre& f)
{
    return OzelCariService::pbSonek(f.dokumPB);
}

SqlKosul CariEkstreFiltreService::listeKosulu(const QString& kolon, const QString& metin, const QString& onek)
{
    static const QString kArasinda = QStringLiteral("arasında");
    const QString k = sqlIdentifier(kolon);
    SqlKosul s;
    // For "M001 arasında M050" the word starts at 5 and has 8 letters, so left(4) gives "M001" and
    // mid(14) gives "M050".
    const qsizetype at = metin.indexOf(kArasinda);
    if (at >= 0) {
        // the blank on either side belongs to the word, as the list dialog writes it
        s.sql = QStringLiteral(" and (%1 between :%2a and :%2b)").arg(k, onek);
        s.params.insert(onek + QStringLiteral("a"), metin.left(std::max<qsizetype>(0, at - 1)));
        s.params.insert(onek + QStringLiteral("b"), metin.mid(at + kArasinda.size() + 1));
        return s;
    }
    // Each part gets its own name, so "A,B" with onek "cari" becomes in (:cari0, :cari1). Parts
    // are bound untrimmed, and empty text still yields one placeholder, bound to an empty string.
    QStringList yerler;
    const QStringList parcalar = metin.split(u',');
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        const QString ad = onek + QString::number(i);
        yerler << QLatin1Char(':') + ad;
        s.params.insert(ad, parcalar.at(i));
    }
    s.sql = QStringLiteral(" and (%1 in (%2))").arg(k, yerler.join(QStringLiteral(", ")));
    return s;
}

SqlKosul CariEkstreFiltreService::kosul(const CariEkstreFiltre& f, bool tarihDahil) const
{
    SqlKosul s;
    // An insert replaces a value already stored under the same name, so the joined parts need
    // distinct parameter names; the prefixes "cari" and "tip" see to that.
    const auto ekle = [&s](const SqlKosul& k) {
        s.sql += k.sql;
        for (auto it = k.params.cbegin(); it != k.params.cend(); ++it)
            s.params.insert(it.key(), it.value());
    };
    if (f.cariNoVar)
        ekle(listeKosulu(QStringLiteral("carino"), f.cariNo, QStringLiteral("cari")));
    if (tarihDahil && f.tarihli) {
        s.sql += QStringLiteral(" and tarih between :tarih1 and :tarih2");
        s.params.insert(QStringLiteral("tarih1"), f.ilkTarih());
        s.params.insert(QStringLiteral("tarih2"), f.sonTarih());
    }
    if (f.drmVar) {
        // the states are fixed codes of the list, never typed text
        QStringList drm;
        for (qsizetype i = 1; i < f.drm.size(); ++i)
            if (f.drm.at(i).Checked && (f.drm.at(i).Description == QLatin1String("1") ||
                                        f.drm.at(i).Description == QLatin1String("2") ||
                                        f.drm.at(i).Description == QLatin1String("3")))
                drm << f.drm.at(i).Description;
        QList<TDm::CheckItem> temiz{f.drm.value(0)};
        for (const QString& d : drm)
            temiz << TDm::CheckItem{d, true};
        s.sql += TDm::GetDrmFilter(temiz);
    }
    // Both ticked or both unticked means no restriction, so only a differing pair adds a
    // condition.
    if (f.boyutVar && f.boyutCari != f.boyutKarsiliksiz)
        s.sql += f.boyutCari ? QStringLiteral(" and karsiliksiz = '0'") : QStringLiteral(" and karsiliksiz = '1'");
    // Duplicates are compared after gecerliPB, so two spellings it maps to one code give one
    // entry. Entries it doesn't accept drop out, and an empty list adds no condition.
    QStringList pb;
    for (const QString& p : f.filtrePB)
        if (!OzelCariService::gecerliPB(p).isEmpty() && !pb.contains(sqlQuote(OzelCariService::gecerliPB(p))))
            pb << sqlQuote(OzelCariService::gecerliPB(p));
    if (!pb.isEmpty())
        s.sql += QStringLiteral(" and parabirimi in (%1)").arg(pb.join(QStringLiteral(", ")));
    // Rows with flgkurfarki set count only when their own dparabirimi is the display currency; a
    // null flag is read as 0.
    s.sql += QStringLiteral(" and (dparabirimi = :dokumpb or coalesce(flgkurfarki, 0) = 0)");
    s.params.insert(QStringLiteral("dokumpb"), OzelCariService::gecerliPB(f.dokumPB));
    if (f.msVar && f.musteri != f.satici)
        s.sql += f.musteri ? QStringLiteral(" and carino starting with 'M'") : QStringLiteral(" and carino starting with 'S'");
    if (f.kartTipiVar && !f.kartTipi.trimmed().isEmpty()) {
        const SqlKosul t = listeKosulu(QStringLiteral("mstip"), f.kartTipi, QStringLiteral("tip"));
        s.sql += QStringLiteral(" and carino in (select kartno from v_carihesaplar where 1=1%1)").arg(t.sql);
        ekle({QString(), t.params});
    }
    if (f.bakiyeVar) {
        double a = 0, b = 0;
        sayiOku(f.bakiye1, a);
        sayiOku(f.bakiye2, b);
        const QString sn = sonek(f);
        // The balance is summed without the other filters, such as the date range. The limits may
        // be typed in either order: 100 and -50 are bound as -50 and 100, since between needs the
        // smaller one first.
        s.sql += QStringLiteral(" and carino not in (select b.carino from om_hr_carihareket b where b.silindi = 0 "
                                "and (b.dparabirimi = :dokumpb or coalesce(b.flgkurfarki, 0) = 0) group by b.carino "
                                "having sum(coalesce(b.dborc_%1, 0) - coalesce(b.dalacak_%1, 0)) between :bakiye1 and :bakiye2)")
                     .arg(sn);
        s.params.insert(QStringLiteral("bakiye1"), std::min(a, b));
        s.params.insert(QStringLiteral("bakiye2"), std::max(a, b));
    }
    // The text before it ends in "and", so m_yetki must be a complete condition; an empty one
    // would break the statement.
    s.sql += QStringLiteral(" and ") + m_yetki;
    return s;
}

QHash<QString, CariEkstreFiltreService::Devir> CariEkstreFiltreService::devirler(DbConnection& db,
                                                                              const CariEkstreFiltre& f) const
{
    QHash<QString, Devir> out;
    if (!f.devirli())
        return out;
    // The date range is left out because this query wants the rows before it. The first date
    // itself belongs to the period and is excluded here, so no row counts twice.
    const SqlKosul k = kosul(f, false);
    SqlQuery q = db.query(QStringLiteral("select carino, sum(coalesce(dborc_%1, 0)), sum(coalesce(dalacak_%1, 0)) "
                                         "from om_hr_carihareket where silindi = 0 and tarih < :devirtarih%2 group by carino")
                              .arg(sonek(f), k.sql));
    q.bindAll(k.params).bind(QStringLiteral("devirtarih"), f.ilkTarih()).exec();
    while (q.next())
        out.insert(q.value(0).toString(), Devir{q.value(1).toDouble(), q.value(2).toDouble()});
    return out;
}

} // namespace talvo
