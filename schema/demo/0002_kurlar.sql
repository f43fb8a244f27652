-- A week of daily rates up to the day the demo company is made, so the rates screen has
-- rows and documents of this week find their rates without the feed. Saturdays and Sundays
-- carry Friday's rates, as the import stores them. Rates are TL for one unit with four
-- decimals, the selling rate is the buying rate plus the central bank's usual spread.
-- A rate already there (imported or typed) stays.
MERGE INTO kurlar k
USING (
  SELECT d.tarih, c.pb,
         CAST(d.usd * c.carpan + MOD(d.i * c.adim, 4) * c.oynama AS NUMERIC(18, 4)) AS alis,
         CAST((d.usd * c.carpan + MOD(d.i * c.adim, 4) * c.oynama) * c.makas AS NUMERIC(18, 4)) AS satis
  FROM (
    -- the lira loses a little every working day, with a small daily wobble
    SELECT g.tarih, g.i, 42.7150 + 0.0386 * g.i + MOD(g.i * 7, 5) * 0.0113 AS usd
    FROM (
      -- i counts the working day whose rates the day carries
      SELECT t.tarih,
             DATEDIFF(DAY FROM DATEADD(-8 DAY TO CURRENT_DATE) TO
                      DATEADD(-(CASE EXTRACT(WEEKDAY FROM t.tarih) WHEN 6 THEN 1 WHEN 0 THEN 2 ELSE 0 END)
                              DAY TO t.tarih)) AS i
      FROM (
        SELECT DATEADD(-n.n DAY TO CURRENT_DATE) AS tarih
        FROM (SELECT 0 AS n FROM rdb$database UNION ALL SELECT 1 FROM rdb$database
              UNION ALL SELECT 2 FROM rdb$database UNION ALL SELECT 3 FROM rdb$database
              UNION ALL SELECT 4 FROM rdb$database UNION ALL SELECT 5 FROM rdb$database
              UNION ALL SELECT 6 FROM rdb$database) n
      ) t
    ) g
  ) d
  CROSS JOIN (
    SELECT 'USD' AS pb, 1.0000 AS carpan, 0 AS adim, 0.0000 AS oynama, 1.0018 AS makas FROM rdb$database
    UNION ALL SELECT 'EUR', 1.1693, 3, -0.0127, 1.0018 FROM rdb$database
    UNION ALL SELECT 'GBP', 1.3371, 5, 0.0149, 1.0052 FROM rdb$database
  ) c
) r
ON k.tarih = r.tarih AND k.parabirimi = r.pb
WHEN NOT MATCHED THEN
  INSERT (tarih, parabirimi, aliskur, satiskur) VALUES (r.tarih, r.pb, r.alis, r.satis);
