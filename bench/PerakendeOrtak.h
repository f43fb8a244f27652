#pragma once
// What the till's save benches share: the company, the card payments, the instalment and
// voucher rows written plainly, and the timing of saves against plain writes.
#include "core/tests/HesapPlaniOrtami.h"
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "pos/HizliSatisKayit.h"

#include <cstdio>

namespace talvo::bench {

// The company at `yol` opened for user "bench" as the program's data module, with the sales
// account and the stock cards STK0..STK9 on it.
inline void perakendeSirketi(TDm& dm, const QString& yol)
{
    dm.DbYolu = yol;
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("bench");
    Dm = &dm;
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.001', 'SATIŞ', 1, 1)"));
    for (int i = 0; i < 10; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, unvan, satishesapno) values (:k, :k, '600.01.001')"),
                        {{QStringLiteral("k"), QStringLiteral("STK%1").arg(i)}});
    // the accounts the sales post to: cash desk, card portfolio, the customer sides
    talvo::testing::hesaplariAc(dm.DbWrite, {QStringLiteral("100.01.00001"), QStringLiteral("108.01.00001"),
                                             QStringLiteral("120.01.00050"), QStringLiteral("125.01.00001")});
}

// Two card payments of `tutar` each, in six instalments.
inline void kartlarlaOde(HizliSatisFisi& f, double tutar)
{
    for (int k = 0; k < 2; ++k) {
        f.kart[k].islemNo = QString::number(900 + k);
        f.kart[k].posNo = QStringLiteral("001");
        f.kart[k].portfoyNo = QStringLiteral("108.01.00001");
        f.kart[k].tutar = tutar;
        f.taksitler.append(HizliSatisKayitService::taksitlendir(f.kart[k].islemNo, tutar, 6, f.DTarih));
    }
}

// The instalments and the two vouchers of receipt `no` (`satirlar` goods lines of `tutar` TL,
// `usd` USD each, then 3 payment lines), each statement prepared once.
inline void taksitVeFisler(TDm& dm, const HizliSatisFisi& f, qint64 no, const QString& tip, int satirlar, double tutar,
                           double usd)
{
    SqlQuery tak = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detkkodemeperakende (islemno, taksitno, vade, tutar) values (:i, :t, :v, :u)"));
    for (const KartTaksiti& t : f.taksitler)
        tak.bind(QStringLiteral("i"), t.islemNo).bind(QStringLiteral("t"), t.taksitNo).bind(QStringLiteral("v"), t.vade)
            .bind(QStringLiteral("u"), t.tutar).exec();
    SqlQuery basfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno) "
        "values (:h, :t, :s, '2', 'PERAKENDE', :tip, :o, 'MAHSUP', 0)"));
    SqlQuery detfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detfis (hareketno, sirano, hesapno, alacaktutar, alacaktutartl, alacaktutarusd, parabirimi) "
        "values (:h, :s, '600.01.001', :tl, :tl, :usd, 'TL')"));
    for (qint64 v : {no * 2, no * 2 + 1}) {
        basfis.bind(QStringLiteral("h"), v).bind(QStringLiteral("t"), f.DTarih).bind(QStringLiteral("s"), f.DSaat)
            .bind(QStringLiteral("tip"), tip).bind(QStringLiteral("o"), QString::number(no)).exec();
        for (int s = 1, n = v == no * 2 ? satirlar : 3; s <= n; ++s)
            detfis.bind(QStringLiteral("h"), v).bind(QStringLiteral("s"), s).bind(QStringLiteral("tl"), tutar)
                .bind(QStringLiteral("usd"), usd).exec();
    }
}

// `saves` saves against as many plain writes (receipts 100001 on); prints the times per save
// and their ratio.
inline void kayitlariKarsilastir(int saves, const char* ne, const std::function<void()>& kaydet,
                                 const std::function<void(qint64)>& yalin)
{
    const auto [ours, direct] = timeSaves(saves, kaydet, [&](int i) { yalin(100000 + i); });
    std::printf("%d saves of %s: save %.1f ms/save  plain inserts %.1f ms/save  ratio %.2f\n", saves, ne, ours / saves,
                direct / saves, ours / direct);
}

} // namespace talvo::bench
