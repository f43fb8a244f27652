-- A count of the MERKEZ warehouse as the count slip screen writes it (not built yet, so the
-- difference builder offers to build it), and a second team's slip of the same warehouse
-- the merge picker offers. Their numbers come from SayimFisiHareketNo.

UPDATE OR INSERT INTO sss_hr_bassayimfisi (id, hareketno, depokod, aciklama, tarih, saat, syskullanici, systarih,
    syssaat, silindi, link_sayimfarkfisno, kayit_form)
  VALUES ('{5C2E8A41-7B3D-4F60-9E12-A4C6B8D0E1F5}', 1, 'MERKEZ', 'Yıl sonu sayımı - 1. ekip', CURRENT_DATE - 1,
    '17:30:00', 'Talvo', CURRENT_DATE - 1, '18:05:00', 0, '', 152610)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsayimfisi (id, hareketno, sirano, modelkod, stokkod, miktar, barkodno, partino)
  VALUES ('{5C2E8A41-7B3D-4F60-9E12-A4C6B8D0E1F5}', 1, 1, 'KZK-2026', 'KZK-2026-LAC-M', 11, '8690000100011', '')
  MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsayimfisi (id, hareketno, sirano, modelkod, stokkod, miktar, barkodno, partino)
  VALUES ('{5C2E8A41-7B3D-4F60-9E12-A4C6B8D0E1F5}', 1, 2, 'KZK-2026', 'KZK-2026-LAC-L', 10, '8690000100028', '')
  MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_hr_bassayimfisi (id, hareketno, depokod, aciklama, tarih, saat, syskullanici, systarih,
    syssaat, silindi, link_sayimfarkfisno, kayit_form)
  VALUES ('{9A0D3F62-1E4B-4C87-B5A9-3D7E0F2C6A18}', 2, 'MERKEZ', 'Yıl sonu sayımı - 2. ekip', CURRENT_DATE - 1,
    '17:45:00', 'Talvo', CURRENT_DATE - 1, '18:10:00', 0, '', 152610)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsayimfisi (id, hareketno, sirano, modelkod, stokkod, miktar, barkodno, partino)
  VALUES ('{9A0D3F62-1E4B-4C87-B5A9-3D7E0F2C6A18}', 2, 1, 'KZK-2026', 'KZK-2026-EKR-M', 9, '8690000100035', '')
  MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SayimFisiHareketNo', 2, '') MATCHING (tabloadi);
