-- The stock movement view: one row per stock line of a document per warehouse. Every stock
-- balance is a sum of girenmiktar - cikanmiktar over its rows; no document keeps a balance.
-- Entries carry their quantity in girenmiktar, exits in cikanmiktar; a transfer is an exit
-- at the sending and an entry at the receiving warehouse. Lines of deleted documents are
-- left out here, so no reader filters on silindi.
--
-- Amounts: quantity x unit price (birimfiyat, + birimfiyat2 for the *tutar* columns) in the
-- line currency, its TL value at the document's rate (kur1 USD, kur2 EUR, kur3 GBP) or, where
-- the document has none, that day's selling rate in kurlar; the other currencies from the TL
-- value. A value whose rate is unknown is 0, never a guess.
--
-- Card and account columns are single-row subqueries, so a reader pays for them only when it
-- selects them (a balance by stock code reads the line tables by index and nothing else).
CREATE VIEW sss_v_stokekstre (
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
  a.tabloadi,
  a.hareketno,
  a.tarih,
  a.saat,
  a.aciklama,
  a.depokod,
  a.magaza_kod,
  a.stokkod,
  COALESCE(NULLIF(a.modelkod, ''), (SELECT sk.modelkod FROM sss_kr_stokkart sk WHERE sk.stokkod = a.stokkod)),
  (SELECT sk.cinskod FROM sss_kr_stokkart sk WHERE sk.stokkod = a.stokkod),
  a.partino,
  a.barkodno,
  a.carino,
  COALESCE(CASE SUBSTRING(a.carino FROM 1 FOR 1) WHEN 'P' THEN (SELECT mu.ulke FROM om_kr_musteri mu WHERE mu.kartno = SUBSTRING(a.carino FROM 2)) ELSE (SELECT ms.ulke FROM om_kr_mskart ms WHERE ms.kebir = CASE SUBSTRING(a.carino FROM 1 FOR 1) WHEN 'M' THEN '120' WHEN 'S' THEN '320' END AND ms.kartno = SUBSTRING(a.carino FROM 2)) END, ''),
  COALESCE(CASE SUBSTRING(a.carino FROM 1 FOR 1) WHEN 'P' THEN (SELECT mu.il FROM om_kr_musteri mu WHERE mu.kartno = SUBSTRING(a.carino FROM 2)) ELSE (SELECT ms.il FROM om_kr_mskart ms WHERE ms.kebir = CASE SUBSTRING(a.carino FROM 1 FOR 1) WHEN 'M' THEN '120' WHEN 'S' THEN '320' END AND ms.kartno = SUBSTRING(a.carino FROM 2)) END, ''),
  COALESCE(CASE WHEN SUBSTRING(a.carino FROM 1 FOR 1) IN ('M', 'S') THEN (SELECT ms.bolge FROM om_kr_mskart ms WHERE ms.kebir = CASE SUBSTRING(a.carino FROM 1 FOR 1) WHEN 'M' THEN '120' ELSE '320' END AND ms.kartno = SUBSTRING(a.carino FROM 2)) END, ''),
  a.musteritemsilci,
  a.plasiyer,
  a.kasiyer,
  a.girenmiktar,
  a.cikanmiktar,
  CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END,
  a.birimfiyat,
  a.birimfiyat2,
  CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END,
  a.kur1,
  a.kur2,
  a.kur3,
  a.kur4,
  a.kur5,
  a.kur6,
  a.kur7,
  a.kur8,
  a.kur9,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'TL' THEN a.girenmiktar * (a.birimfiyat + a.birimfiyat2) ELSE a.girenmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'USD' THEN a.girenmiktar * (a.birimfiyat + a.birimfiyat2) ELSE COALESCE(a.girenmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'EUR' THEN a.girenmiktar * (a.birimfiyat + a.birimfiyat2) ELSE COALESCE(a.girenmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'GBP' THEN a.girenmiktar * (a.birimfiyat + a.birimfiyat2) ELSE COALESCE(a.girenmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'TL' THEN a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) ELSE a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'USD' THEN a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) ELSE COALESCE(a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'EUR' THEN a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) ELSE COALESCE(a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'GBP' THEN a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) ELSE COALESCE(a.cikanmiktar * (a.birimfiyat + a.birimfiyat2) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'TL' THEN a.girenmiktar * (a.birimfiyat) ELSE a.girenmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'USD' THEN a.girenmiktar * (a.birimfiyat) ELSE COALESCE(a.girenmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'EUR' THEN a.girenmiktar * (a.birimfiyat) ELSE COALESCE(a.girenmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'GBP' THEN a.girenmiktar * (a.birimfiyat) ELSE COALESCE(a.girenmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'TL' THEN a.cikanmiktar * (a.birimfiyat) ELSE a.cikanmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'USD' THEN a.cikanmiktar * (a.birimfiyat) ELSE COALESCE(a.cikanmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'EUR' THEN a.cikanmiktar * (a.birimfiyat) ELSE COALESCE(a.cikanmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END, 0), 0) END,
  CASE WHEN CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END = 'GBP' THEN a.cikanmiktar * (a.birimfiyat) ELSE COALESCE(a.cikanmiktar * (a.birimfiyat) * (CASE CASE WHEN a.parabirimi IS NULL OR TRIM(a.parabirimi) IN ('', 'YTL') THEN 'TL' ELSE TRIM(a.parabirimi) END WHEN 'TL' THEN 1 WHEN 'USD' THEN CASE WHEN a.kur1 > 0 THEN a.kur1 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'USD'), 0) END WHEN 'EUR' THEN CASE WHEN a.kur2 > 0 THEN a.kur2 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'EUR'), 0) END WHEN 'GBP' THEN CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END ELSE 0 END) / NULLIF(CASE WHEN a.kur3 > 0 THEN a.kur3 ELSE COALESCE((SELECT k.satiskur FROM kurlar k WHERE k.tarih = a.tarih AND k.parabirimi = 'GBP'), 0) END, 0), 0) END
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
         CAST(0 AS DOUBLE PRECISION)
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
         l.parabirimi,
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
         CAST(0 AS DOUBLE PRECISION)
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
         l.parabirimi,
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
         CAST(0 AS DOUBLE PRECISION)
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
         l.parabirimi,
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
         CAST(0 AS DOUBLE PRECISION)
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
         l.parabirimi,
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
         CAST(0 AS DOUBLE PRECISION)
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
         CAST(0 AS DOUBLE PRECISION)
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
         CAST(0 AS DOUBLE PRECISION)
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
         CAST(0 AS DOUBLE PRECISION)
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
         l.parabirimi,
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
         CAST(0 AS DOUBLE PRECISION)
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
         l.parabirimi,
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
         CAST(0 AS DOUBLE PRECISION)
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
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE 1 = 1 AND h.gc = 'G'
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
         CAST(0 AS DOUBLE PRECISION)
  FROM sss_hr_detsayimfark l JOIN sss_hr_bassayimfark h ON h.hareketno = l.hareketno
  WHERE 1 = 1 AND h.gc = 'C'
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
         l.parabirimi,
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
         COALESCE(h.kur9, 0)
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
         l.parabirimi,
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
         COALESCE(h.kur9, 0)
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
         l.parabirimi,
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
         COALESCE(h.kur9, 0)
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
         CAST(0 AS DOUBLE PRECISION)
  FROM tek_hr_detdefolugiris l JOIN tek_hr_basdefolugiris h ON h.hareketno = l.hareketno
  WHERE h.silindi IS DISTINCT FROM 1
) a (tabloadi, hareketno, tarih, saat, aciklama, depokod, magaza_kod, stokkod, modelkod, partino, barkodno, carino, musteritemsilci, plasiyer, kasiyer, girenmiktar, cikanmiktar, parabirimi, birimfiyat, birimfiyat2, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9);

-- The account of a document changes through the view: the new carino goes to the document's
-- header (for retail documents the customer code), so every row of that document shows it.
-- Only carino passes; kinds without an account (transfers, consumption, counts) refuse it.
CREATE EXCEPTION ex_stokekstre_guncelleme 'Stok hareketinde yalnızca cari hesap değiştirilebilir.';

SET TERM ^ ;

CREATE TRIGGER sss_v_stokekstre_bu FOR sss_v_stokekstre BEFORE UPDATE AS
BEGIN
  IF (new.carino IS DISTINCT FROM old.carino) THEN
  BEGIN
    IF (old.tabloadi = 'MG') THEN
      UPDATE sss_hr_basmalgiris SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'AI') THEN
      UPDATE sss_hr_basalisiade SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'SV') THEN
      UPDATE sss_hr_bassevk SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'SI') THEN
      UPDATE sss_hr_bassevkiade SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'UMG') THEN
      UPDATE sss_hr_basuretimdenmalgiris SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'DMG') THEN
      UPDATE tek_hr_basdefolugiris SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'NFG') THEN
      UPDATE sss_hr_basnakilfiyatli SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'NFC') THEN
      UPDATE sss_hr_basnakilfiyatli SET carino = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'PR') THEN
      UPDATE sss_hr_basperakende SET fb_musterikartno = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'PD') THEN
      UPDATE sss_hr_basperakendedegisim SET fb_musterikartno = new.carino WHERE hareketno = old.hareketno;
    ELSE IF (old.tabloadi = 'PI') THEN
      UPDATE sss_hr_basperakendeiade SET fb_musterikartno = new.carino WHERE hareketno = old.hareketno;
    ELSE
      EXCEPTION ex_stokekstre_guncelleme;
  END
END^

SET TERM ; ^
