-- The invoice list: two sales invoices of the wholesale customer (one in TL, one in USD at the
-- invoice's own rates) and a return, all posting, so the list shows amounts in every print
-- currency and the account rows add them up.
UPDATE OR INSERT INTO om_hr_basfatura (sistemno, id, faturano, tip, tarih, dtarih, dsaat, carino, aciklama,
    link_onmhsfisno, systarih, syssaat, syskullanici, flgonmhsetkilemesin, kur1, kur2, kur3, kur4, kur5, kur6, kur7,
    kur8, kur9, parabirimi, silindi, fb_musteri)
  VALUES (990640, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E50640}', 'SF-640', 'SF', CURRENT_DATE - 9, CURRENT_DATE - 9,
    '11:00:00', 'M0001', 'Sezon açılış siparişi', '0', CURRENT_DATE - 9, '11:01:00', 'Talvo', '0', 42.9, 50.1, 57.3,
    0, 0, 0, 0, 0, 0, 'TL', 0, '')
  MATCHING (sistemno);
UPDATE OR INSERT INTO om_hr_basfatura (sistemno, id, faturano, tip, tarih, dtarih, dsaat, carino, aciklama,
    link_onmhsfisno, systarih, syssaat, syskullanici, flgonmhsetkilemesin, kur1, kur2, kur3, kur4, kur5, kur6, kur7,
    kur8, kur9, parabirimi, silindi, fb_musteri)
  VALUES (990641, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E50641}', 'SF-641', 'SF', CURRENT_DATE - 4, CURRENT_DATE - 4,
    '14:20:00', 'M0001', 'İhracat numune faturası', '0', CURRENT_DATE - 4, '14:21:00', 'Talvo', '0', 43.1, 50.4,
    57.6, 0, 0, 0, 0, 0, 0, 'USD', 0, '')
  MATCHING (sistemno);
UPDATE OR INSERT INTO om_hr_basfatura (sistemno, id, faturano, tip, tarih, dtarih, dsaat, carino, aciklama,
    link_onmhsfisno, systarih, syssaat, syskullanici, flgonmhsetkilemesin, kur1, kur2, kur3, kur4, kur5, kur6, kur7,
    kur8, kur9, parabirimi, silindi, fb_musteri)
  VALUES (990642, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E50642}', 'SI-642', 'SI', CURRENT_DATE - 1, CURRENT_DATE - 1,
    '09:45:00', 'M0001', 'Kusurlu ürün iadesi', '0', CURRENT_DATE - 1, '09:46:00', 'Talvo', '0', 43.2, 50.5, 57.7,
    0, 0, 0, 0, 0, 0, 'TL', 0, '')
  MATCHING (sistemno);

UPDATE OR INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, stokkod, hesapno, aciklama, miktar, birimfiyat,
    bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, birim)
  VALUES (990640, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E50640}', 1, 'KZK-2026-LAC-M', '600.01.00001', 'Kazak', 40, 450, 0,
    18000, 0, 20, 3600, 21600, 'TL', 0, 0, 'Adet')
  MATCHING (sistemno, sirano);
UPDATE OR INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, stokkod, hesapno, aciklama, miktar, birimfiyat,
    bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, birim)
  VALUES (990640, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E50640}', 2, 'KZK-2026-LAC-M', '600.01.00001', 'Kazak (ikinci fiyat)',
    10, 450, 25, 4500, 250, 20, 950, 5700, 'TL', 0, 0, 'Adet')
  MATCHING (sistemno, sirano);
UPDATE OR INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, stokkod, hesapno, aciklama, miktar, birimfiyat,
    bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, birim)
  VALUES (990641, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E50641}', 1, 'KZK-2026-LAC-M', '601.01.00001', 'Numune kazak', 12,
    18.5, 0, 222, 0, 0, 0, 222, 'USD', 0, 0, 'Adet')
  MATCHING (sistemno, sirano);
UPDATE OR INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, stokkod, hesapno, aciklama, miktar, birimfiyat,
    bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, birim)
  VALUES (990642, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E50642}', 1, 'KZK-2026-LAC-M', '610.01.00001', 'İade kazak', 3, 450,
    0, 1350, 0, 20, 270, 1620, 'TL', 0, 0, 'Adet')
  MATCHING (sistemno, sirano);

-- the next invoice of the screens never meets one of these
UPDATE referanslar SET referans = (SELECT MAX(sistemno) FROM om_hr_basfatura)
  WHERE tabloadi = 'FaturaSistemNo' AND referans < (SELECT COALESCE(MAX(sistemno), 0) FROM om_hr_basfatura);
