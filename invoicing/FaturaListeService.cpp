#include "invoicing/FaturaListeService.h"

#include "core/Dm.h"
#include "invoicing/FormOrtak.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

// A line in the print currency has the factor 1 without the procedure; the others ask it as
// a value, which the engine runs only for them (joined, it ran for every line).
const QString kFaktor = QStringLiteral(
    "coalesce(iif(df.parabirimi = :dokumpb, 1e0, null), (select first 1 g.kur from getdokumkur(:kurtipi, "
    "df.parabirimi, :dokumpb, bf.tarih, bf.kur1, bf.kur2, bf.kur3, bf.kur4, bf.kur5, bf.kur6, bf.kur7, bf.kur8, "
    "bf.kur9, :bugun) g))");

void ekle(SqlKosul& s, const SqlKosul& k)
{
    s.sql += k.sql;
    for (auto it = k.params.cbegin(); it != k.params.cend(); ++it)
        s.params.insert(it.key(), it.value());
}

// The amount column of a line and its own condition by DRM.
QString tutarKolonu(const FaturaListeFiltre& f)
{
    return f.drm == QLatin1String("R") ? QStringLiteral("df.tutar") : QStringLiteral("df.tutar + df.tcode");
}

QString drmKosulu(const FaturaListeFiltre& f)
{
    return f.drm == QLatin1String("R") ? QStringLiteral(" and df.tutar > 0")
                                        : QStringLiteral(" and bf.flgonmhsetkilemesin = '0'");
}

} // namespace

const QList<std::pair<QString, QString>>& FaturaListeService::turler()
{
    static const QList<std::pair<QString, QString>> l{
        {QStringLiteral("Satış"), QStringLiteral("SF")},     {QStringLiteral("Satış İade"), QStringLiteral("SI")},
        {QStringLiteral("Alış"), QStringLiteral("AF")},      {QStringLiteral("Alış İade"), QStringLiteral("AI")},
        {QStringLiteral("İstasyon"), QStringLiteral("FSN")}, {QStringLiteral("Üretim"), QStringLiteral("USN")},
        {QStringLiteral("Fire"), QStringLiteral("FRN")}};
    return l;
}

const QStringList& FaturaListeService::dokumParaBirimleri()
{
    static const QStringList l{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
    return l;
}

const QStringList& FaturaListeService::gruplamalar()
{
    static const QStringList l{QStringLiteral("Hiçbirşey"), QStringLiteral("Tarih"), QStringLiteral("CariNo")};
    return l;
}

QString FaturaListeService::sablon(const FaturaListeFiltre& f)
{
    if (f.gruplama != 2)
        return QStringLiteral("FaturaListe");
    return f.bakiyeVar ? QStringLiteral("FaturaListeCariBakiye") : QStringLiteral("FaturaListeCari");
}

void FaturaListeService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    const QString para = QStringLiteral("###,##0.00");
    mt.addField(QStringLiteral("Tip"));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("FaturaNo"));
    mt.addField(QStringLiteral("CariNo"));
    mt.addField(QStringLiteral("CariUnvan"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), para);
    mt.addField(QStringLiteral("Kdv"), QMetaType(QMetaType::Double), para);
    mt.addField(QStringLiteral("TopTutar"), QMetaType(QMetaType::Double), para);
    mt.addField(QStringLiteral("Aciklama"));
    mt.addField(QStringLiteral("VergiNo"));
    mt.addField(QStringLiteral("VergiDairesi"));
    mt.addField(QStringLiteral("Adet"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
}

SqlKosul FaturaListeService::kosul(const FaturaListeFiltre& f) const
{
    SqlKosul s;
    if (f.tarihVar) {
        s.sql += QStringLiteral(" and bf.tarih between :tarih1 and :tarih2");
        s.params.insert(QStringLiteral("tarih1"), filtreTarihi(f.tarih1));
        s.params.insert(QStringLiteral("tarih2"), filtreTarihi(f.tarih2));
    }
    if (f.cariVar)
        ekle(s, CariEkstreFiltreService::listeKosulu(QStringLiteral("bf.carino"), f.cariNo, QStringLiteral("cari")));
    if (f.modelVar) {
        // the whole text is one prefix
        s.sql += QStringLiteral(" and df.stokkod like :model");
        s.params.insert(QStringLiteral("model"), f.modelKod + QLatin1Char('%'));
    }
    if (f.stokVar)
        ekle(s, CariEkstreFiltreService::listeKosulu(QStringLiteral("df.stokkod"), f.stokKod, QStringLiteral("stok")));
    if (f.tipVar) {
        // only the list's own codes; nothing ticked lists nothing
        QStringList yer;
        for (const auto& [ad, kod] : turler())
            if (f.tipler.contains(kod)) {
                const QString p = QStringLiteral("tip%1").arg(yer.size());
                yer << QLatin1Char(':') + p;
                s.params.insert(p, kod);
            }
        s.sql += yer.isEmpty() ? QStringLiteral(" and 1 = 0")
                               : QStringLiteral(" and bf.tip in (%1)").arg(yer.join(QStringLiteral(", ")));
    }
    s.sql += QStringLiteral(" and ") + m_dm.GetCariKartFiltre(QStringLiteral("bf.carino"));
    return s;
}

FaturaListeService::Liste FaturaListeService::liste(const FaturaListeFiltre& f) const
{
    const bool limit = f.bakiyeVar;
    const SqlKosul k = kosul(f);
    Liste l;
    QVariantMap& p = l.params;
    p = k.params;
    p.insert(QStringLiteral("kurtipi"), m_dm.FinansKurTipi);
    p.insert(QStringLiteral("dokumpb"), f.dokumPB);
    p.insert(QStringLiteral("bugun"), TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy")));
    l.kaynak = QStringLiteral(" from om_hr_basfatura bf join om_hr_detfatura df on df.sistemno = bf.sistemno where "
                              "bf.silindi = 0") +
               drmKosulu(f) + k.sql;
    const QString& kaynak = l.kaynak;

    QString grup;
    if (limit)
        grup = QStringLiteral("carino, fb_musteri");
    else if (f.gruplama == 1)
        grup = QStringLiteral("tarih, tip, faturano, carino, fb_musteri, aciklama");
    else if (f.gruplama == 2)
        grup = QStringLiteral("carino, tip, tarih, faturano, fb_musteri, aciklama");
    else
        grup = QStringLiteral("tip, tarih, faturano, carino, fb_musteri, aciklama");
    const QString basliklar = limit ? QStringLiteral("cast(null as varchar(5)), cast(null as date), cast(null as varchar(30)), "
                                                     "carino, cast(null as varchar(300)), fb_musteri")
                                    : QStringLiteral("tip, tarih, faturano, carino, aciklama, fb_musteri");
    const QString adet = limit ? QStringLiteral("count(distinct t.sistemno)") : QStringLiteral("1");
    // each line converted and rounded by itself before the sums; lines without a factor are
    // counted so that the run stops instead of listing a made-up amount. The lines are summed
    // per invoice first: sorting every line by the wide header columns was most of the cost.
    l.sql = QStringLiteral("select ") + basliklar +
            QStringLiteral(", sum(t.s1), sum(t.s2), sum(t.s3), ") + adet +
            QStringLiteral(", sum(t.e) from (select sistemno, sum(round(a * f, 2)) as s1, sum(round(k * f, 2)) as s2, "
                           "sum(round(a * f + k * f, 2)) as s3, sum(iif(f is null, 1, 0)) as e from (select bf.sistemno, ") +
            tutarKolonu(f) + QStringLiteral(" as a, df.kdvtutar as k, ") + kFaktor + QStringLiteral(" as f") + kaynak +
            QStringLiteral(") group by sistemno) t join om_hr_basfatura b on b.sistemno = t.sistemno group by ") + grup +
            QStringLiteral(" order by ") + grup;
    return l;
}

bool FaturaListeService::listele(const FaturaListeFiltre& f, MemTable& mt, const std::function<bool(int, int)>& adim) const
{
    if (!dokumParaBirimleri().contains(f.dokumPB))
        throw Error(QStringLiteral("Döküm para birimi TL, USD, EUR veya GBP olmalıdır: \"%1\"").arg(f.dokumPB));
    std::optional<double> limit;
    if (f.bakiyeVar) {
        double v = 0;
        if (!fmt::tryStrToFloat(f.bakiye.trimmed(), &v))
            throw Error(QStringLiteral("Bakiye limiti geçerli bir sayı değil: \"%1\"").arg(f.bakiye.trimmed()));
        limit = v;
    }
    const SqlKosul k = kosul(f);
    const Liste l = liste(f);
    const QVariantMap& p = l.params;
    const QString& kaynak = l.kaynak;
    SqlQuery q = m_dm.DbBaglanti.query(l.sql);
    q.bindAll(p).exec();
    QList<QVariantList> satirlar;
    bool kurEksik = false;
    while (q.next()) {
        if (q.value(10).toInt() > 0) {
            kurEksik = true;
            break;
        }
        satirlar.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6),
                         q.value(7), q.value(8), q.value(9)});
    }
    if (kurEksik) {
        SqlQuery eksik = m_dm.DbBaglanti.query(QStringLiteral("select first 1 df.parabirimi, bf.tarih") + kaynak +
                                               QStringLiteral(" and ") + kFaktor + QStringLiteral(" is null"));
        eksik.bindAll(p).exec();
        eksik.next();
        throw Error(QStringLiteral("%1 için %2 tarihli kur bulunamadı; tutarlar %3 olarak gösterilemiyor.")
                        .arg(eksik.value(0).toString().trimmed(),
                             eksik.value(1).toDate().toString(QStringLiteral("dd.MM.yyyy")), f.dokumPB));
    }

    // names and tax data of the listed accounts: by their keys when they are few, else the
    // cards read once (the list's rows are not read a second time for them)
    struct Cari {
        QString unvan, vergiNo, vergiDairesi;
    };
    QHash<QString, Cari> cariler;
    {
        QSet<QString> kartlar;
        for (const QVariantList& s : satirlar)
            kartlar.insert(s[3].toString().trimmed());
        const auto oku = [&](const QString& kosul, const QVariantMap& b) {
            SqlQuery c = m_dm.DbBaglanti.query(
                QStringLiteral("select kartno, unvan, vergino, vergidaire from v_carihesaplar where ") + kosul);
            c.bindAll(b).exec();
            while (c.next()) {
                const QString no = c.value(0).toString().trimmed();
                if (kartlar.contains(no))
                    cariler.insert(no, {c.value(1).toString(), c.value(2).toString(), c.value(3).toString()});
            }
        };
        if (kartlar.size() > 200) {
            oku(QStringLiteral("1 = 1"), {});
        } else {
            QStringList yer;
            QVariantMap b;
            for (const QString& no : kartlar) {
                yer << QStringLiteral(":k%1").arg(b.size());
                b.insert(QStringLiteral("k%1").arg(b.size()), no);
                if (b.size() == 50) {
                    oku(QStringLiteral("kartno in (%1)").arg(yer.join(u',')), b);
                    yer.clear();
                    b.clear();
                }
            }
            if (!b.isEmpty())
                oku(QStringLiteral("kartno in (%1)").arg(yer.join(u',')), b);
        }
    }
    MemTable yeni;
    alanlar(yeni);
    const QDate bugun = TDm::GetSqlDate();
    const int toplam = int(satirlar.size());
    for (int i = 0; i < toplam; ++i) {
        if (adim && !adim(i, toplam))
            return false;
        const QVariantList& s = satirlar[i];
        const double tutar = s[6].toDouble();
        if (limit && tutar < *limit)
            continue;
        const QString cari = s[3].toString().trimmed();
        const Cari kart = cariler.value(cari);
        QString faturaNo = s[2].toString();
        if (limit)
            faturaNo = f.drm == QLatin1String("R") ? FaturaAdet(cari, k) : QStringLiteral("0");
        const QString unvan =
            TDm::CountStr(QStringLiteral("KAPALI"), cari) == 1 ? s[5].toString() : kart.unvan;
        yeni.appendRow(QVariantList{limit ? QVariant() : s[0], limit ? QVariant(bugun) : QVariant(s[1].toDate()),
                                    faturaNo, cari, unvan, tutar, s[7].toDouble(), s[8].toDouble(),
                                    limit ? QVariant() : s[4], kart.vergiNo, kart.vergiDairesi, s[9].toInt(),
                                    QVariant()});
    }
    if (adim && !adim(toplam, toplam))
        return false;
    static const char* const kSirala[] = {"FaturaNo", "Tarih", "CariNo"};
    yeni.sort(QString::fromLatin1(kSirala[std::clamp(f.gruplama, 0, 2)]));
    for (int i = 0; i < yeni.rowCount(); ++i)
        yeni.setValue(i, QStringLiteral("RecId"), i + 1);
    alanlar(mt);
    mt.beginUpdate();
    mt.clear();
    for (int i = 0; i < yeni.rowCount(); ++i)
        mt.appendRow(yeni.rowValues(i));
    mt.endUpdate();
    return true;
}

QString FaturaListeService::cariAramaSql() const
{
    return QStringLiteral("select Distinct(kartno) as CariNo,Unvan From v_carihesaplar where ") +
           m_dm.GetCariKartFiltre(QStringLiteral("kartno"));
}

QString FaturaListeService::FaturaAdet(const QString& pCariNo, const SqlKosul& pFilter) const
{
    QVariantMap p = pFilter.params;
    p.insert(QStringLiteral("adetcari"), pCariNo);
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select count(distinct bf.sistemno) from om_hr_basfatura bf join om_hr_detfatura df on "
                               "df.sistemno = bf.sistemno where bf.carino = :adetcari and bf.silindi = 0 and df.tutar > 0") +
                    pFilter.sql,
                p)
        .toString();
}

} // namespace talvo
