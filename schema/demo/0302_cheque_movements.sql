-- Cheque movements of the demo company: one received cheque transferred to the branch
-- portfolio (no ledger rows, its voucher left out as for the carried-over receipts) and a
-- carried-over own cheque issued to the first supplier from the first cheque book.

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('101.01.00002', 'ÇEK PORTFÖYÜ ŞUBE', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);

UPDATE OR INSERT INTO om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009203-0000-4000-8000-000000000000}', 9203, 2, '101.01.00001', '101.01.00002', CURRENT_DATE - 2,
    CURRENT_DATE - 2, '10:00:00', 'TL', '0', 0, 0, 0, 'Şube devri', '1', '0', 42.9, 50.1, 57.3, 0, CURRENT_DATE - 2,
    '10:01:00', 'Talvo') MATCHING (bordrono);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum)
  VALUES ('{00009203-0000-4000-8000-000000000000}', 9203, 1, 'M9002', '0044513', '62', '118', CURRENT_DATE + 65, 12250,
    'Ayşe Kaya', 'TR12 0006 2000 1180 0006 2981 07', 'TL', 1, 'PORTFOY', '101.01.00002', 9203, '0', '', 'PORTFOY',
    9201, 1) MATCHING (bordrono, sirano);
UPDATE om_hr_detcekgiris SET sondurum = 0, sonyerno = 'PORTFOY', sonyerhesapno = '101.01.00002', sonbordrono = 9203,
    nakilbordrono = 9203
  WHERE bordrono = 9201 AND belgeno = 'M9002';
INSERT INTO om_hr_detcekcikis (id, bordrono, belgeno, cari_pb, cari_kur)
  SELECT '{00009203-0000-4000-8000-000000000000}', 9203, 'M9002', 'TL', 1 FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_hr_detcekcikis WHERE bordrono = 9203);

UPDATE OR INSERT INTO om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009204-0000-4000-8000-000000000000}', 9204, 9, '103.01.00001', 'S0001', CURRENT_DATE - 1,
    CURRENT_DATE - 1, '16:30:00', 'TL', '0', 0, 0, 1, 'İplik ödemesi', '1', '0', 42.9, 50.1, 57.3, 0,
    CURRENT_DATE - 1, '16:31:00', 'Talvo') MATCHING (bordrono);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, ilkyerhesapno, obordrono, sondurum,
    karneno)
  VALUES ('{00009204-0000-4000-8000-000000000000}', 9204, 1, 'K1', '0450113', '62', '401', CURRENT_DATE + 45, 7450,
    'Talvo Tekstil A.Ş.', 'TR45 0006 2000 4010 0006 2985 99', 'TL', 1, 'CARI', 'S0001', 9204, '0', '103.01.00001', 0, 1,
    'K0001') MATCHING (bordrono, sirano);
UPDATE om_pr_cekkarne SET aktifcekno = '0450113' WHERE karneno = 'K0001' AND aktifcekno < '0450113';

UPDATE referanslar SET referans = 9204 WHERE tabloadi = 'BordroNo' AND referans < 9204;
UPDATE referanslar SET referans = 1 WHERE tabloadi = 'K_BelgeNo' AND referans < 1;
