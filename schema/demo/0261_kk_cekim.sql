-- Demo card collection: Moda Butik pays 12.000 TL in three instalments through the Merter
-- POS device, with the voucher (a portfolio debit and an account credit per instalment),
-- the ledger row for the total and its matching row the card collection writes. Numbers
-- continue the counters, which are moved past them at the end.

INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 1, CURRENT_DATE - 3, '16:05:00', '1', 'KREDIKARTI', 'KKCEKIM', CAST(s.k + 1 AS VARCHAR(20)), 'TAHSIL',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = CURRENT_DATE - 3),
    CURRENT_DATE - 3, '16:05:00', 'Talvo', s.usd, s.eur, s.gbp, s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detkkodeme (belge_id, islemno, taksitno, vade, tutar, link_carihareketno)
  SELECT '{6D2E8F30-4B5C-4D6E-9FA0-1B2C3D4E5F01}', CAST(s.k + 1 AS VARCHAR(30)), 1, CURRENT_DATE - 3 + 30, 4000, '0'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl,
    borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, aciklama, miktar, birimfiyat,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 1, '108.01.00001', 4000, 0, 4000, 0, 4000 / s.usd, 0, 4000 / s.eur, 0, 4000 / s.gbp, 0, 'MODA BUTİK LTD.  Sonbahar siparişi kart tahsilatı', 0, 0, 'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl,
    borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, aciklama, miktar, birimfiyat,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 2, '120.01.00001', 0, 4000, 0, 4000, 0, 4000 / s.usd, 0, 4000 / s.eur, 0, 4000 / s.gbp, 'Sonbahar siparişi kart tahsilatı', 0, 0, 'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detkkodeme (belge_id, islemno, taksitno, vade, tutar, link_carihareketno)
  SELECT '{6D2E8F30-4B5C-4D6E-9FA0-1B2C3D4E5F01}', CAST(s.k + 1 AS VARCHAR(30)), 2, CURRENT_DATE - 3 + 60, 4000, '0'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl,
    borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, aciklama, miktar, birimfiyat,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 3, '108.01.00001', 4000, 0, 4000, 0, 4000 / s.usd, 0, 4000 / s.eur, 0, 4000 / s.gbp, 0, 'MODA BUTİK LTD.  Sonbahar siparişi kart tahsilatı', 0, 0, 'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl,
    borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, aciklama, miktar, birimfiyat,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 4, '120.01.00001', 0, 4000, 0, 4000, 0, 4000 / s.usd, 0, 4000 / s.eur, 0, 4000 / s.gbp, 'Sonbahar siparişi kart tahsilatı', 0, 0, 'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detkkodeme (belge_id, islemno, taksitno, vade, tutar, link_carihareketno)
  SELECT '{6D2E8F30-4B5C-4D6E-9FA0-1B2C3D4E5F01}', CAST(s.k + 1 AS VARCHAR(30)), 3, CURRENT_DATE - 3 + 90, 4000, '0'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl,
    borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, aciklama, miktar, birimfiyat,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 5, '108.01.00001', 4000, 0, 4000, 0, 4000 / s.usd, 0, 4000 / s.eur, 0, 4000 / s.gbp, 0, 'MODA BUTİK LTD.  Sonbahar siparişi kart tahsilatı', 0, 0, 'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl,
    borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, aciklama, miktar, birimfiyat,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 6, '120.01.00001', 0, 4000, 0, 4000, 0, 4000 / s.usd, 0, 4000 / s.eur, 0, 4000 / s.gbp, 'Sonbahar siparişi kart tahsilatı', 0, 0, 'TL', 0, 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
    karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
    dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
    kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
  SELECT s.c + 2, 'M0001', CURRENT_DATE - 3, '16:05:00', '1', '1', CAST(s.k + 1 AS VARCHAR(20)) || ' no"lu KK 3 taksit. ', '', 0, 0,
    CURRENT_DATE - 3 + 60, '0', 'TL', 'TL', 1, 'KREDIKARTI', CAST(s.k + 1 AS VARCHAR(20)), 0, 12000, 0, 0, 0, 0,
    12000, 12000 / s.usd, 12000 / s.eur, 12000 / s.gbp, CURRENT_DATE - 3, '16:05:00', 'Talvo', 0,
    s.usd, s.eur, s.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  SELECT 'M0001', '0', 'TL', 0, s.c + 2, 12000
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

INSERT INTO om_hr_baskkodeme (id, islemno, carino, kkportfoyno, tahsilhesapno, tarih, parabirimi, aciklama, karsiliksiz,
    cari_pb, ht, pos_no, shn, link_onmhsfisno, link_carihareketno, drm, kur1, kur2, kur3)
  SELECT '{6D2E8F30-4B5C-4D6E-9FA0-1B2C3D4E5F01}', CAST(s.k + 1 AS VARCHAR(30)), 'M0001', '108.01.00001', '102.01.00001', CURRENT_DATE - 3, 'TL',
    CAST(s.k + 1 AS VARCHAR(20)) || ' no"lu KK ', '0', 'TL', 0, '001', -1, CAST(s.f + 1 AS VARCHAR(20)),
    CAST(s.c + 2 AS VARCHAR(20)), '1', s.usd, s.eur, s.gbp
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'KKIslemNo') AS k,
  (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f,
  (SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket') AS c,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9) AS usd,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1) AS eur,
  COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3) AS gbp
  FROM rdb$database) s;

UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'KKIslemNo';
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'CariHareket';
