// The pre-accounting vouchers of an invoice: one for the first price component with VAT,
// discounts and the payment taken on the spot, one for the second price component.
//
// Both vouchers are built in memory and checked (every line has an account, debit equals
// credit in TL, USD and EUR) before anything is written, so a refused invoice leaves the
// database as it was even before the caller's rollback.
#include "core/Dm.h"

#include "platform/Errors.h"
#include "platform/Format.h"

#include <cmath>
#include <type_traits>

namespace talvo {

namespace {

const QString kFisTuru = QStringLiteral("MAHSUP");
const QString kSayac = QStringLiteral("OnMhsFis");

enum { TL, USD, EUR, ParaSayisi };
const char* const kParaAdi[ParaSayisi] = {"TL", "USD", "EUR"};

// Amounts of money are decided at two decimals.
bool sifirKurus(double x)
{
    return std::llround(x * 100.0) == 0;
}

QString tutarYazi(double x)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), x);
}

struct Fatura {
    qint64 sistemNo = 0;
    QString tip, faturaNo, aciklama, cariNo, etkilemesin;
    QDate tarih;
    double kur[9] = {};
    QString nakitKasaNo, nakitParaBirimi, kkIslemNo, kkPortfoyNo, kkParaBirimi;
    double nakitTutar = 0, nakitTutar2 = 0, kkTutar = 0;
};

struct FisSatiri {
    QString tur;   // what the line is, for messages
    QString hesapNo, paraBirimi, aciklama;
    double miktar = 0, birimFiyat = 0;
    double borcTutar = 0, alacakTutar = 0;      // in the line's currency
    double borc[ParaSayisi] = {}, alacak[ParaSayisi] = {};
};

struct Fis {
    QString drm;
    QList<FisSatiri> satirlar;
};

// Builds the vouchers of one invoice. The invoice kind decides the sides: in the goods-out
// group goods and VAT are credited and the account, discount and payments debited; the
// goods-in group mirrors it. "Karşı" is the side of the account, discount and payments.
class FisKurucu {
public:
    FisKurucu(TDm& dm, Fatura f) : m_dm(dm), m_f(std::move(f)) { turuBelirle(); }

    Fis ilkFis();
    Fis ikinciFis();
    void kalemSatirlari(Fis& fis, const QString& fiyat, const QString& tutar);

private:
    [[noreturn]] void hata(const QString& ne) const
    {
        throw Error(
            QStringLiteral("%1 nolu fatura (sistem no %2): %3").arg(m_f.faturaNo, QString::number(m_f.sistemNo), ne));
    }

    void turuBelirle()
    {
        const QString tip = m_f.tip.trimmed().toUpper();
        static const struct {
            const char* tip;
            bool giris;
            const char* kdv;
        } turler[] = {{"SF", false, "SF"},  {"NS", false, "SF"},  {"PY", false, "SF"},  {"AI", false, "AI"},
                      {"FRN", false, "AI"}, {"AF", true, "AF"},   {"FSN", true, "AF"},  {"USN", true, "AF"},
                      {"SI", true, "SI"},   {"NI", true, "SI"}};
        for (const auto& t : turler) {
            if (tip == QLatin1String(t.tip)) {
                m_giris = t.giris;
                m_kdvGrubu = QString::fromLatin1(t.kdv);
                return;
            }
        }
        hata(QStringLiteral("\"%1\" türündeki faturanın ön muhasebe fişi tanımlı değil.").arg(m_f.tip));
    }

    QString kok() const { return m_f.faturaNo + QStringLiteral(" no\"lu ") + m_f.tip; }
    QString aciklama() const { return kok() + m_f.aciklama; }

    // TL per unit of the currency; a missing or zero rate stops the voucher.
    double kur(int sira, const char* ad) const
    {
        const double k = m_f.kur[sira];
        if (!(k > 0))
            hata(QStringLiteral("%1 kuru (Kur%2) girilmemiş, ön muhasebe fişi yazılamaz.")
                     .arg(QLatin1String(ad))
                     .arg(sira + 1));
        return k;
    }

    static bool tlMi(const QString& pb) { return pb == QLatin1String("TL") || pb == QLatin1String("YTL"); }

    double tlKarsiligi(double tutar, const QString& paraBirimi) const
    {
        const QString pb = paraBirimi.trimmed().toUpper();
        if (tlMi(pb))
            return tutar;
        if (pb == QLatin1String("USD"))
            return tutar * kur(0, "USD");
        if (pb == QLatin1String("EUR"))
            return tutar * kur(1, "EUR");
        if (pb == QLatin1String("GBP"))
            return tutar * kur(2, "GBP");
        hata(QStringLiteral("\"%1\" para birimi ön muhasebeye çevrilemez.").arg(paraBirimi));
    }

    // Puts the amount on the line's side in its currency and in TL, USD and EUR.
    void tutarKoy(FisSatiri& s, double tutar, bool karsi, bool yuvarla) const
    {
        double tl = tlKarsiligi(tutar, s.paraBirimi);
        double usd = tl / kur(0, "USD");
        double eur = tl / kur(1, "EUR");
        if (yuvarla) {
            if (!tlMi(s.paraBirimi.trimmed().toUpper()))
                tl = TDm::Round2(tl);
            usd = TDm::Round2(usd);
            eur = TDm::Round2(eur);
        }
        const double tutarlar[ParaSayisi] = {tl, usd, eur};
        const bool borcta = karsi != m_giris;
        (borcta ? s.borcTutar : s.alacakTutar) = tutar;
        for (int p = 0; p < ParaSayisi; ++p)
            (borcta ? s.borc : s.alacak)[p] = tutarlar[p];
    }

    double& karsiKolon(FisSatiri& s, int para) const { return m_giris ? s.alacak[para] : s.borc[para]; }

    // Goods side minus the other side: what the voucher still lacks on the other side.
    double fark(const Fis& fis, int para) const
    {
        double f = 0;
        for (const FisSatiri& s : fis.satirlar)
            f += m_giris ? s.borc[para] - s.alacak[para] : s.alacak[para] - s.borc[para];
        return f;
    }

    // Closes a difference of rounding on the target line's other-side column.
    void dengele(Fis& fis, int hedef) const
    {
        for (int p = 0; p < ParaSayisi; ++p) {
            const double f = fark(fis, p);
            if (f == 0)
                continue;
            if (f < -1 || f > 1)
                throw Error(QStringLiteral("Sistem hatası. %1 nolu fatura (sistem no %2): fişte %3 %4 fark var.")
                                .arg(m_f.faturaNo, QString::number(m_f.sistemNo), tutarYazi(f),
                                     QLatin1String(kParaAdi[p])));
            karsiKolon(fis.satirlar[hedef], p) += f;
        }
    }

    double birimFiyat(double tutar, double miktar, const QString& ne) const
    {
        if (miktar == 0)
            hata(QStringLiteral("%1 satırlarının miktar toplamı 0, birim fiyat hesaplanamaz.").arg(ne));
        return tutar / miktar;
    }

    bool cariKarsiligi() const
    {
        const QString c = m_f.cariNo;
        return !c.isEmpty() && (c.front() == u'M' || c.front() == u'S' || c.front() == u'O' || c.front() == u'P');
    }

    void cariSatirlari(Fis& fis, const QString& sql, const QString& tutarKolonu, bool yuvarla);
    void odemeSatirlari(Fis& fis, double nakit, double kart);
    void kontrol(const Fis& fis) const;
    SqlQuery sorgu(const QString& sql)
    {
        SqlQuery q = m_dm.DbWrite.query(sql);
        q.bind(QStringLiteral("SistemNo"), m_f.sistemNo).exec();
        return q;
    }

    TDm& m_dm;
    Fatura m_f;
    bool m_giris = false;
    QString m_kdvGrubu;
};

void FisKurucu::cariSatirlari(Fis& fis, const QString& sql, const QString& tutarKolonu, bool yuvarla)
{
    const QString hesap = m_dm.GetCariOnMhsHesapNo(m_f.cariNo);
    SqlQuery q = sorgu(sql);
    int son = -1;
    while (q.next()) {
        FisSatiri s;
        s.tur = QStringLiteral("cari (%1)").arg(m_f.cariNo);
        s.hesapNo = hesap;
        s.paraBirimi = q.str(QStringLiteral("ParaBirimi"));
        s.aciklama = aciklama();
        const double tutar = q.value(tutarKolonu).toDouble();
        s.miktar = q.value(QStringLiteral("Miktar")).toDouble();
        s.birimFiyat = birimFiyat(tutar, s.miktar, QStringLiteral("Cari"));
        tutarKoy(s, tutar, true, yuvarla);
        fis.satirlar << s;
        son = int(fis.satirlar.size()) - 1;
    }
    if (son >= 0)
        dengele(fis, son);
}

void FisKurucu::odemeSatirlari(Fis& fis, double nakit, double kart)
{
    int nakitSatiri = -1, kartSatiri = -1, eksikSatiri = -1;
    if (nakit != 0) {
        FisSatiri s;
        s.tur = QStringLiteral("kasa");
        s.hesapNo = m_f.nakitKasaNo;
        s.paraBirimi = m_f.nakitParaBirimi;
        s.aciklama = aciklama();
        tutarKoy(s, nakit, true, true);
        fis.satirlar << s;
        nakitSatiri = int(fis.satirlar.size()) - 1;
    }
    if (kart != 0) {
        FisSatiri s;
        s.tur = QStringLiteral("kredi kartı");
        s.hesapNo = m_f.kkPortfoyNo;
        s.paraBirimi = m_f.kkParaBirimi;
        s.aciklama = aciklama() + QStringLiteral(". IslemNo: ") + m_f.kkIslemNo;
        tutarKoy(s, kart, true, false);
        fis.satirlar << s;
        kartSatiri = int(fis.satirlar.size()) - 1;
    }
    const double d = fark(fis, TL);
    if (d < -0.5 || d > 0.5) {
        FisSatiri s;
        s.tur = QStringLiteral("eksik ödeme");
        s.hesapNo = QStringLiteral("800");
        s.paraBirimi = QStringLiteral("YTL");
        s.aciklama = aciklama() + QStringLiteral(". Eksik ödeme. ");
        const double a = std::fabs(d);
        const bool borcta = (d > 0) != m_giris;
        (borcta ? s.borcTutar : s.alacakTutar) = a;
        const double tutarlar[ParaSayisi] = {a, TDm::Round2(a / kur(0, "USD")),
                                             TDm::Round2(a / kur(1, "EUR"))};
        for (int p = 0; p < ParaSayisi; ++p)
            (borcta ? s.borc : s.alacak)[p] = tutarlar[p];
        fis.satirlar << s;
        eksikSatiri = int(fis.satirlar.size()) - 1;
    }
    const int hedef = eksikSatiri >= 0 ? eksikSatiri : nakitSatiri >= 0 ? nakitSatiri : kartSatiri;
    if (hedef >= 0)
        dengele(fis, hedef);
}

// One goods line per invoice line whose price in `fiyat` is not 0, with the amount in `tutar`
// (the first voucher reads the price, the second the second price component).
void FisKurucu::kalemSatirlari(Fis& fis, const QString& fiyat, const QString& tutar)
{
    SqlQuery q = sorgu(QStringLiteral("Select HesapNo, ParaBirimi, Miktar, BirimFiyat, Tutar, BCode, TCode From "
                                      "om_hr_detfatura where SistemNo=:SistemNo Order By id"));
    int sira = 0;
    while (q.next()) {
        ++sira;
        if (q.value(fiyat).toDouble() == 0)
            continue;
        FisSatiri s;
        s.tur = QStringLiteral("%1. kalem").arg(sira);
        s.hesapNo = q.str(QStringLiteral("HesapNo"));
        s.paraBirimi = q.str(QStringLiteral("ParaBirimi"));
        s.aciklama = aciklama();
        s.miktar = q.value(QStringLiteral("Miktar")).toDouble();
        s.birimFiyat = q.value(fiyat).toDouble();
        tutarKoy(s, q.value(tutar).toDouble(), false, true);
        fis.satirlar << s;
    }
}

Fis FisKurucu::ilkFis()
{
    Fis fis;
    fis.drm = m_f.etkilemesin.trimmed() == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("1");

    kalemSatirlari(fis, QStringLiteral("BirimFiyat"), QStringLiteral("Tutar"));
    {
        SqlQuery q = sorgu(QStringLiteral("Select KdvOran,ParaBirimi,Sum(KdvTutar) as KdvTutar, Sum(Miktar) as Miktar "
                                          "From om_hr_detfatura where SistemNo=:SistemNo and KDVTutar<>0 "
                                          "Group By KdvOran,ParaBirimi "));
        while (q.next()) {
            const double oran = q.value(QStringLiteral("KdvOran")).toDouble();
            const QString oranYazi = oran == std::trunc(oran) ? QString::number(qint64(oran)) : QString::number(oran);
            const QString anahtar = m_kdvGrubu + oranYazi;
            FisSatiri s;
            s.tur = QStringLiteral("%%1 KDV (%2)").arg(oranYazi, anahtar);
            s.hesapNo = m_dm.GetKdvHesapNo(anahtar);
            s.paraBirimi = q.str(QStringLiteral("ParaBirimi"));
            s.aciklama = kok() + QLatin1Char(' ') + m_f.aciklama;
            const double tutar = q.value(QStringLiteral("KdvTutar")).toDouble();
            s.miktar = q.value(QStringLiteral("Miktar")).toDouble();
            s.birimFiyat = birimFiyat(tutar, s.miktar, QStringLiteral("KDV"));
            tutarKoy(s, tutar, false, true);
            fis.satirlar << s;
        }
    }
    {
        SqlQuery q = sorgu(QStringLiteral(
            "Select iskontoHesapNo,ParaBirimi,Sum(IskontoTutar) as IskontoTutar, Sum(Miktar) as Miktar "
            "From om_hr_detfatura where SistemNo=:SistemNo and IskontoTutar<>0 Group By iskontoHesapNo,ParaBirimi"));
        while (q.next()) {
            FisSatiri s;
            s.tur = QStringLiteral("iskonto");
            s.hesapNo = q.str(QStringLiteral("IskontoHesapNo"));
            s.paraBirimi = q.str(QStringLiteral("ParaBirimi"));
            s.aciklama = kok() + QStringLiteral(" (iskonto) ") + s.hesapNo + m_f.aciklama;
            const double tutar = q.value(QStringLiteral("IskontoTutar")).toDouble();
            s.miktar = q.value(QStringLiteral("Miktar")).toDouble();
            s.birimFiyat = birimFiyat(tutar, s.miktar, QStringLiteral("İskonto"));
            tutarKoy(s, tutar, true, true);
            fis.satirlar << s;
        }
    }
    if (cariKarsiligi())
        cariSatirlari(fis,
                      QStringLiteral("Select ParaBirimi,Sum(Tutar+KdvTutar-iskontotutar) as tutar,Sum(Miktar) as Miktar "
                                     "From om_hr_detfatura where SistemNo=:SistemNo Group By ParaBirimi"),
                      QStringLiteral("tutar"), false);
    else if (m_f.cariNo == QLatin1String("KAPALI"))
        odemeSatirlari(fis, m_f.nakitTutar, m_f.kkTutar);
    else
        hata(QStringLiteral("\"%1\" cari hesabının ön muhasebe karşılığı yok.").arg(m_f.cariNo));
    kontrol(fis);
    return fis;
}

Fis FisKurucu::ikinciFis()
{
    Fis fis;
    fis.drm = QStringLiteral("2");
    kalemSatirlari(fis, QStringLiteral("BCode"), QStringLiteral("TCode"));
    if (cariKarsiligi())
        cariSatirlari(fis,
                      QStringLiteral("Select ParaBirimi,Sum(TCode) as TCode, Sum(Miktar) as Miktar From om_hr_detfatura "
                                     "where SistemNo=:SistemNo and Bcode<>0 Group By ParaBirimi"),
                      QStringLiteral("TCode"), true);
    else if (m_f.cariNo == QLatin1String("KAPALI"))
        odemeSatirlari(fis, m_f.nakitTutar2, 0);
    else
        hata(QStringLiteral("\"%1\" cari hesabının ön muhasebe karşılığı yok.").arg(m_f.cariNo));
    kontrol(fis);
    return fis;
}

void FisKurucu::kontrol(const Fis& fis) const
{
    for (const FisSatiri& s : fis.satirlar)
        if (TDm::BosHesapNo(s.hesapNo))
            hata(QStringLiteral("ön muhasebe fişinin %1 satırında hesap numarası yok.").arg(s.tur));
    for (int p = 0; p < ParaSayisi; ++p) {
        double borc = 0, alacak = 0;
        for (const FisSatiri& s : fis.satirlar) {
            borc += s.borc[p];
            alacak += s.alacak[p];
        }
        if (!sifirKurus(borc - alacak))
            hata(QStringLiteral("ön muhasebe fişi dengede değil (%1 borç %2, alacak %3).")
                     .arg(QLatin1String(kParaAdi[p]), tutarYazi(borc), tutarYazi(alacak)));
    }
}

Fatura faturaOku(TDm& dm, qint64 pSistemNo)
{
    SqlQuery q = dm.DbWrite.query(
        QStringLiteral("Select Tip, FaturaNo, Tarih, Aciklama, CariNo, Kur1, Kur2, Kur3, Kur4, Kur5, Kur6, Kur7, Kur8, "
                       "Kur9, FLGONMHSETKILEMESIN, Nakit_KasaNo, Nakit_ParaBirimi, Nakit_Tutar, Nakit_Tutar2, "
                       "KK_IslemNo, KK_PortfoyNo, KK_ParaBirimi From om_hr_basfatura where SistemNo=:SistemNo"));
    q.bind(QStringLiteral("SistemNo"), pSistemNo).exec();
    if (!q.next())
        throw Error(QStringLiteral("Fatura bulunamadı (sistem no %1).").arg(pSistemNo));
    Fatura f;
    f.sistemNo = pSistemNo;
    f.tip = q.str(QStringLiteral("Tip")).trimmed();
    f.faturaNo = q.str(QStringLiteral("FaturaNo"));
    f.tarih = q.value(QStringLiteral("Tarih")).toDate();
    f.aciklama = q.str(QStringLiteral("Aciklama"));
    f.cariNo = q.str(QStringLiteral("CariNo")).trimmed();
    for (int i = 0; i < 9; ++i)
        f.kur[i] = q.value(QStringLiteral("Kur%1").arg(i + 1)).toDouble();
    f.etkilemesin = q.str(QStringLiteral("FLGONMHSETKILEMESIN"));
    f.nakitKasaNo = q.str(QStringLiteral("Nakit_KasaNo"));
    f.nakitParaBirimi = q.str(QStringLiteral("Nakit_ParaBirimi"));
    f.nakitTutar = q.value(QStringLiteral("Nakit_Tutar")).toDouble();
    f.nakitTutar2 = q.value(QStringLiteral("Nakit_Tutar2")).toDouble();
    f.kkIslemNo = q.str(QStringLiteral("KK_IslemNo")).trimmed();
    f.kkPortfoyNo = q.str(QStringLiteral("KK_PortfoyNo"));
    f.kkParaBirimi = q.str(QStringLiteral("KK_ParaBirimi"));
    if (!f.kkIslemNo.isEmpty())
        f.kkTutar = dm.DbWrite
                        .scalar(QStringLiteral("Select Sum(Tutar) From om_hr_detkkodeme Where IslemNo=:IslemNo"),
                                {{QStringLiteral("IslemNo"), f.kkIslemNo}})
                        .toDouble();
    return f;
}

qint64 fisYaz(TDm& dm, const Fatura& f, const Fis& fis)
{
    const qint64 no = dm.HareketNoAl(kSayac);
    TDm::BasFisRow h;
    h.HareketNo = no;
    h.Tarih = f.tarih;
    h.Saat = TDm::GetSqlTime();
    h.Drm = fis.drm;
    h.OriginTablo = QStringLiteral("FATURA");
    h.OriginTip = QStringLiteral("FATURA") + f.tip;
    h.OriginID = QString::number(f.sistemNo);
    h.TTM = kFisTuru;
    // Read after the counter was drawn: its row stays locked until the save ends, so two
    // workstations cannot read the same highest daily number.
    h.GunlukFisNo = dm.GetMaxGunlukFisNo(kFisTuru, f.tarih) + 1;
    h.SysTarih = TDm::GetSqlDate();
    h.SysSaat = TDm::GetSqlTime();
    h.SysKullanici = dm.glbKullaniciAdi;
    h.KurUsd = f.kur[0];
    h.KurEUR = f.kur[1];
    h.KurGBP = f.kur[2];
    for (int i = 0; i < 9; ++i)
        h.KurN[i] = f.kur[i];
    dm.qinsBasFisTarvenli(h);
    // a rate the invoice does not carry is no rate: null, never 0
    dm.DbWrite.exec(QStringLiteral("update om_hr_basfis set kurusd=nullif(kurusd,0), kureur=nullif(kureur,0), "
                                   "kurgbp=nullif(kurgbp,0), kur1=nullif(kur1,0), kur2=nullif(kur2,0), "
                                   "kur3=nullif(kur3,0), kur4=nullif(kur4,0), kur5=nullif(kur5,0), kur6=nullif(kur6,0), "
                                   "kur7=nullif(kur7,0), kur8=nullif(kur8,0), kur9=nullif(kur9,0) where hareketno=:h"),
                    {{QStringLiteral("h"), no}});

    int sira = 0;
    for (const FisSatiri& s : fis.satirlar) {
        TDm::DetFisRow r;
        r.HareketNo = no;
        r.SiraNo = ++sira;
        r.HesapNo = s.hesapNo;
        r.BorcTutar = s.borcTutar;
        r.AlacakTutar = s.alacakTutar;
        r.Aciklama = s.aciklama;
        r.miktar = s.miktar;
        r.birimFiyat = s.birimFiyat;
        r.BorcTutarYTL = s.borc[TL];
        r.AlacakTutarYTL = s.alacak[TL];
        r.BorcTutarUSD = s.borc[USD];
        r.AlacakTutarUSD = s.alacak[USD];
        r.BorcTutarEUR = s.borc[EUR];
        r.AlacakTutarEUR = s.alacak[EUR];
        r.ParaBirimi = s.paraBirimi;
        r.DParaBirimi = s.paraBirimi;
        r.FlgKurFarki = 0;
        r.Masraf = 0;
        dm.qInsDetFis(r);
    }
    return no;
}

} // namespace

void TDm::DelFisFromFatura(qint64 pSistemNo)
{
    if (!DbWrite.inTransaction()) {
        writeTransaction([&] { DelFisFromFatura(pSistemNo); });
        return;
    }
    const QVariantMap kaynak{{QStringLiteral("OriginTablo"), QStringLiteral("FATURA")},
                             {QStringLiteral("OriginID"), QString::number(pSistemNo)}};
    // the voucher numbers first: a delete through "in (select ...)" reads every voucher line
    QList<qint64> fisler;
    {
        SqlQuery q = DbWrite.query(
            QStringLiteral("Select HareketNo From om_hr_basfis Where OriginTablo=:OriginTablo and OriginID=:OriginID"));
        q.bindAll(kaynak).exec();
        while (q.next())
            fisler << q.value(0).toLongLong();
    }
    if (fisler.isEmpty())
        return;
    SqlQuery d = DbWrite.query(QStringLiteral("Delete From om_hr_detfis Where HareketNo=:HareketNo"));
    for (const qint64 no : fisler)
        d.bind(QStringLiteral("HareketNo"), no).exec();
    DbWrite.exec(QStringLiteral("Delete From om_hr_basfis Where OriginTablo=:OriginTablo and OriginID=:OriginID"),
                 kaynak);
}

void TDm::CreateFisFromFatura(qint64 pSistemNo)
{
    if (!DbWrite.inTransaction()) {
        writeTransaction([&] { CreateFisFromFatura(pSistemNo); });
        return;
    }
    try {
        SqlQuery t = DbWrite.query(QStringLiteral(
            "Select Sum(Tutar) as Tutar, Sum(TCode) as T2  From om_hr_detfatura where SistemNo=:SistemNo"));
        t.bind(QStringLiteral("SistemNo"), pSistemNo).exec();
        double tutar = 0, t2 = 0;
        if (t.next()) {
            tutar = t.value(0).toDouble();
            t2 = t.value(1).toDouble();
        }
        const Fatura f = faturaOku(*this, pSistemNo);
        const bool ilkVar = !sifirKurus(tutar), ikinciVar = !sifirKurus(t2);
        if ((ilkVar || ikinciVar) && !f.tarih.isValid())
            throw Error(QStringLiteral("%1 nolu fatura (sistem no %2): fatura tarihi boş.")
                            .arg(f.faturaNo, QString::number(pSistemNo)));

        QList<Fis> fisler;
        if (ilkVar || ikinciVar) {
            FisKurucu kurucu(*this, f);
            if (ilkVar)
                fisler << kurucu.ilkFis();
            if (ikinciVar)
                fisler << kurucu.ikinciFis();
        }

        DelFisFromFatura(pSistemNo);
        QStringList numaralar;
        for (const Fis& fis : fisler)
            numaralar << QString::number(fisYaz(*this, f, fis));
        DbWrite.exec(QStringLiteral("Update om_hr_basfatura Set LINK_ONMHSFISNO=:Link Where SistemNo=:SistemNo"),
                     {{QStringLiteral("Link"), numaralar.join(u',')}, {QStringLiteral("SistemNo"), pSistemNo}});
    } catch (const Abort&) {
        throw;
    } catch (const FisHatasi&) {
        throw;
    } catch (const DbError& e) {
        if (e.kind() == DbErrorKind::UpdateConflict)
            throw;   // the whole save runs again
        throw FisHatasi(failureText(QStringLiteral("İşlem başarısız."), e));
    } catch (const Error& e) {
        throw FisHatasi(failureText(QStringLiteral("İşlem başarısız."), e));
    }
}

} // namespace talvo
