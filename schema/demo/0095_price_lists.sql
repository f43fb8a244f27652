-- Demo price lists: a retail list in TL and a wholesale list in USD, valid this year,
-- with prices for every stock card of the shirt, the chino and the knitwear model. The
-- shirt's XL sizes cost more in retail, so the per-model screens show a spread.

UPDATE OR INSERT INTO sss_pr_basfiyatliste (listeno, aciklama, tarih, saat, bastarih, bittarih, parabirimi,
    syskullanici, systarih, syssaat)
  VALUES (1, 'PERAKENDE', CURRENT_DATE - 30, '09:30:00',
    CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-01-01' AS DATE), CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-12-31' AS DATE),
    'TL', 'Talvo', CURRENT_DATE - 30, '09:30:00')
  MATCHING (listeno);
UPDATE OR INSERT INTO sss_pr_basfiyatliste (listeno, aciklama, tarih, saat, bastarih, bittarih, parabirimi,
    syskullanici, systarih, syssaat)
  VALUES (2, 'TOPTAN USD', CURRENT_DATE - 30, '09:45:00',
    CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-01-01' AS DATE), CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-06-30' AS DATE),
    'USD', 'Talvo', CURRENT_DATE - 30, '09:45:00')
  MATCHING (listeno);

-- Retail: TL prices with 20 % VAT and a 10 % discount limit.
MERGE INTO sss_pr_detfiyatliste d
  USING (SELECT stokkod, modelkod FROM sss_kr_stokkart WHERE modelkod IN ('GM001', 'PN001', 'KZK-2026')) s
  ON d.listeno = 1 AND d.kod = s.stokkod
  WHEN NOT MATCHED THEN INSERT (listeno, kod, stokkod, tl1, tl2, usd, eur, gbp, kdvoran, iskontooran)
    VALUES (1, s.stokkod, s.stokkod, 0,
      CASE s.modelkod WHEN 'GM001' THEN IIF(s.stokkod LIKE '%-XL', 949.90, 899.90)
                      WHEN 'PN001' THEN 1249.90 ELSE 1599.90 END,
      0, 0, 0, 20, 10);

-- Wholesale: USD prices, VAT from the documents' default.
MERGE INTO sss_pr_detfiyatliste d
  USING (SELECT stokkod, modelkod FROM sss_kr_stokkart WHERE modelkod IN ('GM001', 'PN001', 'KZK-2026')) s
  ON d.listeno = 2 AND d.kod = s.stokkod
  WHEN NOT MATCHED THEN INSERT (listeno, kod, stokkod, tl1, tl2, usd, eur, gbp, kdvoran, iskontooran)
    VALUES (2, s.stokkod, s.stokkod, 0, 0,
      CASE s.modelkod WHEN 'GM001' THEN 11.50 WHEN 'PN001' THEN 16.00 ELSE 21.00 END,
      0, 0, 0, 0);

-- The administrator made both lists.
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('FIYATLISTESI', '1', 'Talvo', 1)
  MATCHING (tip, kartno, kullaniciadi);
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('FIYATLISTESI', '2', 'Talvo', 1)
  MATCHING (tip, kartno, kullaniciadi);
