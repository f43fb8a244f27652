#pragma once
// What the bordro save benches share: the company with its portfolio and customer accounts,
// the bordro header and lines, and the ledger and voucher rows written plainly.
#include "bench/BenchOrtak.h"
#include "cheques/BordroKayit.h"
#include "core/Dm.h"

namespace talvo::bench {

// The company at `yol` opened for user "Talvo", with the portfolio account and the customer
// M0001 on 120.01.00001.
inline void bordroSirketi(TDm& dm, const QString& yol, const QString& portfoy, const QString& portfoyUnvani)
{
    dm.DbYolu = yol;
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)"),
                    {{QStringLiteral("h"), portfoy}, {QStringLiteral("u"), portfoyUnvani}});
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values "
                                   "('120.01.00001', 'ALICI', 1, 1)"));
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb, aktif) "
                                   "values ('120', '0001', 'ALICI', '120.01.00001', 'TL', 1)"));
}

// Today's bordro of kind `tip` in TL with the day's USD, EUR and GBP rates.
inline Bordro bordroBasligi(int tip, const QString& geldigi, const QString& gittigi)
{
    Bordro b;
    b.tip = tip;
    b.geldigi = geldigi;
    b.gittigi = gittigi;
    b.tarih = b.dtarih = TDm::GetSqlDate();
    b.dsaat = QTime(10, 0);
    b.drm = QStringLiteral("1");
    b.aciklama = QStringLiteral("bench");
    b.kur1 = 32;
    b.kur2 = 36;
    b.kur3 = 41;
    return b;
}

// Line i: document number ilkNo + i, due in 30 to 89 days, 100 + i TL.
inline BordroSatiri bordroSatiri(int i, int ilkNo)
{
    BordroSatiri l;
    l.siraNo = i + 1;
    l.cekNo = QString::number(ilkNo + i);
    l.vade = TDm::GetSqlDate().addDays(30 + i % 60);
    l.tutar = 100 + i;
    l.cariPb = QStringLiteral("TL");
    l.cariKur = 1;
    return l;
}

// Document i's two voucher lines and its ledger row of M0001 with the matching row, on the
// debit side or the credit side.
inline void yalinFisVeCari(TDm& dm, int i, bool borc)
{
    for (int k = 0; k < 2; ++k)
        dm.DbWrite.exec(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar) "
                                       "values (:b, :s, '1', 1)"),
                        {{QStringLiteral("b"), 900000}, {QStringLiteral("s"), 2 * i + k}});
    const QVariantMap b{{QStringLiteral("b"), 900000 + i}};
    dm.DbWrite.exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, %1, silindi) values (:b, 'M0001', 1, 0)")
                        .arg(borc ? QStringLiteral("borc") : QStringLiteral("alacak")),
                    b);
    dm.DbWrite.exec(QStringLiteral("insert into om_hr_detcarihareket (carino, %1, tutar) values ('M0001', :b, 1)")
                        .arg(borc ? QStringLiteral("borchareketno") : QStringLiteral("alacakhareketno")),
                    b);
}

} // namespace talvo::bench
