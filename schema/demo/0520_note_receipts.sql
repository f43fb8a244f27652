-- Promissory notes of the demo company: the note portfolio and the own-note account, a
-- carried-over receipt of the first customer's notes and a carried-over own-note issue to the
-- first supplier (entered without voucher or ledger rows). The counters follow the rows.

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('121', 'ALACAK SENETLERİ', 1, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('121.01', 'SENET PORTFÖYLERİ', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('121.01.00001', 'SENET PORTFÖYÜ TL', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('321', 'BORÇ SENETLERİ', 1, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('321.01', 'VERİLEN SENETLER', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('321.01.00001', 'VERİLEN SENETLER TL', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);

UPDATE OR INSERT INTO om_hr_bassenet (id, bordrono, senettip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009301-0000-4000-8000-000000000000}', 9301, 0, 'M0001', '121.01.00001', CURRENT_DATE - 20,
    CURRENT_DATE - 20, '11:00:00', 'TL', '0', 0, 0, 1, 'Devir senetleri', '1', '0', 42.9, 50.1, 57.3, 0,
    CURRENT_DATE - 20, '11:02:00', 'Talvo') MATCHING (bordrono);
UPDATE OR INSERT INTO om_hr_bassenet (id, bordrono, senettip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009302-0000-4000-8000-000000000000}', 9302, 9, '321.01.00001', 'S0001', CURRENT_DATE - 6,
    CURRENT_DATE - 6, '16:30:00', 'TL', '0', 0, 0, 1, '9302 no"lu SKB', '1', '0', 42.9, 50.1, 57.3, 0,
    CURRENT_DATE - 6, '16:31:00', 'Talvo') MATCHING (bordrono);

UPDATE OR INSERT INTO om_hr_detsenetgiris (id, bordrono, sirano, belgeno, senetno, vade, tutar, kesideci, cari_pb, cari_kur,
    sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno, obordrono, sondurum)
  VALUES ('{00009301-0000-4000-8000-000000000000}', 9301, 1, 'M9101', 'S-2231', CURRENT_DATE + 40, 15000,
    'Moda Butik Ltd. Şti.', 'TL', 1, 'PORTFOY', '121.01.00001', 9301, '0', '', '121.01.00001', 0, 1)
  MATCHING (bordrono, belgeno);
UPDATE OR INSERT INTO om_hr_detsenetgiris (id, bordrono, sirano, belgeno, senetno, vade, tutar, kesideci, cari_pb, cari_kur,
    sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno, obordrono, sondurum)
  VALUES ('{00009301-0000-4000-8000-000000000000}', 9301, 2, 'M9102', 'S-2232', CURRENT_DATE + 70, 15000,
    'Moda Butik Ltd. Şti.', 'TL', 1, 'PORTFOY', '121.01.00001', 9301, '0', '', '121.01.00001', 0, 1)
  MATCHING (bordrono, belgeno);
UPDATE OR INSERT INTO om_hr_detsenetgiris (id, bordrono, sirano, belgeno, senetno, vade, tutar, kesideci, cari_pb, cari_kur,
    sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno, obordrono, sondurum)
  VALUES ('{00009302-0000-4000-8000-000000000000}', 9302, 1, 'K9101', '000147', CURRENT_DATE + 55, 27800,
    'Talvo Tekstil', 'TL', 1, 'CARI', 'S0001', 9302, '0', '', '321.01.00001', 0, 1) MATCHING (bordrono, belgeno);

UPDATE referanslar SET referans = 9302 WHERE tabloadi = 'SenetBordroNo' AND referans < 9302;
UPDATE referanslar SET referans = 9102 WHERE tabloadi = 'M_SenetBelgeNo' AND referans < 9102;
UPDATE referanslar SET referans = 9101 WHERE tabloadi = 'K_SenetBelgeNo' AND referans < 9101;
