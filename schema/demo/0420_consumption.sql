-- Consumption centres (one of them no longer active) and one slip taking two sweaters from
-- the main warehouse for the sample workshop. The counter follows the slip.

UPDATE OR INSERT INTO sss_kr_sarfmerkezi (sarfmerkezikod, unvan, tarih, saat, aktif, syskullanici, systarih, syssaat)
  VALUES ('NUMUNE', 'Numune Atölyesi', CURRENT_DATE - 30, '09:00:00', 1, 'Talvo', CURRENT_DATE - 30, '09:00:00')
  MATCHING (sarfmerkezikod);
UPDATE OR INSERT INTO sss_kr_sarfmerkezi (sarfmerkezikod, unvan, tarih, saat, aktif, syskullanici, systarih, syssaat)
  VALUES ('PAKET', 'Ütü Paket Bölümü', CURRENT_DATE - 30, '09:05:00', 1, 'Talvo', CURRENT_DATE - 30, '09:05:00')
  MATCHING (sarfmerkezikod);
UPDATE OR INSERT INTO sss_kr_sarfmerkezi (sarfmerkezikod, unvan, tarih, saat, aktif, syskullanici, systarih, syssaat)
  VALUES ('FUAR', 'Fuar Standı 2025', CURRENT_DATE - 400, '14:00:00', 0, 'Talvo', CURRENT_DATE - 400, '14:00:00')
  MATCHING (sarfmerkezikod);

UPDATE OR INSERT INTO sss_hr_bassarf (id, hareketno, sarfmerkezikod, sarfmerkeziunvan, depokod, aciklama, tarih, saat,
    syskullanici, systarih, syssaat, silindi, kayit_form)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E720}', 1, 'NUMUNE', 'Numune Atölyesi', 'MERKEZ', 'Kalıp provası numuneleri',
    CURRENT_DATE - 3, '11:30:00', 'Talvo', CURRENT_DATE - 3, '11:30:00', 0, 152700) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsarf (id, hareketno, sirano, smodelkod, kokueno, modelkod, barkodno, stokkod, partino,
    miktar, birimfiyat)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E720}', 1, 1, '', 0, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', '', 2, 0)
  MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = 1 WHERE tabloadi = 'SarfHareketNo' AND referans < 1;
