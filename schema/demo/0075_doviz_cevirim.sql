-- Demo currency conversions: dollars bought for the foreign-currency cash desk, euros of the
-- euro account sold into the TL account, dollars changed into euros; each with the voucher
-- the conversion form writes (both lines at one TL value). Rates are the selling rates of the
-- document's day; numbers continue the counters, which are moved past them at the end.

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('100.02', 'DÖVİZ KASALARI', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('100.02.00001', 'DÖVİZ KASASI USD', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('102.02', 'DÖVİZ BANKA HESAPLARI', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('102.02.00001', 'GARANTİ BBVA MERTER EUR', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);

-- the three documents; the target is source × parity, the parity the rate ratio at five decimals
INSERT INTO om_hr_dovizcevirim (id, hareketno, borchesapno, alacakhesapno, tarih, dtarih, dsaat, tutar, hedeftutar,
    borcparabirimi, alacakparabirimi, drm, aciklama, link_onmhsfisno, systarih, syssaat, syskullanici,
    kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT x.id, s.k + x.n, x.hedef, x.kaynak, CURRENT_DATE - x.gun, CURRENT_DATE - x.gun, x.saat, x.tutar,
    x.tutar * ROUND((CASE x.kpb WHEN 'TL' THEN 1 WHEN 'USD' THEN r.usd WHEN 'EUR' THEN r.eur ELSE r.gbp END)
                  / (CASE x.hpb WHEN 'TL' THEN 1 WHEN 'USD' THEN r.usd WHEN 'EUR' THEN r.eur ELSE r.gbp END), 5),
    x.hpb, x.kpb, '1', x.aciklama, CAST(s.f + x.n AS VARCHAR(20)), CURRENT_DATE - x.gun, x.saat, 'Talvo',
    r.usd, r.eur, r.gbp, 0, 0, 0, 0, 0, 0
  FROM (
    SELECT 1 AS n, '{5D0C7E21-8A4B-4C3F-9E10-2B6A7C8D9E01}' AS id, 3 AS gun, CAST('11:15:00' AS TIME) AS saat,
      '102.01.00001' AS kaynak, 'TL' AS kpb, CAST(100000 AS DOUBLE PRECISION) AS tutar,
      '100.02.00001' AS hedef, 'USD' AS hpb, 'İthalat ödemesi için dolar alımı' AS aciklama FROM rdb$database
    UNION ALL
    SELECT 2, '{5D0C7E21-8A4B-4C3F-9E10-2B6A7C8D9E02}', 2, CAST('14:40:00' AS TIME),
      '102.02.00001', 'EUR', CAST(2000 AS DOUBLE PRECISION), '102.01.00001', 'TL', 'Euro satışı, TL hesaba' FROM rdb$database
    UNION ALL
    SELECT 3, '{5D0C7E21-8A4B-4C3F-9E10-2B6A7C8D9E03}', 1, CAST('10:05:00' AS TIME),
      '100.02.00001', 'USD', CAST(1500 AS DOUBLE PRECISION), '102.02.00001', 'EUR', 'Dolar bozdurma, euro hesaba' FROM rdb$database
  ) x
  CROSS JOIN (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'DovizCevirimHareketNo') AS k,
                     (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f FROM rdb$database) s
  LEFT JOIN (SELECT t.tarih,
      CAST(COALESCE((SELECT satiskur FROM kurlar WHERE tarih = t.tarih AND parabirimi = 'USD'), 42.9) AS DOUBLE PRECISION) AS usd,
      CAST(COALESCE((SELECT satiskur FROM kurlar WHERE tarih = t.tarih AND parabirimi = 'EUR'), 50.1) AS DOUBLE PRECISION) AS eur,
      CAST(COALESCE((SELECT satiskur FROM kurlar WHERE tarih = t.tarih AND parabirimi = 'GBP'), 57.3) AS DOUBLE PRECISION) AS gbp
    FROM (SELECT CURRENT_DATE - 1 AS tarih FROM rdb$database UNION ALL SELECT CURRENT_DATE - 2 FROM rdb$database
          UNION ALL SELECT CURRENT_DATE - 3 FROM rdb$database) t) r ON r.tarih = CURRENT_DATE - x.gun;

-- their vouchers
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT CAST(d.link_onmhsfisno AS BIGINT), d.tarih, d.dsaat, d.drm, 'DOVIZCEVIRIM', 'DOVIZCEVIRIM',
    CAST(d.hareketno AS VARCHAR(20)), 'MAHSUP',
    (SELECT COALESCE(MAX(b.gunlukfisno), 0) + 1 FROM om_hr_basfis b WHERE b.ttm = 'MAHSUP' AND b.tarih = d.tarih),
    d.systarih, d.syssaat, d.syskullanici, d.kur1, d.kur2, d.kur3, d.kur1, d.kur2, d.kur3, 0, 0, 0, 0, 0, 0
  FROM om_hr_dovizcevirim d
  WHERE d.id STARTING WITH '{5D0C7E21-8A4B-4C3F-9E10-2B6A7C8D9E0';

-- line 1 debits the target, line 2 credits the source; v is the TL value both carry
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT y.fis, 1, y.borchesapno, y.hedeftutar, 0,
    SUBSTRING(COALESCE((SELECT unvan FROM om_kr_hesapplani WHERE hesapno = y.borchesapno), '') FROM 1 FOR 16) || ' ' || y.aciklama,
    0, 0,
    CASE y.borcparabirimi WHEN 'TL' THEN y.hedeftutar ELSE y.v END, 0,
    CASE y.borcparabirimi WHEN 'USD' THEN y.hedeftutar ELSE y.v / y.kur1 END, 0,
    CASE y.borcparabirimi WHEN 'EUR' THEN y.hedeftutar ELSE y.v / y.kur2 END, 0,
    CASE y.borcparabirimi WHEN 'GBP' THEN y.hedeftutar ELSE y.v / y.kur3 END, 0,
    y.borcparabirimi, 0, y.borcparabirimi, 0
  FROM (SELECT d.*, CAST(d.link_onmhsfisno AS BIGINT) AS fis,
          CASE WHEN d.alacakparabirimi = 'TL' THEN d.tutar WHEN d.borcparabirimi = 'TL' THEN d.hedeftutar
               ELSE d.tutar * (CASE d.alacakparabirimi WHEN 'USD' THEN d.kur1 WHEN 'EUR' THEN d.kur2 ELSE d.kur3 END) END AS v
        FROM om_hr_dovizcevirim d WHERE d.id STARTING WITH '{5D0C7E21-8A4B-4C3F-9E10-2B6A7C8D9E0') y
  UNION ALL
  SELECT y.fis, 2, y.alacakhesapno, 0, y.tutar, y.aciklama, 0, 0,
    0, CASE y.alacakparabirimi WHEN 'TL' THEN y.tutar ELSE y.v END,
    0, CASE y.alacakparabirimi WHEN 'USD' THEN y.tutar ELSE y.v / y.kur1 END,
    0, CASE y.alacakparabirimi WHEN 'EUR' THEN y.tutar ELSE y.v / y.kur2 END,
    0, CASE y.alacakparabirimi WHEN 'GBP' THEN y.tutar ELSE y.v / y.kur3 END,
    y.alacakparabirimi, 0, y.alacakparabirimi, 0
  FROM (SELECT d.*, CAST(d.link_onmhsfisno AS BIGINT) AS fis,
          CASE WHEN d.alacakparabirimi = 'TL' THEN d.tutar WHEN d.borcparabirimi = 'TL' THEN d.hedeftutar
               ELSE d.tutar * (CASE d.alacakparabirimi WHEN 'USD' THEN d.kur1 WHEN 'EUR' THEN d.kur2 ELSE d.kur3 END) END AS v
        FROM om_hr_dovizcevirim d WHERE d.id STARTING WITH '{5D0C7E21-8A4B-4C3F-9E10-2B6A7C8D9E0') y;

UPDATE referanslar SET referans = referans + 3 WHERE tabloadi = 'DovizCevirimHareketNo';
UPDATE referanslar SET referans = referans + 3 WHERE tabloadi = 'OnMhsFis';
