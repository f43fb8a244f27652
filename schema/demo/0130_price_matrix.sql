-- Demo: a EUR campaign list over the shirt and the knitwear, so the price matrix shows a
-- third column and the price list report a EUR price; the campaign's discount ceiling of
-- 15 % is what the sales documents' bulk pricing caps a shirt or knitwear line at.

UPDATE OR INSERT INTO sss_pr_basfiyatliste (listeno, aciklama, tarih, saat, bastarih, bittarih, parabirimi,
    syskullanici, systarih, syssaat)
  VALUES (3, 'KAMPANYA EUR', CURRENT_DATE - 7, '11:00:00', CURRENT_DATE - 7, CURRENT_DATE + 60,
    'EUR', 'Talvo', CURRENT_DATE - 7, '11:00:00')
  MATCHING (listeno);

MERGE INTO sss_pr_detfiyatliste d
  USING (SELECT stokkod, modelkod FROM sss_kr_stokkart WHERE modelkod IN ('GM001', 'KZK-2026')) s
  ON d.listeno = 3 AND d.kod = s.stokkod
  WHEN NOT MATCHED THEN INSERT (listeno, kod, stokkod, tl1, tl2, usd, eur, gbp, kdvoran, iskontooran)
    VALUES (3, s.stokkod, s.stokkod, 0, 0, 0, IIF(s.modelkod = 'GM001', 24.90, 44.90), 0, 20, 15);
