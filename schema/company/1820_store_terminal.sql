-- The store terminal's own preferences, which no screen writes: the default customer of a
-- new slip, the position of the default currency, the pieces of a series and the default
-- country. A database made before they were seeded gets them; a value already set stays.
MERGE INTO sispar2 s
USING (
  SELECT CAST('VARSAYILANMUSTERI' AS VARCHAR(50)) AS nitelik, CAST('' AS VARCHAR(1000)) AS veri FROM rdb$database
  UNION ALL SELECT CAST('VARSAYILANPB' AS VARCHAR(50)), CAST('0' AS VARCHAR(1000)) FROM rdb$database
  UNION ALL SELECT CAST('SERIADET' AS VARCHAR(50)), CAST('1' AS VARCHAR(1000)) FROM rdb$database
  UNION ALL SELECT CAST('VARSAYILANULKE' AS VARCHAR(50)), CAST('TÜRKİYE' AS VARCHAR(1000)) FROM rdb$database
) k
ON s.nitelik = k.nitelik
WHEN NOT MATCHED THEN INSERT (nitelik, veri) VALUES (k.nitelik, k.veri);

-- The counters of the terminal's sales slips and returns.
MERGE INTO referanslar r
USING (
  SELECT CAST('SevkHareketNo' AS VARCHAR(50)) AS tabloadi FROM rdb$database
  UNION ALL SELECT CAST('MalGirisHareketNo' AS VARCHAR(50)) FROM rdb$database
) k
ON r.tabloadi = k.tabloadi
WHEN NOT MATCHED THEN INSERT (tabloadi, referans, aciklama) VALUES (k.tabloadi, 0, '');
