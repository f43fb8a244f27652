-- The production movements with the currency of the amount passed on, so the statement can ask
-- for the rates of the days that have none before it prints ("TL" where the row has no price
-- in another currency).

CREATE OR ALTER VIEW tek_v_uretimekstre (tabloadi, hareketno, tarih, aciklama, istasyonkod, fasoncukod, stokkod,
    modelkod, cinskod, barkodno, kokueno, girenmiktar, cikanmiktar, firemiktar, birimfiyat, cikantutarytl, kur1, kur2,
    kur3, parabirimi)
AS
SELECT CAST('UE' AS VARCHAR(4)), d.uretimemrino, b.tarih, b.aciklama, CAST('URETIM EMRI' AS VARCHAR(50)),
    CAST('YONETIM' AS VARCHAR(50)), d.stokkod, d.modelkod, COALESCE(s.cinskod, b.stokcinsi), s.barkod, d.uretimemrino,
    d.miktar, d.bmiktar, CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION),
    CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION),
    CAST('TL' AS VARCHAR(10))
  FROM tek_hr_deturetimemri d
  JOIN tek_hr_basuretimemri b ON b.uretimemrino = d.uretimemrino
  LEFT JOIN sss_kr_stokkart s ON s.stokkod = d.stokkod
  WHERE COALESCE(b.silindi, 0) = 0
UNION ALL
SELECT IIF(k.hareketno IS NOT NULL AND k.istasyonno = h.istasyonno, 'ISTN', 'IST'), h.hareketno, h.tarih, h.aciklama,
    h.istasyonno, h.fasoncukod, d.stokkod, d.modelkod, COALESCE(s.cinskod, h.stokcinsi), s.barkod, d.kokueno, d.miktar,
    d.bmiktar, d.firemiktar, d.birimfiyat,
    IIF(COALESCE(d.parabirimi, '') IN ('', 'TL'), d.bmiktar * d.birimfiyat, d.bmiktar * d.birimfiyat * r.satiskur),
    CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION),
    CAST(COALESCE(NULLIF(d.parabirimi, ''), 'TL') AS VARCHAR(10))
  FROM tek_hr_detistasyonhareket d
  JOIN tek_hr_basistasyonhareket h ON h.hareketno = d.hareketno
  LEFT JOIN sss_kr_stokkart s ON s.stokkod = d.stokkod
  LEFT JOIN tek_hr_basistasyonhareket k ON d.okaynakhareketno STARTING WITH 'I-'
    AND k.hareketno = CAST(SUBSTRING(d.okaynakhareketno FROM 3 FOR 8) AS BIGINT)
  LEFT JOIN kurlar r ON r.tarih = h.tarih AND r.parabirimi = d.parabirimi
  WHERE COALESCE(h.silindi, 0) = 0
UNION ALL
SELECT 'FR', b.hareketno, b.tarih, b.aciklama, k.istasyonno, b.fasoncukod, d.stokkod, d.modelkod,
    COALESCE(s.cinskod, b.stokcinsi), s.barkod, d.kokueno, CAST(0 AS DOUBLE PRECISION), d.miktar, d.miktar,
    COALESCE(d.birimfiyat, 0),
    IIF(COALESCE(d.parabirimi, '') IN ('', 'TL'), d.miktar * COALESCE(d.birimfiyat, 0),
        d.miktar * COALESCE(d.birimfiyat, 0) * r.satiskur),
    CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION),
    CAST(COALESCE(NULLIF(d.parabirimi, ''), 'TL') AS VARCHAR(10))
  FROM tek_hr_detfirehareket d
  JOIN tek_hr_basfirehareket b ON b.hareketno = d.hareketno
  LEFT JOIN sss_kr_stokkart s ON s.stokkod = d.stokkod
  LEFT JOIN tek_hr_basistasyonhareket k ON d.okaynakhareketno STARTING WITH 'I-'
    AND k.hareketno = CAST(SUBSTRING(d.okaynakhareketno FROM 3 FOR 8) AS BIGINT)
  LEFT JOIN kurlar r ON r.tarih = b.tarih AND r.parabirimi = d.parabirimi
  WHERE COALESCE(b.silindi, 0) = 0
UNION ALL
SELECT 'UMG', b.hareketno, b.tarih, b.aciklama, 'URETIM', b.paketcikod, d.stokkod, d.modelkod, s.cinskod,
    COALESCE(NULLIF(d.barkodno, ''), s.barkod), d.kokueno, d.miktar, CAST(0 AS DOUBLE PRECISION),
    CAST(0 AS DOUBLE PRECISION), d.birimfiyat, CAST(0 AS DOUBLE PRECISION), b.kur1, b.kur2, b.kur3,
    CAST('TL' AS VARCHAR(10))
  FROM sss_hr_deturetimdenmalgiris d
  JOIN sss_hr_basuretimdenmalgiris b ON b.hareketno = d.hareketno
  LEFT JOIN sss_kr_stokkart s ON s.stokkod = d.stokkod
  WHERE COALESCE(b.silindi, 0) = 0
UNION ALL
SELECT 'DMG', b.hareketno, b.tarih, b.aciklama, 'URETIM', b.paketcikod, d.stokkod, d.modelkod, s.cinskod,
    COALESCE(NULLIF(d.barkodno, ''), s.barkod), d.kokueno, d.miktar, CAST(0 AS DOUBLE PRECISION),
    CAST(0 AS DOUBLE PRECISION), d.birimfiyat, CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION),
    CAST(0 AS DOUBLE PRECISION), CAST(0 AS DOUBLE PRECISION),
    CAST('TL' AS VARCHAR(10))
  FROM tek_hr_detdefolugiris d
  JOIN tek_hr_basdefolugiris b ON b.hareketno = d.hareketno
  LEFT JOIN sss_kr_stokkart s ON s.stokkod = d.stokkod
  WHERE COALESCE(b.silindi, 0) = 0;
