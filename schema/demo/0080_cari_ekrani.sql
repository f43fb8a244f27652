-- Demo ledger rows for the account hub: invoices, returns, collections and payments of the
-- two demo customers and the demo supplier over the last months, so the hub shows a real
-- statement with a carry-over row and maturities. Numbers continue the ledger counter,
-- which is moved past them at the end; amounts are in TL at the selling rates of today.

INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
    karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
    dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
    kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
  SELECT COALESCE(s.c, 0) + v.n, TRIM(v.carino), CURRENT_DATE - v.gun, '11:00:00', '1', TRIM(v.drm), TRIM(v.aciklama), '',
    0, 0, CURRENT_DATE - v.gun + v.vade, '0', 'TL', 'TL', 1, TRIM(v.origin), CAST(v.n AS VARCHAR(20)), v.borc, v.alacak,
    v.borc, v.borc / s.usd, v.borc / s.eur, v.borc / s.gbp, v.alacak, v.alacak / s.usd, v.alacak / s.eur,
    v.alacak / s.gbp, CURRENT_DATE - v.gun, '11:00:00', 'Talvo', 0, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE AND parabirimi = 'USD'), 42.9) AS usd,
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE AND parabirimi = 'EUR'), 50.1) AS eur,
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE AND parabirimi = 'GBP'), 57.3) AS gbp
    FROM rdb$database) s
  CROSS JOIN (
    SELECT 1 AS n, CAST('M0001' AS VARCHAR(30)) AS carino, 75 AS gun, 30 AS vade, CAST('1' AS VARCHAR(1)) AS drm,
      CAST('Eylül satış faturası' AS VARCHAR(100)) AS aciklama, CAST('FATURA' AS VARCHAR(50)) AS origin,
      CAST(42000 AS DOUBLE PRECISION) AS borc, CAST(0 AS DOUBLE PRECISION) AS alacak FROM rdb$database
    UNION ALL SELECT 2, 'M0001', 50, 30, '1', 'Ekim satış faturası', 'FATURA', 28500, 0 FROM rdb$database
    UNION ALL SELECT 3, 'M0001', 45, 0, '1', 'Ekim havale tahsilatı', 'BANKA', 0, 30000 FROM rdb$database
    UNION ALL SELECT 4, 'M0001', 20, 45, '2', 'Kasım sevkiyatı', 'SEVK', 12750, 0 FROM rdb$database
    UNION ALL SELECT 5, 'M0001', 12, 0, '1', 'Satış iade faturası', 'FATURA', 0, 1800 FROM rdb$database
    UNION ALL SELECT 6, 'M000002', 40, 60, '1', 'Ekim satış faturası', 'FATURA', 18000, 0 FROM rdb$database
    UNION ALL SELECT 7, 'M000002', 10, 0, '2', 'Kasım tahsilatı', 'BANKA', 0, 6000 FROM rdb$database
    UNION ALL SELECT 8, 'S0001', 70, 60, '1', 'Örme kumaş alış faturası', 'FATURA', 0, 36000 FROM rdb$database
    UNION ALL SELECT 9, 'S0001', 35, 0, '1', 'Kumaş ödemesi (havale)', 'BANKA', 20000, 0 FROM rdb$database
    UNION ALL SELECT 10, 'S0001', 15, 60, '2', 'Ribana alışı', 'MALGIRIS', 0, 9400 FROM rdb$database
  ) v;
UPDATE referanslar SET referans = referans + 10 WHERE tabloadi = 'CariHareket';
