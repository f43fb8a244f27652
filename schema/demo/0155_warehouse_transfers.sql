-- Warehouse transfers: one waiting for the Nişantaşı store's approval, one approved.
UPDATE OR INSERT INTO sss_hr_basnakil (id, hareketno, geldigidepokod, gittigidepokod, aciklama, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, onay, silindi, kayit_form)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E551}', 2, 'MERKEZ', 'MAGAZA2', 'Nişantaşı vitrin yenileme',
    CURRENT_DATE - 2, '11:00:00', 2, 'Talvo', CURRENT_DATE - 2, '11:02:00', 0, 0, 152500)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detnakil (id, hareketno, sirano, modelkod, stokkod, partino, miktar, barkodno, birimfiyat)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E551}', 2, 1, 'KZK-2026', 'KZK-2026-LAC-L', 'P2026-01', 4,
    '8690000100028', 420) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detnakil (id, hareketno, sirano, modelkod, stokkod, partino, miktar, barkodno, birimfiyat)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E551}', 2, 2, 'KZK-2026', 'KZK-2026-EKR-M', 'P2026-02', 3,
    '8690000100035', 440) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_basnakil (id, hareketno, geldigidepokod, gittigidepokod, aciklama, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, onay, silindi, kayit_form)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E552}', 3, 'MAGAZA1', 'MERKEZ', 'Sezon sonu geri dönüş',
    CURRENT_DATE - 1, '16:30:00', 3, 'Talvo', CURRENT_DATE - 1, '16:31:00', 1, 0, 152500)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detnakil (id, hareketno, sirano, modelkod, stokkod, partino, miktar, barkodno, birimfiyat)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E552}', 3, 1, 'KZK-2026', 'KZK-2026-LAC-M', 'P2026-01', 2,
    '8690000100011', 420) MATCHING (hareketno, sirano);
UPDATE referanslar SET referans = 3 WHERE tabloadi = 'NakilHareketNo' AND referans < 3;
