-- The stock movements by purpose. sss_v_stokekstre carries every column a report may name
-- (account and its places, nine rates, sixteen amounts), and every branch of its union
-- computes them all, so a reader that wanted a balance paid for the rest. These views give
-- the same rows with only what their readers need; a branch computes only those columns, so
-- a figure costs what the union of the line tables written by hand costs. Take the
-- narrowest that has the columns:
--
--   sss_v_stokmiktar   warehouse, stock code, batch, barcode, quantity in and out: every
--                      stock balance, stock check and stock picker.
--   sss_v_stokhareket  the same with the kind (tabloadi), document, date and model (the
--                      line's, else the card's).
--   sss_v_stoktutar    amounts: kind, document, date, warehouse, stock code, model, account,
--                      quantities, currency, the two price parts, the line's rate into TL
--                      (kur) and the sixteen amount columns of sss_v_stokekstre.
--
-- Rows and kinds are those of sss_v_stokekstre: lines of deleted documents are left out; a
-- transfer is an exit at the sending and an entry at the receiving warehouse. A rate is the
-- document's (kur1 USD, kur2 EUR, kur3 GBP) or, where the document has none, that day's
-- selling rate in kurlar. An amount whose rate is unknown is NULL, never 0: a report leaves
-- that cell empty and counts it. An amount needs no rate, and is 0, on the side whose
-- quantity is 0 and for a line without a price. sss_v_stokekstre reads its amounts the same
-- way from here on (it gave 0 for an unknown rate).

CREATE VIEW sss_v_stokmiktar (
  depokod,
  stokkod,
  partino,
  barkodno,
  girenmiktar,
  cikanmiktar)
AS
  -- UMG
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_deturetimdenmalgiris l JOIN sss_hr_basuretimdenmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- MG
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detmalgiris l JOIN sss_hr_basmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- AI
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detalisiade l JOIN sss_hr_basalisiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SV
  SELECT COALESCE(NULLIF(l.depokod, ''), h.depokod),
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detsevk l JOIN sss_hr_bassevk h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SI
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detsevkiade l JOIN sss_hr_bassevkiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SR
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detsarf l JOIN sss_hr_bassarf h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NG
  SELECT h.gittigidepokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NC
  SELECT h.geldigidepokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFG
  SELECT h.gittigidepokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFC
  SELECT h.geldigidepokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SFG
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'G'
  UNION ALL
  -- SFC
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'C'
  UNION ALL
  -- PR
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detperakende l JOIN sss_hr_basperakende h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PD
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detperakendedegisim l JOIN sss_hr_basperakendedegisim h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PI
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detperakendeiade l JOIN sss_hr_basperakendeiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- DMG
  SELECT h.depokod,
         l.stokkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM tek_hr_detdefolugiris l JOIN tek_hr_basdefolugiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1;

CREATE VIEW sss_v_stokhareket (
  tabloadi,
  hareketno,
  tarih,
  depokod,
  stokkod,
  modelkod,
  partino,
  barkodno,
  girenmiktar,
  cikanmiktar)
AS
SELECT
  a.tabloadi,
  a.hareketno,
  a.tarih,
  a.depokod,
  a.stokkod,
  COALESCE(NULLIF(a.modelkod, ''), (SELECT sk.modelkod FROM sss_kr_stokkart sk WHERE sk.stokkod = a.stokkod)),
  a.partino,
  a.barkodno,
  a.girenmiktar,
  a.cikanmiktar
FROM (
  -- UMG
  SELECT CAST('UMG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_deturetimdenmalgiris l JOIN sss_hr_basuretimdenmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- MG
  SELECT CAST('MG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detmalgiris l JOIN sss_hr_basmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- AI
  SELECT CAST('AI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detalisiade l JOIN sss_hr_basalisiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SV
  SELECT CAST('SV' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         COALESCE(NULLIF(l.depokod, ''), h.depokod),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detsevk l JOIN sss_hr_bassevk h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SI
  SELECT CAST('SI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detsevkiade l JOIN sss_hr_bassevkiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SR
  SELECT CAST('SR' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detsarf l JOIN sss_hr_bassarf h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NG
  SELECT CAST('NG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.gittigidepokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NC
  SELECT CAST('NC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.geldigidepokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFG
  SELECT CAST('NFG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.gittigidepokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFC
  SELECT CAST('NFC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.geldigidepokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SFG
  SELECT CAST('SFG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'G'
  UNION ALL
  -- SFC
  SELECT CAST('SFC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'C'
  UNION ALL
  -- PR
  SELECT CAST('PR' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detperakende l JOIN sss_hr_basperakende h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PD
  SELECT CAST('PD' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0)
  FROM sss_hr_detperakendedegisim l JOIN sss_hr_basperakendedegisim h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PI
  SELECT CAST('PI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detperakendeiade l JOIN sss_hr_basperakendeiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- DMG
  SELECT CAST('DMG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION)
  FROM tek_hr_detdefolugiris l JOIN tek_hr_basdefolugiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
) a (tabloadi, hareketno, tarih, depokod, stokkod, modelkod, partino, barkodno, girenmiktar, cikanmiktar);

CREATE VIEW sss_v_stoktutar (
  tabloadi,
  hareketno,
  tarih,
  depokod,
  stokkod,
  modelkod,
  carino,
  girenmiktar,
  cikanmiktar,
  parabirimi,
  birimfiyat,
  birimfiyat2,
  kur,
  girentutarytl,
  girentutarusd,
  girentutareur,
  girentutargbp,
  cikantutarytl,
  cikantutarusd,
  cikantutareur,
  cikantutargbp,
  girent1ytl,
  girent1usd,
  girent1eur,
  girent1gbp,
  cikant1ytl,
  cikant1usd,
  cikant1eur,
  cikant1gbp)
AS
SELECT
  m.tabloadi,
  m.hareketno,
  m.tarih,
  m.depokod,
  m.stokkod,
  COALESCE(NULLIF(m.modelkod, ''), (SELECT sk.modelkod FROM sss_kr_stokkart sk WHERE sk.stokkod = m.stokkod)),
  m.carino,
  m.girenmiktar,
  m.cikanmiktar,
  m.parabirimi,
  m.birimfiyat,
  m.birimfiyat2,
  m.kurtl,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl END,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.girenmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurusd END,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.girenmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kureur END,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.girenmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurgbp END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurusd END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kureur END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurgbp END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 ELSE m.girenmiktar * m.birimfiyat * m.kurtl END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.girenmiktar * m.birimfiyat ELSE m.girenmiktar * m.birimfiyat * m.kurtl / m.kurusd END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.girenmiktar * m.birimfiyat ELSE m.girenmiktar * m.birimfiyat * m.kurtl / m.kureur END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.girenmiktar * m.birimfiyat ELSE m.girenmiktar * m.birimfiyat * m.kurtl / m.kurgbp END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 ELSE m.cikanmiktar * m.birimfiyat * m.kurtl END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.cikanmiktar * m.birimfiyat ELSE m.cikanmiktar * m.birimfiyat * m.kurtl / m.kurusd END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.cikanmiktar * m.birimfiyat ELSE m.cikanmiktar * m.birimfiyat * m.kurtl / m.kureur END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.cikanmiktar * m.birimfiyat ELSE m.cikanmiktar * m.birimfiyat * m.kurtl / m.kurgbp END
FROM (
  SELECT a.*,
    COALESCE(NULLIF(a.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD')),
    COALESCE(NULLIF(a.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR')),
    COALESCE(NULLIF(a.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'))
  FROM (
  -- UMG
  SELECT CAST('UMG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         h.carino,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_deturetimdenmalgiris l JOIN sss_hr_basuretimdenmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- MG
  SELECT CAST('MG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         h.carino,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detmalgiris l JOIN sss_hr_basmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- AI
  SELECT CAST('AI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         h.carino,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detalisiade l JOIN sss_hr_basalisiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SV
  SELECT CAST('SV' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         COALESCE(NULLIF(l.depokod, ''), h.depokod),
         l.stokkod,
         l.modelkod,
         h.carino,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detsevk l JOIN sss_hr_bassevk h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SI
  SELECT CAST('SI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         h.carino,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detsevkiade l JOIN sss_hr_bassevkiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SR
  SELECT CAST('SR' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detsarf l JOIN sss_hr_bassarf h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NG
  SELECT CAST('NG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.gittigidepokod,
         l.stokkod,
         l.modelkod,
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NC
  SELECT CAST('NC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.geldigidepokod,
         l.stokkod,
         l.modelkod,
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFG
  SELECT CAST('NFG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.gittigidepokod,
         l.stokkod,
         l.modelkod,
         h.carino,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFC
  SELECT CAST('NFC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.geldigidepokod,
         l.stokkod,
         l.modelkod,
         h.carino,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SFG
  SELECT CAST('SFG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'G'
  UNION ALL
  -- SFC
  SELECT CAST('SFC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'C'
  UNION ALL
  -- PR
  SELECT CAST('PR' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         h.fb_musterikartno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(CASE WHEN h.odemeturu = 1 THEN l.bcode2 ELSE l.bcode END, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detperakende l JOIN sss_hr_basperakende h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PD
  SELECT CAST('PD' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         h.fb_musterikartno,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(CASE WHEN h.odemeturu = 1 THEN l.bcode2 ELSE l.bcode END, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detperakendedegisim l JOIN sss_hr_basperakendedegisim h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PI
  SELECT CAST('PI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         COALESCE(NULLIF(h.fb_musterikartno, ''), (SELECT d.fb_musterikartno FROM sss_hr_basperakendedegisim d WHERE d.id = h.id)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(CASE WHEN h.odemeturu = 1 THEN l.bcode2 ELSE l.bcode END, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detperakendeiade l JOIN sss_hr_basperakendeiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- DMG
  SELECT CAST('DMG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.depokod,
         l.stokkod,
         l.modelkod,
         h.carino,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM tek_hr_detdefolugiris l JOIN tek_hr_basdefolugiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  ) a (tabloadi, hareketno, tarih, depokod, stokkod, modelkod, carino, girenmiktar, cikanmiktar, parabirimi, birimfiyat, birimfiyat2, kur1, kur2, kur3, kurtl)
) m (tabloadi, hareketno, tarih, depokod, stokkod, modelkod, carino, girenmiktar, cikanmiktar, parabirimi, birimfiyat, birimfiyat2, kur1, kur2, kur3, kurtl, kurusd, kureur, kurgbp);

CREATE OR ALTER VIEW sss_v_stokekstre (
  tabloadi,
  hareketno,
  tarih,
  saat,
  aciklama,
  depokod,
  magaza_kod,
  stokkod,
  modelkod,
  cinskod,
  partino,
  barkodno,
  carino,
  ulke,
  il,
  bolge,
  musteritemsilci,
  plasiyer,
  kasiyer,
  girenmiktar,
  cikanmiktar,
  parabirimi,
  birimfiyat,
  birimfiyat2,
  kur,
  kur1,
  kur2,
  kur3,
  kur4,
  kur5,
  kur6,
  kur7,
  kur8,
  kur9,
  girentutarytl,
  girentutarusd,
  girentutareur,
  girentutargbp,
  cikantutarytl,
  cikantutarusd,
  cikantutareur,
  cikantutargbp,
  girent1ytl,
  girent1usd,
  girent1eur,
  girent1gbp,
  cikant1ytl,
  cikant1usd,
  cikant1eur,
  cikant1gbp)
AS
SELECT
  m.tabloadi,
  m.hareketno,
  m.tarih,
  m.saat,
  m.aciklama,
  m.depokod,
  m.magaza_kod,
  m.stokkod,
  COALESCE(NULLIF(m.modelkod, ''), (SELECT sk.modelkod FROM sss_kr_stokkart sk WHERE sk.stokkod = m.stokkod)),
  (SELECT sk.cinskod FROM sss_kr_stokkart sk WHERE sk.stokkod = m.stokkod),
  m.partino,
  m.barkodno,
  m.carino,
  COALESCE(CASE SUBSTRING(m.carino FROM 1 FOR 1) WHEN 'P' THEN (SELECT mu.ulke FROM om_kr_musteri mu WHERE mu.kartno = SUBSTRING(m.carino FROM 2)) ELSE (SELECT ms.ulke FROM om_kr_mskart ms WHERE ms.kebir = CASE SUBSTRING(m.carino FROM 1 FOR 1) WHEN 'M' THEN '120' WHEN 'S' THEN '320' END AND ms.kartno = SUBSTRING(m.carino FROM 2)) END, ''),
  COALESCE(CASE SUBSTRING(m.carino FROM 1 FOR 1) WHEN 'P' THEN (SELECT mu.il FROM om_kr_musteri mu WHERE mu.kartno = SUBSTRING(m.carino FROM 2)) ELSE (SELECT ms.il FROM om_kr_mskart ms WHERE ms.kebir = CASE SUBSTRING(m.carino FROM 1 FOR 1) WHEN 'M' THEN '120' WHEN 'S' THEN '320' END AND ms.kartno = SUBSTRING(m.carino FROM 2)) END, ''),
  COALESCE(CASE WHEN SUBSTRING(m.carino FROM 1 FOR 1) IN ('M', 'S') THEN (SELECT ms.bolge FROM om_kr_mskart ms WHERE ms.kebir = CASE SUBSTRING(m.carino FROM 1 FOR 1) WHEN 'M' THEN '120' ELSE '320' END AND ms.kartno = SUBSTRING(m.carino FROM 2)) END, ''),
  m.musteritemsilci,
  m.plasiyer,
  m.kasiyer,
  m.girenmiktar,
  m.cikanmiktar,
  m.parabirimi,
  m.birimfiyat,
  m.birimfiyat2,
  m.kurtl,
  m.kur1,
  m.kur2,
  m.kur3,
  m.kur4,
  m.kur5,
  m.kur6,
  m.kur7,
  m.kur8,
  m.kur9,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl END,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.girenmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurusd END,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.girenmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kureur END,
  CASE WHEN m.girenmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.girenmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.girenmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurgbp END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurusd END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kureur END,
  CASE WHEN m.cikanmiktar = 0 OR (m.birimfiyat + m.birimfiyat2) = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) ELSE m.cikanmiktar * (m.birimfiyat + m.birimfiyat2) * m.kurtl / m.kurgbp END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 ELSE m.girenmiktar * m.birimfiyat * m.kurtl END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.girenmiktar * m.birimfiyat ELSE m.girenmiktar * m.birimfiyat * m.kurtl / m.kurusd END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.girenmiktar * m.birimfiyat ELSE m.girenmiktar * m.birimfiyat * m.kurtl / m.kureur END,
  CASE WHEN m.girenmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.girenmiktar * m.birimfiyat ELSE m.girenmiktar * m.birimfiyat * m.kurtl / m.kurgbp END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 ELSE m.cikanmiktar * m.birimfiyat * m.kurtl END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'USD' THEN m.cikanmiktar * m.birimfiyat ELSE m.cikanmiktar * m.birimfiyat * m.kurtl / m.kurusd END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'EUR' THEN m.cikanmiktar * m.birimfiyat ELSE m.cikanmiktar * m.birimfiyat * m.kurtl / m.kureur END,
  CASE WHEN m.cikanmiktar = 0 OR m.birimfiyat = 0 THEN 0 WHEN m.parabirimi = 'GBP' THEN m.cikanmiktar * m.birimfiyat ELSE m.cikanmiktar * m.birimfiyat * m.kurtl / m.kurgbp END
FROM (
  SELECT a.*,
    COALESCE(NULLIF(a.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD')),
    COALESCE(NULLIF(a.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR')),
    COALESCE(NULLIF(a.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'))
  FROM (
  -- UMG
  SELECT CAST('UMG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_deturetimdenmalgiris l JOIN sss_hr_basuretimdenmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- MG
  SELECT CAST('MG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detmalgiris l JOIN sss_hr_basmalgiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- AI
  SELECT CAST('AI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detalisiade l JOIN sss_hr_basalisiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SV
  SELECT CAST('SV' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         COALESCE(NULLIF(l.depokod, ''), h.depokod),
         h.magaza_kod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         h.musteritemsilci,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detsevk l JOIN sss_hr_bassevk h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SI
  SELECT CAST('SI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         h.magaza_kod,
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         h.musteritemsilci,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         COALESCE(l.bcode, 0),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detsevkiade l JOIN sss_hr_bassevkiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SR
  SELECT CAST('SR' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detsarf l JOIN sss_hr_bassarf h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NG
  SELECT CAST('NG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.gittigidepokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NC
  SELECT CAST('NC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.geldigidepokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detnakil l JOIN sss_hr_basnakil h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFG
  SELECT CAST('NFG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.gittigidepokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- NFC
  SELECT CAST('NFC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.geldigidepokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detnakilfiyatli l JOIN sss_hr_basnakilfiyatli h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- SFG
  SELECT CAST('SFG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'G'
  UNION ALL
  -- SFC
  SELECT CAST('SFC' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE h.gc = 'C'
  UNION ALL
  -- PR
  SELECT CAST('PR' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.fb_musterikartno,
         CAST('' AS VARCHAR(50)),
         h.plasiyerid,
         h.kasiyerid,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(CASE WHEN h.odemeturu = 1 THEN l.bcode2 ELSE l.bcode END, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         COALESCE(h.kur4, 0),
         COALESCE(h.kur5, 0),
         COALESCE(h.kur6, 0),
         COALESCE(h.kur7, 0),
         COALESCE(h.kur8, 0),
         COALESCE(h.kur9, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detperakende l JOIN sss_hr_basperakende h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PD
  SELECT CAST('PD' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.fb_musterikartno,
         CAST('' AS VARCHAR(50)),
         h.plasiyerid,
         h.kasiyerid,
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(l.miktar, 0),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(CASE WHEN h.odemeturu = 1 THEN l.bcode2 ELSE l.bcode END, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         COALESCE(h.kur4, 0),
         COALESCE(h.kur5, 0),
         COALESCE(h.kur6, 0),
         COALESCE(h.kur7, 0),
         COALESCE(h.kur8, 0),
         COALESCE(h.kur9, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detperakendedegisim l JOIN sss_hr_basperakendedegisim h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- PI
  SELECT CAST('PI' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         COALESCE(NULLIF(h.fb_musterikartno, ''), (SELECT d.fb_musterikartno FROM sss_hr_basperakendedegisim d WHERE d.id = h.id)),
         CAST('' AS VARCHAR(50)),
         h.plasiyerid,
         h.kasiyerid,
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END,
         COALESCE(CASE WHEN h.odemeturu = 1 THEN l.bcode2 ELSE l.bcode END, 0),
         CAST(0 AS DOUBLE PRECISION),
         COALESCE(h.kur1, 0),
         COALESCE(h.kur2, 0),
         COALESCE(h.kur3, 0),
         COALESCE(h.kur4, 0),
         COALESCE(h.kur5, 0),
         COALESCE(h.kur6, 0),
         COALESCE(h.kur7, 0),
         COALESCE(h.kur8, 0),
         COALESCE(h.kur9, 0),
         CASE CASE WHEN TRIM(COALESCE(l.parabirimi, '')) IN ('', 'YTL') THEN 'TL' ELSE TRIM(l.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN COALESCE(NULLIF(h.kur1, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'USD')) WHEN 'EUR' THEN COALESCE(NULLIF(h.kur2, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'EUR')) WHEN 'GBP' THEN COALESCE(NULLIF(h.kur3, 0), (SELECT NULLIF(k.satiskur, 0) FROM kurlar k WHERE k.tarih = h.tarih AND k.parabirimi = 'GBP')) END
  FROM sss_hr_detperakendeiade l JOIN sss_hr_basperakendeiade h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  UNION ALL
  -- DMG
  SELECT CAST('DMG' AS VARCHAR(10)),
         l.hareketno,
         h.tarih,
         h.saat,
         h.aciklama,
         h.depokod,
         CAST('' AS VARCHAR(50)),
         l.stokkod,
         l.modelkod,
         l.partino,
         l.barkodno,
         h.carino,
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         CAST('' AS VARCHAR(50)),
         COALESCE(l.miktar, 0),
         CAST(0 AS DOUBLE PRECISION),
         'TL',
         COALESCE(l.birimfiyat, 0),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(0 AS DOUBLE PRECISION),
         CAST(1 AS DOUBLE PRECISION)
  FROM tek_hr_detdefolugiris l JOIN tek_hr_basdefolugiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
  ) a (tabloadi, hareketno, tarih, saat, aciklama, depokod, magaza_kod, stokkod, modelkod, partino, barkodno, carino, musteritemsilci, plasiyer, kasiyer, girenmiktar, cikanmiktar, parabirimi, birimfiyat, birimfiyat2, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, kurtl)
) m (tabloadi, hareketno, tarih, saat, aciklama, depokod, magaza_kod, stokkod, modelkod, partino, barkodno, carino, musteritemsilci, plasiyer, kasiyer, girenmiktar, cikanmiktar, parabirimi, birimfiyat, birimfiyat2, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, kurtl, kurusd, kureur, kurgbp);

