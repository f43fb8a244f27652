-- Prices that fit: the knitwear, the fabric and the buttons get their purchase prices (and
-- the knitwear its instalment price), and the retail price list carries every priced demo
-- card's own sale price as the part that bears VAT, so a line costs the same by either source.

UPDATE sss_kr_modelkart SET alisfiyat1 = 520, taksitfiyat1 = 1259.90 WHERE modelkod = 'KZK-2026' AND COALESCE(alisfiyat1, 0) = 0;
UPDATE sss_kr_stokkart SET alisfiyat1 = 520 WHERE modelkod = 'KZK-2026' AND COALESCE(alisfiyat1, 0) = 0;
UPDATE sss_kr_stokkart SET taksitfiyat1 = 1259.90 WHERE modelkod = 'KZK-2026' AND COALESCE(taksitfiyat1, 0) = 0;
UPDATE sss_kr_stokkart SET alisfiyat1 = 85 WHERE stokkod = 'KMS-POPLIN-BYZ' AND COALESCE(alisfiyat1, 0) = 0;
UPDATE sss_kr_stokkart SET alisfiyat1 = 0.75 WHERE stokkod = 'AKS-DUGME-SDF' AND COALESCE(alisfiyat1, 0) = 0;

MERGE INTO sss_pr_detfiyatliste d
  USING (SELECT stokkod, satisfiyat1 FROM sss_kr_stokkart WHERE COALESCE(satisfiyat1, 0) > 0) s
  ON d.listeno = 1 AND d.kod = s.stokkod
  WHEN MATCHED THEN UPDATE SET tl1 = s.satisfiyat1, tl2 = 0
  WHEN NOT MATCHED THEN INSERT (listeno, kod, stokkod, tl1, tl2, usd, eur, gbp, kdvoran, iskontooran)
    VALUES (1, s.stokkod, s.stokkod, s.satisfiyat1, 0, 0, 0, 0, 20, 10);
