-- Cheque receipts of the demo company: two carried-over receipts of the first customer's
-- cheques (entered without voucher or ledger rows), one in TL and one in USD, both in the TL
-- portfolio. The counters follow the rows.

UPDATE OR INSERT INTO om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009201-0000-4000-8000-000000000000}', 9201, 0, 'M0001', '101.01.00001', CURRENT_DATE - 30,
    CURRENT_DATE - 30, '09:30:00', 'TL', '0', 0, 0, 1, 'Devir çekleri', '1', '0', 42.9, 50.1, 57.3, 0,
    CURRENT_DATE - 30, '09:31:00', 'Talvo') MATCHING (bordrono);
UPDATE OR INSERT INTO om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009202-0000-4000-8000-000000000000}', 9202, 0, 'M0001', '101.01.00001', CURRENT_DATE - 4,
    CURRENT_DATE - 4, '15:00:00', 'USD', '0', 0, 0, 1, '9202 no"lu CAB', '1', '0', 42.9, 50.1, 57.3, 0,
    CURRENT_DATE - 4, '15:02:00', 'Talvo') MATCHING (bordrono);

UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum)
  VALUES ('{00009201-0000-4000-8000-000000000000}', 9201, 1, 'M9001', '0044512', '62', '401', CURRENT_DATE + 35, 18500,
    'Moda Butik Ltd. Şti.', 'TR45 0006 2000 4010 0006 2985 11', 'TL', 1, 'PORTFOY', '101.01.00001', 9201, '0', '',
    '101.01.00001', 0, 1) MATCHING (bordrono, sirano);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum)
  VALUES ('{00009201-0000-4000-8000-000000000000}', 9201, 2, 'M9002', '0044513', '62', '118', CURRENT_DATE + 65, 12250,
    'Ayşe Kaya', 'TR12 0006 2000 1180 0006 2981 07', 'TL', 1, 'PORTFOY', '101.01.00001', 9201, '0', '',
    '101.01.00001', 0, 1) MATCHING (bordrono, sirano);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum)
  VALUES ('{00009202-0000-4000-8000-000000000000}', 9202, 1, 'M9003', '1180021', '62', '401', CURRENT_DATE + 90, 2400,
    'Moda Butik Ltd. Şti.', 'TR33 0006 4000 0011 2345 6789 01', 'USD', 42.9, 'PORTFOY', '101.01.00001', 9202, '0', '',
    '101.01.00001', 0, 1) MATCHING (bordrono, sirano);

UPDATE referanslar SET referans = 9202 WHERE tabloadi = 'BordroNo' AND referans < 9202;
UPDATE referanslar SET referans = 9003 WHERE tabloadi = 'M_BelgeNo' AND referans < 9003;
