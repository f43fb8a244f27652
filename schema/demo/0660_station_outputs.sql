-- What the station slips, labels and the station tracking show in the demo: the sizes of the
-- shirt kind, the unpriced ironing movement that took 10 of the sewing line on to the iron
-- (with its planned date), and the shirt's overhead line of the cost sheet.

DELETE FROM sss_pr_bedenolculeri WHERE cinskod = 'GOMLEK';
INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (1, 'GOMLEK', 'S');
INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (2, 'GOMLEK', 'M');
INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (3, 'GOMLEK', 'L');
INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (4, 'GOMLEK', 'XL');

UPDATE OR INSERT INTO tek_hr_basistasyonhareket (id, hareketno, stokcinsi, aciklama, istasyonno, fasoncukod, tarih,
    saat, planlanantarih, syskullanici, systarih, syssaat, carino, parabirimi, silindi, fasononay, link_faturasistemno,
    bassarf, kayit_form)
  VALUES ('{5B0E7D21-3C94-4A68-9F15-7E2D8C1A0B36}', 2, 'GOMLEK', 'Dikimden ütüye', 'UTU', 'F02', CURRENT_DATE - 3,
    '10:30:00', CURRENT_DATE - 1, 'Talvo', CURRENT_DATE - 3, '10:32:00', '', 'TL', 0, 0, 0, '0', 132300)
  MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detistasyonhareket (id, hareketno, sirano, modelkod, stokkod, partino, miktar, bmiktar,
    firemiktar, birimfiyat, parabirimi, tutar, fasonbirimfiyat, kaynakhareketno, okaynakhareketno, kokueno,
    kokuesirano, kokuesiparisno, kokuepono, kokuesipsno)
  VALUES ('{5B0E7D21-3C94-4A68-9F15-7E2D8C1A0B36}', 2, 1, 'GM001', 'GM001-LACIVERT-L', '', 10, 0, 0, 0, 'TL', 0, 0,
    'I-00000002-0001', 'I-00000001-0001', 1, 1, 71, 'PO-2026-097', 1) MATCHING (hareketno, sirano);
UPDATE tek_hr_detistasyonhareket SET bmiktar = 10 WHERE hareketno = 1 AND sirano = 1;
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('IstasyonHareketNo', 2, '') MATCHING (tabloadi);

DELETE FROM sss_kr_modelmaliyet WHERE modelkod = 'GM001' AND kod = '' AND unsur = 'GENEL';
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan)
  VALUES ('GM001', '', 'GENEL', 1, 1.25, 'TL', 'Genel üretim gideri');
