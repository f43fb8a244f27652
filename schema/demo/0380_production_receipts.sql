-- A production order and a packing-station movement of the autumn sweater, a receipt from
-- production taking part of both into the main warehouse with the packer as its
-- subcontractor, and a defective goods receipt of two sweaters from the same station. The
-- passed-on quantities of the sources are those the receipts moved; the counter follows.

UPDATE sss_kr_paketci SET carino = 'S0001' WHERE paketcikod = 'F02' AND (carino IS NULL OR carino = '');

UPDATE OR INSERT INTO tek_hr_basuretimemri (uretimemrino, aciklama, pono, silindi)
  VALUES (9001, 'Sonbahar kazak üretimi', 'PO-2026-14', 0) MATCHING (uretimemrino);
UPDATE OR INSERT INTO tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, kaynakhareketno,
    siparisno, sipsno)
  VALUES (9001, 1, 'KZK-2026', 'KZK-2026-LAC-M', 40, 12, 'U-00009001-0001', 0, 0) MATCHING (uretimemrino, sirano);
UPDATE OR INSERT INTO tek_hr_basistasyonhareket (hareketno, istasyonno, fasoncukod, aciklama, silindi)
  VALUES (9001, 'PAKET', 'F02', 'Ütü paket teslimi', 0) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, miktar, bmiktar, firemiktar,
    kaynakhareketno, kokueno, kokuesirano)
  VALUES (9001, 1, 'KZK-2026', 'KZK-2026-EKR-M', 30, 20, 0, 'I-00009001-0001', 9001, 1) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_hr_basuretimdenmalgiris (id, hareketno, depokod, aciklama, tarih, saat, syskullanici, systarih,
    syssaat, carino, link_faturasistemno, paketcikod, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{6A1C0E52-7B3D-4F80-9E21-C4D5B6A7E801}', 1, 'MERKEZ', 'Paketten gelen kazaklar', CURRENT_DATE - 4, '16:20:00',
    'Talvo', CURRENT_DATE - 4, '16:21:00', 'S0001', 0, 'F02', 35.2, 37.0, 44.5, 0, 152200) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_deturetimdenmalgiris (id, hareketno, sirano, modelkod, barkodno, stokkod, partino, miktar,
    kaynakhareketno, kokueno, kokuesirano, okaynakhareketno, birimfiyat, tutar, maliyet, kokuesiparisno, kokuepono,
    kokuesipsno)
  VALUES ('{6A1C0E52-7B3D-4F80-9E21-C4D5B6A7E801}', 1, 1, 'KZK-2026', '8690000100035', 'KZK-2026-EKR-M', '', 18,
    'M-00000001-0001', 9001, 1, 'I-00009001-0001', 35, 630, 410, 0, 'PO-2026-14', 0) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_deturetimdenmalgiris (id, hareketno, sirano, modelkod, barkodno, stokkod, partino, miktar,
    kaynakhareketno, kokueno, kokuesirano, okaynakhareketno, birimfiyat, tutar, maliyet, kokuesiparisno, kokuepono,
    kokuesipsno)
  VALUES ('{6A1C0E52-7B3D-4F80-9E21-C4D5B6A7E801}', 1, 2, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', '', 12,
    'M-00000001-0002', 9001, 1, 'U-00009001-0001', 0, 0, 410, 0, 'PO-2026-14', 0) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO tek_hr_basdefolugiris (id, hareketno, depokod, aciklama, tarih, saat, syskullanici, systarih,
    syssaat, carino, paketcikod, link_faturasistemno, silindi, kayit_form)
  VALUES ('{6A1C0E52-7B3D-4F80-9E21-C4D5B6A7E802}', 2, 'MERKEZ', 'Leke ve ilmik kaçığı', CURRENT_DATE - 4, '16:40:00',
    'Talvo', CURRENT_DATE - 4, '16:41:00', 'S0001', 'F02', 0, 0, 132700) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detdefolugiris (id, hareketno, sirano, modelkod, barkodno, stokkod, partino, miktar,
    kaynakhareketno, kokueno, kokuesirano, okaynakhareketno, birimfiyat, tutar, kokuesiparisno, kokuepono, kokuesipsno)
  VALUES ('{6A1C0E52-7B3D-4F80-9E21-C4D5B6A7E802}', 2, 1, 'KZK-2026', '8690000100035', 'KZK-2026-EKR-M', '', 2,
    'D-00000002-0001', 9001, 1, 'I-00009001-0001', 35, 70, 0, 'PO-2026-14', 0) MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = 2 WHERE tabloadi = 'UretimdenMalGirisHareketNo' AND referans < 2;
