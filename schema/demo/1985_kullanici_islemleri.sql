-- The activity log's sample: a cash receipt that AYSE deleted yesterday and a despatch that
-- MEHMET changed yesterday afternoon.
INSERT INTO om_hr_baskasatahsil (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht, drm,
    kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi,
    deluser, deldate, deltime, kayit_form)
  SELECT '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4C85}', s.n + 1, '100.01.00001', CURRENT_DATE - 3, '14:05:00', 'TL',
    'Yanlış girilen tahsilat', '0', -1, 0, '1', 0, 0, 0, 0, '', 0, 0, CURRENT_DATE - 3, '14:05:00', 'AYSE', 1,
    'AYSE', CURRENT_DATE - 1, '09:15:00', 172110
  FROM (SELECT MAX(n) AS n FROM (SELECT COALESCE(MAX(hareketno), 0) AS n FROM om_hr_baskasatahsil
                                 UNION ALL SELECT COALESCE(MAX(hareketno), 0) FROM om_hr_baskasatediye)) s
  WHERE NOT EXISTS (SELECT 1 FROM om_hr_baskasatahsil WHERE id = '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4C85}');

INSERT INTO om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, link_carihareketno, cari_pb)
  SELECT b.id, b.hareketno, 1, 'M0001', 750, b.aciklama, '0', 'TL'
  FROM om_hr_baskasatahsil b WHERE b.id = '{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4C85}';

UPDATE sss_hr_bassevk SET sysupdkullanici = 'MEHMET', sysupdtarih = CURRENT_DATE - 1, sysupdsaat = '16:40:00'
  WHERE hareketno = 46;
