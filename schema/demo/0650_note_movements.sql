-- Note movements of the demo company: a second note portfolio, and the carried-over
-- customer note M9102 moved into it by a portfolio transfer with its pre-accounting voucher.
-- The counters follow the rows.

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('121.01.00002', 'SENET PORTFÖYÜ ŞUBE', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);

INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno,
    systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT s.f + 1, CURRENT_DATE - 3, '09:40:00', '1', 'SENET', 'SENETNAKIL', '9303', 'MAHSUP',
    (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = CURRENT_DATE - 3),
    CURRENT_DATE - 3, '09:40:00', 'Talvo', 42.9, 50.1, 57.3, 42.9, 50.1, 57.3, 0, 0, 0, 0, 0, 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 1, '121.01.00002', 15000, 0, 'SENET PORTFÖYÜ Ş 9303 no"lu SPANB', 0, 0, 15000, 0, 15000 / 42.9, 0,
    15000 / 50.1, 0, 15000 / 57.3, 0, 'TL', '0', 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f FROM rdb$database) s;
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp,
    parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT s.f + 1, 2, '121.01.00001', 0, 15000, '9303 no"lu SPANB', 0, 0, 0, 15000, 0, 15000 / 42.9, 0, 15000 / 50.1, 0,
    15000 / 57.3, 'TL', '0', 'TL', 0
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f FROM rdb$database) s;

INSERT INTO om_hr_bassenet (id, bordrono, senettip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  SELECT '{00009303-0000-4000-8000-000000000000}', 9303, 2, '121.01.00001', '121.01.00002', CURRENT_DATE - 3,
    CURRENT_DATE - 3, '09:40:00', 'TL', '0', 0, 0, 0, '9303 no"lu SPANB', '1', CAST(s.f + 1 AS VARCHAR(20)), 42.9, 50.1,
    57.3, 0, CURRENT_DATE - 3, '09:41:00', 'Talvo'
  FROM (SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS f FROM rdb$database) s;

UPDATE OR INSERT INTO om_hr_detsenetgiris (id, bordrono, sirano, belgeno, senetno, vade, tutar, kesideci, cari_pb, cari_kur,
    sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno, obordrono, sondurum)
  VALUES ('{00009303-0000-4000-8000-000000000000}', 9303, 1, 'M9102', 'S-2232', CURRENT_DATE + 70, 15000,
    'Moda Butik Ltd. Şti.', 'TL', 1, 'PORTFOY', '121.01.00002', 9303, '0', '', 'PORTFOY', 9301, 1)
  MATCHING (bordrono, belgeno);
UPDATE om_hr_detsenetgiris SET sondurum = 0, sonyerno = 'PORTFOY', sonyerhesapno = '121.01.00002', sonbordrono = 9303,
    nakilbordrono = 9303
  WHERE bordrono = 9301 AND belgeno = 'M9102';
INSERT INTO om_hr_detsenetcikis (id, bordrono, belgeno, cari_pb, cari_kur)
  VALUES ('{00009303-0000-4000-8000-000000000000}', 9303, 'M9102', 'TL', 1);

UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = 9303 WHERE tabloadi = 'SenetBordroNo' AND referans < 9303;
