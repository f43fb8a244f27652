-- Cheques for the portfolio screens: an unbacked EUR cheque of the first customer in the
-- portfolio and a TL cheque given to the bank for collection, so that the screens show more
-- than one position, kind and currency. One more cheque book, not active.

UPDATE OR INSERT INTO om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009401-0000-4000-8000-000000000000}', 9401, 0, 'M0001', '101.01.00001', CURRENT_DATE - 12,
    CURRENT_DATE - 12, '11:00:00', 'EUR', '1', 0, 0, 1, 'Karşılıksız devir çeki', '1', '0', 42.9, 50.1, 57.3, 0,
    CURRENT_DATE - 12, '11:01:00', 'Talvo') MATCHING (bordrono);
UPDATE OR INSERT INTO om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009402-0000-4000-8000-000000000000}', 9402, 0, 'M0001', '102.01.00001', CURRENT_DATE - 2,
    CURRENT_DATE - 2, '14:00:00', 'TL', '0', 0, 0, 1, 'Tahsile verilen devir çeki', '1', '0', 42.9, 50.1, 57.3, 0,
    CURRENT_DATE - 2, '14:01:00', 'Talvo') MATCHING (bordrono);

UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum)
  VALUES ('{00009401-0000-4000-8000-000000000000}', 9401, 1, 'M9401', '3300187', '62', '401', CURRENT_DATE - 5, 1500,
    'Moda Butik Ltd. Şti.', 'TR45 0006 2000 4010 0006 2985 11', 'EUR', 50.1, 'PORTFOY', '101.01.00001', 9401, '0', '',
    '101.01.00001', 0, 1) MATCHING (bordrono, sirano);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum)
  VALUES ('{00009402-0000-4000-8000-000000000000}', 9402, 1, 'M9402', '0044590', '62', '118', CURRENT_DATE + 20, 9750,
    'Ayşe Kaya', 'TR12 0006 2000 1180 0006 2981 07', 'TL', 1, 'BANKA', '102.01.00001', 9402, '0', '',
    '102.01.00001', 0, 1) MATCHING (bordrono, sirano);

UPDATE OR INSERT INTO om_pr_cekkarne (karneno, unvan, bk, sk, hesapno, kesideci, baglihesap, ilkcekno, cekdefteradedi,
    aktifcekno, aktif)
  VALUES ('K0003', 'GARANTİ MERTER ESKİ', '62', '401', 'TR45 0006 2000 4010 0006 2985 99', 'Talvo Tekstil A.Ş.',
    '103.01.00001', '0449900', 25, '0449924', 0) MATCHING (karneno);

UPDATE referanslar SET referans = 9402 WHERE tabloadi = 'BordroNo' AND referans < 9402;
UPDATE referanslar SET referans = 9402 WHERE tabloadi = 'M_BelgeNo' AND referans < 9402;
UPDATE referanslar SET referans = 3 WHERE tabloadi = 'CekKarneNo' AND referans < 3;
