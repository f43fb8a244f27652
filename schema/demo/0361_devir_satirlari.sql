-- Carry-over rows of the open period for the two demo accounts, so the opening-balance
-- corrections and the account summary have something to show.

INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, vade, karsiliksiz, parabirimi,
    dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl,
    dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, kur1, kur2, kur3, silindi)
  SELECT s.c + 1, 'M0001', CAST(f.yil || '-01-01' AS DATE), '00:00:00', '1', '1', f.yil || ' DEVRİ',
    CAST(f.yil || '-01-01' AS DATE), '0', 'TL', 'TL', 1, 'SERBEST', '', 42000, 0, 42000, 42000 / 42.9,
    42000 / 50.1, 42000 / 57.3, 0, 0, 0, 0, CURRENT_DATE, '00:00:00', 'Talvo', 42.9, 50.1, 57.3, 0
  FROM (SELECT referans AS c FROM referanslar WHERE tabloadi = 'CariHareket') s,
       (SELECT FIRST 1 TRIM(firmadonem) AS yil FROM firma) f;
INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, vade, karsiliksiz, parabirimi,
    dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl,
    dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, kur1, kur2, kur3, silindi)
  SELECT s.c + 2, 'S0001', CAST(f.yil || '-01-01' AS DATE), '00:00:00', '1', '1', f.yil || ' DEVRİ',
    CAST(f.yil || '-01-01' AS DATE), '0', 'EUR', 'EUR', 50.1, 'SERBEST', '', 0, 3500, 0, 0, 0, 0, 3500 * 50.1,
    3500 * 50.1 / 42.9, 3500, 3500 * 50.1 / 57.3, CURRENT_DATE, '00:00:00', 'Talvo', 42.9, 50.1, 57.3, 0
  FROM (SELECT referans AS c FROM referanslar WHERE tabloadi = 'CariHareket') s,
       (SELECT FIRST 1 TRIM(firmadonem) AS yil FROM firma) f;
UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'CariHareket';
