// The priced purchase and its return on the document controller: the proposed price, the
// save (amounts, checks, the balance limit, rates, the stored price split and the columns of
// each currency) and the slip's values.
#include "store_terminal/TerminalBelgesi.h"

#include "core/AlanAdi.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisFiyatlama.h"

#include <cmath>
#include <optional>

namespace kaspo {

namespace {

constexpr auto S = talvo::alanAdi;

const QStringList kParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};

// the line as the screen entered it: the net price whole in "BCode"
SatirTutari girilenTutar(const talvo::StokSatiri& s)
{
    SatirTutari t;
    t.Miktar = s.miktar;
    t.ListeFiyat = s.ek.value(S("ListeFiyat")).toDouble();
    t.Iskonto = s.ek.value(S("Iskonto")).toDouble();
    t.IskTutar = s.ek.value(S("IskTutar")).toDouble();
    t.BCode = s.ek.value(S("BCode")).toDouble();
    t.BirimFiyat = s.ek.value(S("BirimFiyat")).toDouble();
    t.KdvOran = s.ek.value(S("KdvOran")).toDouble();
    return t;
}

QString tutarMetni(double v)
{
    return talvo::fmt::formatFloat(QStringLiteral("###,###.00"), std::nearbyint(v * 100) / 100);
}

std::optional<double> paraBiriminde(const UcParaDegeri& d, const QString& pb)
{
    if (pb == QLatin1String("TL"))
        return d.tl;
    if (pb == QLatin1String("USD"))
        return d.usd;
    if (pb == QLatin1String("EUR"))
        return d.eur;
    return std::nullopt;
}

} // namespace

double TerminalBelgesi::stokKodFiyat(const QString& stokKod, const QString& paraBirimi)
{
    const QString pb = paraBirimi.trimmed();
    if (m_dm.SatisFiyat == 0) {
        QString ayar = m_dm.SatisFiyatListe;
        if (!m_tur.alisIadesi())
            ayar = pb == QLatin1String("TL")    ? m_dm.SatinAlmaFiyatListe
                   : pb == QLatin1String("USD") ? m_dm.SatinAlmaFiyatListeUSD
                   : pb == QLatin1String("EUR") ? m_dm.SatinAlmaFiyatListeEUR
                                                : QString();
        // the setting names a column: only a whole number reaches the statement
        ayar = ayar.trimmed();
        bool sayi = !ayar.isEmpty();
        for (const QChar c : ayar)
            sayi = sayi && c >= u'0' && c <= u'9';
        if (!sayi || ayar.size() > 3)
            return 0;
        talvo::SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select alisfiyat%1 from sss_kr_stokkart where stokkod = :stokkod").arg(ayar.toInt()));
        q.bind(S("stokkod"), stokKod.trimmed()).exec();
        double fiyat = 0;
        while (q.next())
            fiyat = q.value(0).toDouble();
        return fiyat;
    }
    if (m_dm.SatisFiyat != 1)
        return 0;
    bool ok = false;
    const int liste = m_dm.SatisFiyatListe.trimmed().toInt(&ok);
    const int sira = int(kParaBirimleri.indexOf(pb));
    if (!ok || sira < 0)
        return 0;
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select tl1, tl2, usd, eur from sss_pr_detfiyatliste where listeno = :listeno and kod = :kod"));
    q.bind(S("listeno"), liste).bind(S("kod"), stokKod.trimmed()).exec();
    double fiyat = 0;
    while (q.next())
        fiyat = sira == 0 ? q.value(0).toDouble() + q.value(1).toDouble() : q.value(sira + 1).toDouble();
    return fiyat;
}

void TerminalBelgesi::bakiyeLimiti(const QString& hesapNo, const QDate& tarih, const QString& paraBirimi, double toplam)
{
    const double limit = m_dm.GetCariBakiyeLimitList(hesapNo);
    if (limit == 0)
        return;
    const double bakiye = m_dm.GetCariBakiye(hesapNo, tarih, S("0"), paraBirimi, S("F"));
    QString limitPb = m_dm.GetCariDefaultPBList(hesapNo).trimmed();
    if (limitPb.isEmpty())
        limitPb = S("TL");
    double deger = bakiye + toplam;
    if (limitPb != paraBirimi) {
        const std::optional<double> c =
            paraBiriminde(ucParaDegeri(deger, paraBirimi, m_dm.KurAlisUsd, m_dm.KurAlisEur), limitPb);
        if (!c)
            throw talvo::StokRed(QStringLiteral("Bakiye %1 Limitine Çevrilemedi!").arg(limitPb));
        deger = *c;
    }
    // compared in cents: 430 + 70 meets a limit of 500
    if (std::nearbyint(limit * 100) < std::nearbyint(deger * 100))
        throw talvo::StokRed(QStringLiteral("Cari Bakiye Limit Aşımı!Kayıt Yapılamaz!"), S("dbgTV"));
}

double TerminalBelgesi::kurGerekli(double kur, const char* pb)
{
    if (kur > 0)
        return kur;
    const double r = m_dm.KurBul(TDm::GetSqlDate(), S(pb));
    if (!(r > 0))
        throw talvo::Abort();
    return r;
}

qint64 TerminalBelgesi::alisKaydet(talvo::StokBelgesi& b, bool yeni, const QString& tarihMetni, const QString& saatMetni)
{
    // the amounts follow quantity and price, whatever the line was last given
    for (talvo::StokSatiri& s : b.satirlar) {
        SatirTutari t = girilenTutar(s);
        satirHesapla(t, false, false);
        s.ek.insert(S("Tutar"), t.Tutar);
        s.ek.insert(S("KdvTutar"), t.KdvTutar);
        s.ek.insert(S("TopTutar"), t.TopTutar);
    }
    m_servis->kontrol(b);
    const QString pb = b.paraBirimi.trimmed();
    if (!kParaBirimleri.contains(pb))
        throw talvo::StokRed(QStringLiteral("Para Birimi TL, USD ya da EUR Olmalı!"), S("CbParaBirimi"));
    b.paraBirimi = pb;
    b.tarih = talvo::fmt::strToDate(tarihMetni.trimmed());
    b.saat = talvo::fmt::strToTime(saatMetni.trimmed());
    // no rate of 0 is stored or divides: a missing one is asked for before anything is written
    m_dm.KurAlisUsd = kurGerekli(m_dm.KurAlisUsd, "USD");
    m_dm.KurAlisEur = kurGerekli(m_dm.KurAlisEur, "EUR");
    b.kur1 = kurGerekli(b.kur1.toDouble(), "USD");
    b.kur2 = kurGerekli(b.kur2.toDouble(), "EUR");
    if (b.kur3.isNull())
        b.kur3 = 0.0;
    double toplam = 0;
    for (const talvo::StokSatiri& s : b.satirlar)
        toplam += s.ek.value(S("TopTutar")).toDouble();
    bakiyeLimiti(b.hesapNo, b.tarih, pb, toplam);

    for (talvo::StokSatiri& s : b.satirlar) {
        SatirTutari t = girilenTutar(s);
        t.Tutar = s.ek.value(S("Tutar")).toDouble();
        t.KdvTutar = s.ek.value(S("KdvTutar")).toDouble();
        t.TopTutar = s.ek.value(S("TopTutar")).toDouble();
        // the unit price is stored split: the VAT-bearing part and the rest
        s.ek.insert(S("listefiyat"), t.ListeFiyat > 0 ? t.ListeFiyat : t.BCode);
        s.ek.insert(S("iskonto"), t.Iskonto);
        s.ek.insert(S("iskontotutar"), t.IskTutar);
        s.ek.insert(S("birimfiyat"), t.BirimFiyat);
        s.ek.insert(S("bcode"), t.BCode - t.BirimFiyat);
        s.ek.insert(S("tutar"), t.Tutar);
        s.ek.insert(S("kdvoran"), t.KdvOran);
        s.ek.insert(S("kdvtutar"), t.KdvTutar);
        s.ek.insert(S("toptutar"), t.TopTutar);
        s.ek.insert(S("parabirimi"), pb);
        s.ek.insert(S("siparisno"), 0);
        s.partiNo.clear();
        for (const auto& [kolon, deger] : paraBirimiSutunlari(t, pb, m_dm.KurAlisUsd, m_dm.KurAlisEur))
            s.ek.insert(kolon, deger);
    }
    const qint64 no = m_servis->kaydet(b, yeni);
    talvo::IniFile ini(talvo::formsIniPath());
    ini.writeString(QLatin1String(m_tur.bolum), S("DepoKod"), b.depoKod);
    ini.writeString(QLatin1String(m_tur.bolum), S("ParaBirimi"), pb);
    return no;
}

TerminalBelgesi::AlisFoyu TerminalBelgesi::alisFoyu(qint64 no)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select b.carino, b.parabirimi, b.tarih, b.link_faturasistemno, b.kur1, b.kur2, "
                       "(select coalesce(sum(d.tutar), 0) from %2 d where d.hareketno=b.hareketno), "
                       "(select coalesce(sum(d.kdvtutar), 0) from %2 d where d.hareketno=b.hareketno), "
                       "(select coalesce(sum(d.toptutar), 0) from %2 d where d.hareketno=b.hareketno) "
                       "from %1 b where b.hareketno=:hareketno")
            .arg(QLatin1String(m_tur.tur.basTablo), QLatin1String(m_tur.tur.detTablo)));
    q.bind(S("hareketno"), no).exec();
    AlisFoyu f;
    if (!q.next())
        return f;
    const QString cari = q.str(S("carino")).trimmed();
    const QString pb = q.str(S("parabirimi")).trimmed();
    f.cariUnvan = m_dm.GetCariUnvanList(cari);
    const double top = q.value(8).toDouble();
    f.tutar = tutarMetni(q.value(6).toDouble());
    f.kdvTutar = tutarMetni(q.value(7).toDouble());
    f.topTutar = tutarMetni(top);
    const double bakiye = m_dm.GetCariBakiye(cari, q.value(2).toDate(), S("0"), pb, S("F"));
    const bool faturali = q.value(3).toLongLong() > 0;
    // an invoiced document is in the balance already; the return moves it the other way
    const double yon = m_tur.alisIadesi() ? 1 : -1;
    const double eski = faturali ? bakiye - yon * top : bakiye;
    f.eskiBakiye = tutarMetni(eski);
    f.yeniBakiye = tutarMetni(eski + yon * top);
    for (const char* kelime : {"KAPALI", "KAPI", "PERAKENDE"})
        if (cari.contains(QLatin1String(kelime)) || f.cariUnvan.contains(QLatin1String(kelime)))
            f.bakiyeGorunur = false;
    const UcParaDegeri d = ucParaDegeri(top, pb, q.value(4).toDouble(), q.value(5).toDouble());
    f.tl = d.tl ? tutarMetni(*d.tl) : QString();
    f.usd = d.usd ? tutarMetni(*d.usd) : QString();
    f.eur = d.eur ? tutarMetni(*d.eur) : QString();
    return f;
}

void TerminalBelgesi::alisFoyunuDoldur(talvo::report::Report& r, qint64 no)
{
    const AlisFoyu f = alisFoyu(no);
    const std::pair<const char*, QString> metinler[] = {
        {"cariunvan", f.cariUnvan},     {"tutar", f.tutar},           {"kdvtutar", f.kdvTutar},
        {"toptutar", f.topTutar},       {"EdEskiBakiye", f.eskiBakiye}, {"EdYeniBakiye", f.yeniBakiye},
        {"EdTL", f.tl},                 {"EdUSD", f.usd},             {"EdEUR", f.eur}};
    for (const auto& [ad, metin] : metinler)
        if (r.hasObject(S(ad)))
            r.setText(S(ad), metin);
    for (const char* ad : {"LbEskiBakiye", "LbYeniBakiye", "EdEskiBakiye", "EdYeniBakiye"})
        if (r.hasObject(S(ad)))
            r.setVisible(S(ad), f.bakiyeGorunur);
}

} // namespace kaspo
