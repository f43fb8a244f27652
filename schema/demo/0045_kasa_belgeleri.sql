-- Demo cash documents: two receipts and two payments of the main cash desk, each with the
-- pre-accounting voucher, ledger rows and matchings the cash forms write for it. Numbers
-- continue the counters (document, voucher, ledger), which are moved past them at the end;
-- amounts are in TL at the selling rates of the document's day.

-- the two demo cards post through these pre-accounting accounts
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('120.01', 'YURT İÇİ ALICILAR', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('120.01.00001', 'MODA BUTİK LTD. ŞTİ.', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('320.01', 'YURT İÇİ SATICILAR', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('320.01.00001', 'EGE ÖRME TEKSTİL A.Ş.', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE om_kr_mskart SET onmhshesapno = '120.01.00001', defaultpb = COALESCE(defaultpb, 'TL')
  WHERE kebir = '120' AND kartno = '0001' AND COALESCE(onmhshesapno, '') = '';
UPDATE om_kr_mskart SET onmhshesapno = '320.01.00001', defaultpb = COALESCE(defaultpb, 'TL')
  WHERE kebir = '320' AND kartno = '0001' AND COALESCE(onmhshesapno, '') = '';

-- 1: Moda Butik kasım tahsilatı
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 1, CURRENT_DATE - 5, '10:20:00', '1', 'KASA', 'KASATAHSIL', CAST(s.k + 1 AS VARCHAR(20)), 'TAHSIL',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = CURRENT_DATE - 5),
    CURRENT_DATE - 5, '10:20:00', 'Talvo', s.usd, s.eur, s.gbp, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B01}', s.k + 1, 1, 'M0001', 15000, 'Kasım ayı cari tahsilat', '0', CAST(s.c + 3 AS VARCHAR(20)), 'TL'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 1, '100.01.00001', 15000, 0, 'Moda Butik Ltd. Şti. Kasım ayı cari tahsilat', 0, 0, 15000, 0, 15000 / s.usd, 0, 15000 / s.eur, 0, 15000 / s.gbp, 0,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 2, '120.01.00001', 0, 15000, 'Moda Butik Ltd. Şti. Kasım ayı cari tahsilat', 0, 0, 0, 15000, 0, 15000 / s.usd, 0, 15000 / s.eur, 0, 15000 / s.gbp,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
    karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
    dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
    kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
  SELECT s.c + 3, 'M0001', CURRENT_DATE - 5, '10:20:00', '1', '1', 'Kasım ayı cari tahsilat', '', 0, 0, CURRENT_DATE - 5,
    '0', 'TL', 'TL', 1, 'KASATAHSIL', CAST(s.k + 1 AS VARCHAR(20)), 0, 15000, 0, 0, 0,
    0, 15000, 15000 / s.usd, 15000 / s.eur, 15000 / s.gbp, CURRENT_DATE - 5, '10:20:00', 'Talvo', 0,
    s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  SELECT 'M0001', '0', 'TL', 0, s.c + 3, 15000
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_baskasatahsil (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht, drm,
    kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi, kayit_form)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B01}', s.k + 1, '100.01.00001', CURRENT_DATE - 5, '10:20:00', 'TL', 'Moda Butik kasım tahsilatı', CAST(s.f + 1 AS VARCHAR(20)),
    -1, 0, '1', s.usd, s.eur, s.gbp, 0, '', 0, 0, CURRENT_DATE - 5, '10:20:00', 'Talvo', 0, 172110
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 5 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

-- 2: Günlük kasa tahsilatı
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 2, CURRENT_DATE - 2, '16:45:00', '1', 'KASA', 'KASATAHSIL', CAST(s.k + 2 AS VARCHAR(20)), 'TAHSIL',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = CURRENT_DATE - 2),
    CURRENT_DATE - 2, '16:45:00', 'Talvo', s.usd, s.eur, s.gbp, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B02}', s.k + 2, 1, 'M0001', 2500, 'Açık hesap tahsilat', '0', CAST(s.c + 7 AS VARCHAR(20)), 'TL'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 2, 1, '100.01.00001', 2500, 0, 'Moda Butik Ltd. Şti. Açık hesap tahsilat', 0, 0, 2500, 0, 2500 / s.usd, 0, 2500 / s.eur, 0, 2500 / s.gbp, 0,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 2, 2, '120.01.00001', 0, 2500, 'Moda Butik Ltd. Şti. Açık hesap tahsilat', 0, 0, 0, 2500, 0, 2500 / s.usd, 0, 2500 / s.eur, 0, 2500 / s.gbp,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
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
  SELECT s.c + 7, 'M0001', CURRENT_DATE - 2, '16:45:00', '1', '1', 'Açık hesap tahsilat', '', 0, 0, CURRENT_DATE - 2,
    '0', 'TL', 'TL', 1, 'KASATAHSIL', CAST(s.k + 2 AS VARCHAR(20)), 0, 2500, 0, 0, 0,
    0, 2500, 2500 / s.usd, 2500 / s.eur, 2500 / s.gbp, CURRENT_DATE - 2, '16:45:00', 'Talvo', 0,
    s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  SELECT 'M0001', '0', 'TL', 0, s.c + 7, 2500
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B02}', s.k + 2, 2, '600.02.00001', 1200, 'Mağaza nakit satış', '0', '0', 'TL'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 2, 3, '100.01.00001', 1200, 0, 'MAĞAZA PERAKENDE SATIŞ Mağaza nakit satış', 0, 0, 1200, 0, 1200 / s.usd, 0, 1200 / s.eur, 0, 1200 / s.gbp, 0,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 2, 4, '600.02.00001', 0, 1200, 'MAĞAZA PERAKENDE SATIŞ Mağaza nakit satış', 0, 0, 0, 1200, 0, 1200 / s.usd, 0, 1200 / s.eur, 0, 1200 / s.gbp,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_baskasatahsil (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht, drm,
    kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi, kayit_form)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B02}', s.k + 2, '100.01.00001', CURRENT_DATE - 2, '16:45:00', 'TL', 'Günlük kasa tahsilatı', CAST(s.f + 2 AS VARCHAR(20)),
    -1, 0, '1', s.usd, s.eur, s.gbp, 0, '', 0, 0, CURRENT_DATE - 2, '16:45:00', 'Talvo', 0, 172110
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 2 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

-- 3: Ege Örme iplik ödemesi
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 3, CURRENT_DATE - 4, '11:05:00', '1', 'KASA', 'KASATEDIYE', CAST(s.k + 3 AS VARCHAR(20)), 'TEDIYE',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TEDIYE' AND tarih = CURRENT_DATE - 4),
    CURRENT_DATE - 4, '11:05:00', 'Talvo', s.usd, s.eur, s.gbp, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detkasatediye (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B03}', s.k + 3, 1, 'S0001', 8000, 'Triko iplik ödemesi', '0', CAST(s.c + 11 AS VARCHAR(20)), 'TL'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 3, 1, '100.01.00001', 0, 8000, 'Ege Örme Tekstil A.Ş. Triko iplik ödemesi', 0, 0, 0, 8000, 0, 8000 / s.usd, 0, 8000 / s.eur, 0, 8000 / s.gbp,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 3, 2, '320.01.00001', 8000, 0, 'Ege Örme Tekstil A.Ş. Triko iplik ödemesi', 0, 0, 8000, 0, 8000 / s.usd, 0, 8000 / s.eur, 0, 8000 / s.gbp, 0,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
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
  SELECT s.c + 11, 'S0001', CURRENT_DATE - 4, '11:05:00', '1', '1', 'Triko iplik ödemesi', '', 0, 0, CURRENT_DATE - 4,
    '0', 'TL', 'TL', 1, 'KASATEDIYE', CAST(s.k + 3 AS VARCHAR(20)), 8000, 0, 8000, 8000 / s.usd, 8000 / s.eur,
    8000 / s.gbp, 0, 0, 0, 0, CURRENT_DATE - 4, '11:05:00', 'Talvo', 0,
    s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  SELECT 'S0001', '0', 'TL', s.c + 11, 0, 8000
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_baskasatediye (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht, drm,
    kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi, kayit_form)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B03}', s.k + 3, '100.01.00001', CURRENT_DATE - 4, '11:05:00', 'TL', 'Ege Örme iplik ödemesi', CAST(s.f + 3 AS VARCHAR(20)),
    -1, 0, '1', s.usd, s.eur, s.gbp, 0, '', 0, 0, CURRENT_DATE - 4, '11:05:00', 'Talvo', 0, 172120
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 4 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

-- 4: Aralık kira ödemesi
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 4, CURRENT_DATE - 1, '09:30:00', '1', 'KASA', 'KASATEDIYE', CAST(s.k + 4 AS VARCHAR(20)), 'TEDIYE',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TEDIYE' AND tarih = CURRENT_DATE - 1),
    CURRENT_DATE - 1, '09:30:00', 'Talvo', s.usd, s.eur, s.gbp, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detkasatediye (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B04}', s.k + 4, 1, '770.01.00001', 25000, 'Atölye kirası', '0', '0', 'TL'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 4, 1, '100.01.00001', 0, 25000, 'KİRA GİDERLERİ Atölye kirası', 0, 0, 0, 25000, 0, 25000 / s.usd, 0, 25000 / s.eur, 0, 25000 / s.gbp,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 4, 2, '770.01.00001', 25000, 0, 'KİRA GİDERLERİ Atölye kirası', 0, 0, 25000, 0, 25000 / s.usd, 0, 25000 / s.eur, 0, 25000 / s.gbp, 0,
    'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
INSERT INTO om_hr_baskasatediye (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht, drm,
    kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi, kayit_form)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4B04}', s.k + 4, '100.01.00001', CURRENT_DATE - 1, '09:30:00', 'TL', 'Aralık kira ödemesi', CAST(s.f + 4 AS VARCHAR(20)),
    -1, 0, '1', s.usd, s.eur, s.gbp, 0, '', 0, 0, CURRENT_DATE - 1, '09:30:00', 'Talvo', 0, 172120
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;
UPDATE referanslar SET referans = referans + 4 WHERE tabloadi = 'KasaIslemNo';
UPDATE referanslar SET referans = referans + 4 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = referans + 14 WHERE tabloadi = 'CariHareket';
