/*
 * Turns the filters of a cash or bank report into one statement over receipts and payments and
 * fills the report table from it. sorgu() builds a select for each document kind wanted and joins
 * them; topla() runs it, looks up account titles and works out the amount in the report currency.
 * Payments carry a minus sign, so plain sums give balances. The table's field positions and the
 * statement's column positions are both used as numbers in topla().
 */
#include "reports/KasaBankaRaporService.h"

#include "core/RaporKosulu.h"
#include "finance/KasaBelgesi.h"
#include "platform/MemTable.h"

#include <QHash>
#include <QScopeGuard>

namespace talvo {

namespace {

// The document kinds are held as functions and called when a statement is built, so this object
// does not depend on theirs being initialized first. The closing flag is true for the bank report
// and chooses the accounts in yetki() and kasaListesi().
const KasaRaporTuru kKasa{"TFKasaRapor", "FKasaRapor", "KASA RAPOR", 172130, "KasaRapor", "KASA NO", "KASA RAPOR",
                          &kasaTahsil,    &kasaTediye, false};
const KasaRaporTuru kBanka{"TFBankaRapor", "FBankaRapor", "Banka Rapor", 172430, "BankaRapor", "BANKA NO", "BANKA RAPOR",
                           &havaleTahsil,  &havaleTediye, true};

} // namespace

const KasaRaporTuru& kasaRaporu()
{
    return kKasa;
}

const KasaRaporTuru& bankaRaporu()
{
    return kBanka;
}

void KasaRaporService::alanlar(MemTable& mt)
{
    // The dialog's constructor and topla() both call this, so a second call must change nothing.
    // The order below is fixed: topla() writes positions 0 to 11 mostly by number, for example 6
    // for KasaUnvan and 11 for Tutar.
    if (mt.fieldCount() > 0)
        return;
    const QMetaType metin(QMetaType::QString), tam(QMetaType::Int), sayi(QMetaType::Double);
    mt.addField(QStringLiteral("RecId"), tam);
    mt.addField(QStringLiteral("SiraNo"), tam);
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    for (const char* ad : {"Drm", "HareketNo", "KasaNo", "KasaUnvan", "HesapNo", "HesapUnvan", "Aciklama", "ParaBirimi"})
        mt.addField(QLatin1String(ad), metin);
    mt.addField(QStringLiteral("Tutar"), sayi, QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("DParaBirimi"), metin);
    mt.addField(QStringLiteral("DTutar"), sayi, QStringLiteral("###,##0.00"));
}

QString KasaRaporService::yetki(const QString& kolon) const
{
    return kasaBankaYetkisi(m_dm, m_tur.banka, kolon);
}

QString KasaRaporService::kasaListesi() const
{
    return kasaBankaHesaplari(m_dm, m_tur.banka);
}

QString KasaRaporService::hesapListesi() const
{
    // The left join keeps an account that has no title in v_tumhesaplar. The union drops the
    // repeats of an account that occurs in both receipts and payments.
    const auto parca = [](const KasaTuru& t) {
        return QStringLiteral("select distinct d.hesapno, v.unvan from %1 d left join v_tumhesaplar v on v.kartno = d.hesapno")
            .arg(QLatin1String(t.detTablo));
    };
    return parca(m_tur.tahsil()) + QStringLiteral(" union ") + parca(m_tur.tediye());
}

QString KasaRaporService::sorgu(const KasaRaporFiltre& f, QVariantMap& params) const
{
    // Builds one branch, a row per detail line, and adds its parameters to the shared map. Each
    // branch has its own prefix, "th" or "td", because equal names would overwrite each other
    // there. With `eksi` the amount is negated: a receipt of 100 and a payment of 30 come out as
    // 100 and -30, total 70.
    const auto parca = [&](const KasaTuru& t, const QString& onek, bool eksi) {
        const QString kasa = QStringLiteral("bf.") + QLatin1String(t.kasaKolonu);
        RaporKosulu k(QStringLiteral("bf.silindi = 0"), onek);
        if (f.kasaVar)
            k.secim(kasa, f.kasa);
        if (f.hesapVar)
            k.secim(QStringLiteral("df.hesapno"), f.hesap);
        if (f.tarihli)
            k.tarihAraligi(QStringLiteral("bf.tarih"), f.ilk, f.son);
        if (f.drmVar)
            k.durum(QStringLiteral("bf.drm"), f.drm);
        k.paraBirimleri(QStringLiteral("bf.parabirimi"), f.filtrePB);
        k.ekle(yetki(kasa));
        for (auto it = k.params().cbegin(); it != k.params().cend(); ++it)
            params.insert(it.key(), it.value());
        // "order by" counts these columns from 1 and topla() reads them from 0, so parabirimi is 8
        // there and value(7) here. A new column belongs at the end.
        return QStringLiteral("select bf.tarih, bf.drm, bf.hareketno, %1 as kasano, df.hesapno, bf.aciklama, %2 as tutar, "
                              "bf.parabirimi, bf.kur1, bf.kur2, bf.kur3 from %3 bf join %4 df on df.hareketno = bf.hareketno")
                   .arg(kasa, eksi ? QStringLiteral("0 - df.tutar") : QStringLiteral("df.tutar"),
                        QLatin1String(t.basTablo), QLatin1String(t.detTablo)) +
               k.where();
    };
    QStringList parcalar;
    // Without a type filter both conditions hold; with one, exactly one does, so the statement has
    // at least one branch.
    if (!f.tipVar || !f.tediye)
        parcalar << parca(m_tur.tahsil(), QStringLiteral("th"), false);
    if (!f.tipVar || f.tediye)
        parcalar << parca(m_tur.tediye(), QStringLiteral("td"), true);
    // account, currency, counter account, date, number
    return parcalar.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 4, 8, 5, 1, 3");
}

bool KasaRaporService::topla(const KasaRaporFiltre& f, MemTable& mt, KurEksigi& eksik, const std::function<bool(int)>& devam)
{
    alanlar(mt);
    mt.clear();
    QVariantMap params;
    SqlQuery q = m_dm.DbBaglanti.query(sorgu(f, params));
    q.bindAll(params).exec();
    QHash<QString, QString> kasaAdlari, hesapAdlari;
    // Each account number is looked up once per run and then served from the hash, not once per
    // row.
    const auto ad = [](QHash<QString, QString>& onbellek, const QString& no, const std::function<QString(const QString&)>& bul) {
        auto it = onbellek.find(no);
        if (it == onbellek.end())
            it = onbellek.insert(no, bul(no));
        return *it;
    };
    const int fTarih = mt.fieldIndex(QStringLiteral("Tarih")), fDpb = mt.fieldIndex(QStringLiteral("DParaBirimi")),
              fDTutar = mt.fieldIndex(QStringLiteral("DTutar"));
    const bool hepsi = f.dokumPB == QLatin1String("Hepsi");
    mt.beginUpdate();
    // Ends the update on every way out, including the cancelled return and an exception.
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    int n = 0;
    while (q.next()) {
        // Asked before rows 1, 1001, 2001 and so on, with the number of rows done so far. A
        // refusal leaves the table empty, not half filled.
        if (devam && n % 1000 == 0 && !devam(n)) {
            mt.clear();
            return false;
        }
        ++n;
        const QString kasa = q.value(3).toString().trimmed();
        const QString hesap = q.value(4).toString().trimmed();
        const QString pb = q.value(7).toString().trimmed();
        const double tutar = q.value(6).toDouble();
        const int r = mt.appendRow();
        mt.setValue(r, 0, n);
        mt.setValue(r, 1, n);
        mt.setValue(r, fTarih, q.value(0).toDate());
        mt.setValue(r, 3, q.value(1).toString().trimmed());
        mt.setValue(r, 4, q.value(2).toString().trimmed());
        mt.setValue(r, 5, kasa);
        // The currency is part of the title because the print layout groups on this field.
        mt.setValue(r, 6, ad(kasaAdlari, kasa, [this](const QString& k) { return m_dm.GetHesapPlani(k); }) +
                              QStringLiteral(" (") + pb + u')');
        mt.setValue(r, 7, hesap);
        mt.setValue(r, 8, ad(hesapAdlari, hesap, [this](const QString& h) { return m_dm.GetTumHesapPlani(h); }));
        mt.setValue(r, 9, q.value(5).toString());
        mt.setValue(r, 10, pb);
        mt.setValue(r, 11, tutar);
        // With "Hepsi" each row keeps its own currency and amount, so no rate is needed and
        // currencies outside the four pass as well.
        if (hepsi) {
            mt.setValue(r, fDpb, pb);
            mt.setValue(r, fDTutar, tutar);
            continue;
        }
        if (!kDortParaBirimi.contains(pb)) {
            eksik.ekle();   // no rate of its own for a currency outside the four
            continue;
        }
        mt.setValue(r, fDpb, f.dokumPB);
        // Converts with the three rates stored on the document itself. Without a result the row
        // stays, with DParaBirimi set and DTutar empty, and is counted as missing.
        const std::optional<double> d =
            kendiKuruyla(tutar, pb, f.dokumPB, q.value(8).toDouble(), q.value(9).toDouble(), q.value(10).toDouble());
        if (d)
            mt.setValue(r, fDTutar, *d);
        else
            eksik.ekle();
    }
    return true;
}

} // namespace talvo
