// Stock quantities from the stock movement view and the negative-stock check the issuing
// documents run for every line before their save.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"

namespace talvo {

namespace {

// Bind name without its colon; the text of a query run with it must contain :kod.
const QString kKod = QStringLiteral("kod");

// Sum of one aggregate query's first column; an empty sum is 0.
double toplam(DbConnection& db, const QString& sql, const QVariantMap& binds)
{
    // SQL gives NULL for a sum over no rows, so a code without movements counts as 0.
    const QVariant v = db.scalar(sql, binds);
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// A reserved or ordered quantity of one stock code; with `pSiparis` only what serves a sales
// order still open (`siparisAlani`: the header's column of that order).
double siparisliToplam(DbConnection& db, QString sql, const char* siparisAlani, const QString& pKod, int pSiparis)
{
    // The condition goes at the end of the text, so sql must end inside its where clause and call
    // the header b. For "siparisno" it adds "and b.siparisno in (...)". pSiparis only switches the
    // filter on; its value is not part of the query.
    if (pSiparis > 0)
        sql += QStringLiteral(" and b.%1 in (select s.hareketno from sss_hr_bassatissiparis s where s.sip_durum < 4)")
                   .arg(QLatin1String(siparisAlani));
    return toplam(db, sql, {{kKod, pKod}});
}

// The last row's first column, empty without a row.
QString sonDeger(DbConnection& db, const QString& sql, const QString& kod)
{
    SqlQuery q = db.query(sql);
    q.bind(kKod, kod).exec();
    QString v;
    while (q.next())
        v = q.value(0).toString();
    return v;
}

// One rule of the negative-stock check. seviye points to the TDm setting that switches it: 1 asks
// the user, 2 refuses, and any other value leaves the rule off.
struct EksiKurali {
    int TDm::*seviye;
    bool depoda;
    const char* kolon;   // fixed column of the view
    const char* etiket;
    int anahtar;         // 0 stock code, 1 batch, 2 barcode
};

// The order is the priority: the first rule at level 1 or 2 is the only one applied. With
// FLGSTOKEKSIGENEL at 1 and FLGPARTIEKSIDEPO at 2, only the overall stock code is checked, and the
// user is asked.
const EksiKurali kEksiKurallari[] = {
    {&TDm::FLGSTOKEKSIGENEL, false, "stokkod", "Genel Stok Miktarı (", 0},
    {&TDm::FLGPARTIEKSIGENEL, false, "partino", "Genel Parti Miktarı (", 1},
    {&TDm::FLGBARKODEKSIGENEL, false, "barkodno", "Genel Barkod Miktarı (", 2},
    {&TDm::FLGSTOKEKSIDEPO, true, "stokkod", "Depo Stok Miktarı (", 0},
    {&TDm::FLGPARTIEKSIDEPO, true, "partino", "Depo Parti Miktarı (", 1},
    {&TDm::FLGBARKODEKSIDEPO, true, "barkodno", "Depo Barkod Miktarı (", 2},
};

QString sayi(double v)
{
    // Fifteen significant digits hide binary residue: 0.1 + 0.2 shows as 0.3, not
    // 0.30000000000000004.
    return QString::number(v, 'g', 15);
}

} // namespace

// Walks the table as KontrolStokEksi does, so the key kind returned is the one that check uses.
// With no active rule it returns -1 and leaves *depoda unchanged.
int TDm::StokEksiAnahtari(bool* depoda) const
{
    for (const EksiKurali& k : kEksiKurallari) {
        const int s = this->*k.seviye;
        if (s == 1 || s == 2) {
            if (depoda)
                *depoda = k.depoda;
            return k.anahtar;
        }
    }
    return -1;
}

// Returning normally means the line may be issued; a refusal leaves as Abort after the message or
// the question.
void TDm::KontrolStokEksi(const QString& StokKod, const QString& PartiNo, const QString& BarkodNo,
                          const QString& DepoKod, double Miktar)
{
    const EksiKurali* kural = nullptr;
    for (const EksiKurali& k : kEksiKurallari) {
        const int s = this->*k.seviye;
        if (s == 1 || s == 2) {
            kural = &k;
            break;
        }
    }
    // Without an active rule no query runs, and the transaction check below is skipped too.
    if (!kural)
        return;
    // the question must come before the save's transaction, never inside it
    if (DbWrite.inTransaction())
        throw Error(QStringLiteral("Stok kontrolü kayıt işlemi başlamadan yapılmalıdır."));

    const QString anahtar = kural->anahtar == 0 ? StokKod : kural->anahtar == 1 ? PartiNo : BarkodNo;
    QString sql = QStringLiteral("select sum(girenmiktar - cikanmiktar) from sss_v_stokmiktar where ") +
                  QLatin1String(kural->kolon) + QStringLiteral(" = :anahtar");
    QVariantMap binds{{QStringLiteral("anahtar"), anahtar}};
    if (kural->depoda) {
        sql += QStringLiteral(" and depokod = :depo");
        binds.insert(QStringLiteral("depo"), DepoKod);
    }
    const double mevcut = toplam(DbBaglanti, sql, binds);
    // Reaching exactly 0 is allowed: 5 in stock less 5 passes, 5 less 6 leaves -1 and does not. A
    // key without movements has 0, so a positive Miktar fails there.
    if (mevcut - Miktar >= 0)
        return;

    const QString etiket = QString::fromUtf8(kural->etiket);
    if (this->*kural->seviye == 2) {
        Dialogs::showMessage(etiket + anahtar + QStringLiteral(") Eksiye Düşemez!"));
        throw Abort();
    }
    const QString soru = QStringList{etiket + anahtar + QStringLiteral(") ---> "),
                                     QStringLiteral("Depoda Olan Miktar           : ") + sayi(mevcut),
                                     QStringLiteral("Çıkış Yapılacak Miktar       : ") + sayi(Miktar),
                                     QStringLiteral("Çıkış Sonrası Kalacak Miktar : ") + sayi(mevcut - Miktar),
                                     QStringLiteral("Devam Etmek İstiyor musunuz?")}
                             .join(QLatin1Char('\n'));
    if (!Dialogs::askYesNo(soru))
        throw Abort();
}

// pTip 0 reads pKod as a model code and 1 as a stock code; another value throws before a query
// runs.
double TDm::StokAdet(const QString& pKod, int pTip)
{
    // a model's stock needs the movements with their model; a stock code's the narrowest view
    QString sql;
    if (pTip == 0)
        sql = QStringLiteral("select sum(girenmiktar - cikanmiktar) from sss_v_stokhareket where modelkod = :kod");
    else if (pTip == 1)
        sql = QStringLiteral("select sum(girenmiktar - cikanmiktar) from sss_v_stokmiktar where stokkod = :kod");
    else
        throw Error(QStringLiteral("StokAdet: geçersiz tip %1").arg(pTip));
    return toplam(DbBaglanti, sql, {{kKod, pKod}});
}

double TDm::StokRezerv(const QString& pKod, int pSiparis)
{
    QString sql = QStringLiteral("select sum(d.miktar) from sss_hr_detstokrezerveuretim d"
                                 " join sss_hr_basstokrezerveuretim b on b.hareketno = d.hareketno"
                                 " where d.aktif = 0 and d.stokkod = :kod");
    return siparisliToplam(DbBaglanti, sql, "siparisno", pKod, pSiparis);
}

// The two cases select differently: without an order the line's aktif = 0 decides, with one the
// header's sip_durum = 0 and that exact sales order number.
double TDm::StokSatinAlma(const QString& pKod, int pSiparis)
{
    if (pSiparis <= 0)
        return toplam(DbBaglanti,
                      QStringLiteral("select sum(miktar) from sss_hr_detsatinalmasiparis where aktif = 0 and stokkod = :kod"),
                      {{kKod, pKod}});
    return toplam(DbBaglanti,
                  QStringLiteral("select sum(d.miktar) from sss_hr_detsatinalmasiparis d"
                                 " join sss_hr_bassatinalmasiparis b on b.hareketno = d.hareketno"
                                 " where d.stokkod = :kod and b.sip_durum = 0 and b.satissiparisno = :siparis"),
                  {{kKod, pKod}, {QStringLiteral("siparis"), pSiparis}});
}

// Unlike StokSatinAlma, the header's sip_durum = 0 applies in both cases, and a positive pSiparis
// keeps purchases for any sales order with sip_durum below 4 rather than for that one.
double TDm::StokSiparis(const QString& pKod, int pSiparis)
{
    QString sql = QStringLiteral("select sum(d.miktar) from sss_hr_detsatinalmasiparis d"
                                 " join sss_hr_bassatinalmasiparis b on b.hareketno = d.hareketno"
                                 " where d.stokkod = :kod and b.sip_durum = 0");
    return siparisliToplam(DbBaglanti, sql, "satissiparisno", pKod, pSiparis);
}

QString TDm::StokBarkod(const QString& pKod)
{
    return sonDeger(DbBaglanti, QStringLiteral("select barkod from sss_kr_stokkart where stokkod = :kod"), pKod);
}

QString TDm::GetStokBarkodList(const QString& pStokKod)
{
    return StokBarkod(pStokKod);
}

QString TDm::GetStokModelList(const QString& pStokKod)
{
    return sonDeger(DbBaglanti, QStringLiteral("select modelkod from sss_kr_stokkart where stokkod = :kod"), pStokKod);
}

} // namespace talvo
