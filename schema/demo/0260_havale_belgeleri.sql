-- Demo bank transfers: a receipt from Moda Butik into the Garanti account and a payment to
-- Ege Örme from the İş Bankası account, each with the voucher, ledger row and matching row
-- the bank-transfer forms write for it. Numbers continue the counters (document, voucher,
-- ledger), which are moved past them at the end; amounts are TL at the day's selling rates.

-- 1: Moda Butik kasım havalesi

INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 1, CURRENT_DATE - 4, '11:15:00', '1', 'HAVALE', 'HAVALETAHSILAT', CAST(s.k + 1 AS VARCHAR(20)), 'TAHSIL',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = CURRENT_DATE - 4),
    CURRENT_DATE - 4, '11:15:00', 'Talvo', s.usd, s.eur, s.gbp, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 1, '102.01.00001', 25000, 0, 'Moda Butik Ltd. Şti. Kasım faturaları havale ile', 0, 0, 25000, 0, 25000 / s.usd, 0, 25000 / s.eur, 0, 25000 / s.gbp, 0,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 2, '120.01.00001', 0, 25000, 'Moda Butik Ltd. Şti. Kasım faturaları havale ile', 0, 0, 0, 25000, 0, 25000 / s.usd, 0, 25000 / s.eur, 0, 25000 / s.gbp,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
    karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
    dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
    kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
  SELECT s.c + 2, 'M0001', CURRENT_DATE - 4, '11:15:00', '1', '1', 'Kasım faturaları havale ile', '', 0, 0, CURRENT_DATE - 4,
    '0', 'TL', 'TL', 1, 'HAVALETAHSIL', CAST(s.k + 1 AS VARCHAR(20)), 0, 25000, 0, 0, 0, 0, 25000, 25000 / s.usd, 25000 / s.eur, 25000 / s.gbp,
    CURRENT_DATE - 4, '11:15:00', 'Talvo', 0, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  SELECT 'M0001', '0', 'TL', 0, s.c + 2, 25000
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_dethavaletahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
  SELECT '{5C1D7E20-3A4B-4C5D-8E9F-0A1B2C3D4E01}', s.k + 1, 1, 'M0001', 25000, 'Kasım faturaları havale ile', '0', CAST(s.c + 2 AS VARCHAR(20)), 'TL'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_bashavaletahsil (id, hareketno, bankano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht, drm,
    kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi, kayit_form)
  SELECT '{5C1D7E20-3A4B-4C5D-8E9F-0A1B2C3D4E01}', s.k + 1, '102.01.00001', CURRENT_DATE - 4, '11:15:00', 'TL', 'Moda Butik kasım havalesi', CAST(s.f + 1 AS VARCHAR(20)),
    -1, 0, '1', s.usd, s.eur, s.gbp, 0, '', 0, 0, CURRENT_DATE - 4, '11:15:00', 'Talvo', 0, 172410
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

-- 2: Ege Örme iplik ödemesi

INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 2, CURRENT_DATE - 2, '14:40:00', '1', 'HAVALE', 'HAVALETEDIYE', CAST(s.k + 2 AS VARCHAR(20)), 'TEDIYE',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TEDIYE' AND tarih = CURRENT_DATE - 2),
    CURRENT_DATE - 2, '14:40:00', 'Talvo', s.usd, s.eur, s.gbp, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 2, 1, '102.01.00002', 0, 18000, 'Ege Örme Tekstil A.Ş. Ekim iplik alımı EFT', 0, 0, 0, 18000, 0, 18000 / s.usd, 0, 18000 / s.eur, 0, 18000 / s.gbp,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 2, 2, '320.01.00001', 18000, 0, 'Ege Örme Tekstil A.Ş. Ekim iplik alımı EFT', 0, 0, 18000, 0, 18000 / s.usd, 0, 18000 / s.eur, 0, 18000 / s.gbp, 0,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
    karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
    dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
    kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
  SELECT s.c + 5, 'S0001', CURRENT_DATE - 2, '14:40:00', '1', '1', 'Ekim iplik alımı EFT', '', 0, 0, CURRENT_DATE - 2,
    '0', 'TL', 'TL', 1, 'HAVALETEDIYE', CAST(s.k + 2 AS VARCHAR(20)), 18000, 0, 18000, 18000 / s.usd, 18000 / s.eur, 18000 / s.gbp, 0, 0, 0, 0,
    CURRENT_DATE - 2, '14:40:00', 'Talvo', 0, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  SELECT 'S0001', '0', 'TL', s.c + 5, 0, 18000
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_dethavaletediye (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
  SELECT '{5C1D7E20-3A4B-4C5D-8E9F-0A1B2C3D4E02}', s.k + 2, 1, 'S0001', 18000, 'Ekim iplik alımı EFT', '0', CAST(s.c + 5 AS VARCHAR(20)), 'TL'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_bashavaletediye (id, hareketno, bankano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht, drm,
    kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi, kayit_form)
  SELECT '{5C1D7E20-3A4B-4C5D-8E9F-0A1B2C3D4E02}', s.k + 2, '102.01.00002', CURRENT_DATE - 2, '14:40:00', 'TL', 'Ege Örme iplik ödemesi', CAST(s.f + 2 AS VARCHAR(20)),
    -1, 0, '1', s.usd, s.eur, s.gbp, 0, '', 0, 0, CURRENT_DATE - 2, '14:40:00', 'Talvo', 0, 172420
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'HavaleIslemNo';
UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = referans + 6 WHERE tabloadi = 'CariHareket';
