-- Station work on production order 1: movement 1 took 20 of its line 1 to sewing at F01
-- (priced, approved), and waste document 1 charged 2 of them to that station line. The order
-- line's and the station line's quantities agree with the documents. The stub line that the
-- model card's sample gave order 1 (no line number, no stock card) gives way to its real lines.

DELETE FROM tek_hr_deturetimemri WHERE uretimemrino = 1 AND sirano IS NULL;

UPDATE OR INSERT INTO tek_hr_basistasyonhareket (id, hareketno, stokcinsi, aciklama, istasyonno, fasoncukod, tarih,
    saat, planlanantarih, syskullanici, systarih, syssaat, carino, parabirimi, silindi, fasononay, link_faturasistemno,
    bassarf, kayit_form)
  VALUES ('{7A41C2E0-93B5-4D17-8E62-1F0B3C5D9A21}', 1, 'GOMLEK', 'Lacivert gömlek dikime', 'DIKIM', 'F01',
    CURRENT_DATE - 6, '09:15:00', CURRENT_DATE - 2, 'Talvo', CURRENT_DATE - 6, '09:18:00', 'S0001', 'TL', 0, 0, 0, '0',
    132500) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detistasyonhareket (id, hareketno, sirano, modelkod, stokkod, partino, miktar, bmiktar,
    firemiktar, birimfiyat, parabirimi, tutar, fasonbirimfiyat, kaynakhareketno, okaynakhareketno, kokueno,
    kokuesirano, kokuesiparisno, kokuepono, kokuesipsno)
  VALUES ('{7A41C2E0-93B5-4D17-8E62-1F0B3C5D9A21}', 1, 1, 'GM001', 'GM001-LACIVERT-L', '', 20, 0, 2, 3.5, 'TL', 70,
    0, 'I-00000001-0001', 'U-00000001-0001', 1, 1, 71, 'PO-2026-097', 1) MATCHING (hareketno, sirano);
UPDATE tek_hr_deturetimemri SET bmiktar = 20, tamamlananmiktar = 20 WHERE uretimemrino = 1 AND sirano = 1;

UPDATE OR INSERT INTO tek_hr_basfirehareket (id, hareketno, stokcinsi, aciklama, tarih, saat, fasoncukod, carino,
    link_faturasistemno, systarih, syssaat, syskullanici, silindi, kayit_form)
  VALUES ('{2C8D5F13-6A90-4B4E-B7D1-0E3F9A6C4B58}', 1, 'GOMLEK', 'Dikimde leke', CURRENT_DATE - 4, '16:40:00', 'F01',
    '', 0, CURRENT_DATE - 4, '16:41:00', 'Talvo', 0, 132400) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detfirehareket (id, hareketno, sirano, modelkod, stokkod, partino, miktar, parabirimi,
    kaynakhareketno, okaynakhareketno, kokueno, kokuesirano, kokuesiparisno, kokuepono, kokuesipsno, birimfiyat, tutar)
  VALUES ('{2C8D5F13-6A90-4B4E-B7D1-0E3F9A6C4B58}', 1, 1, 'GM001', 'GM001-LACIVERT-L', '', 2, 'TL', 'F-00000001-0001',
    'I-00000001-0001', 1, 1, 71, 'PO-2026-097', 1, 0, 0) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('IstasyonHareketNo', 1, '') MATCHING (tabloadi);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('FireHareketNo', 1, '') MATCHING (tabloadi);
