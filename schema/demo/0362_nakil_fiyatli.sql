-- A priced transfer to the Nişantaşı store billed to the demo customer, not invoiced yet.
UPDATE OR INSERT INTO sss_hr_basnakilfiyatli (id, hareketno, geldigidepokod, gittigidepokod, aciklama, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, onay, silindi, carino, iade, parabirimi, link_faturasistemno,
    kur1, kur2, kur3, kayit_form)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E561}', 1, 'MERKEZ', 'MAGAZA2', 'Mağaza satış fiyatıyla sevk',
    CURRENT_DATE - 1, '10:15:00', 1, 'Talvo', CURRENT_DATE - 1, '10:16:00', 1, 0, 'M0001', 0, 'TL', 0,
    42.9, 50.1, 57.3, 152920)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detnakilfiyatli (id, hareketno, sirano, modelkod, stokkod, partino, miktar, barkodno,
    birimfiyat, tutar, parabirimi)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E561}', 1, 1, 'KZK-2026', 'KZK-2026-LAC-L', 'P2026-01', 3,
    '8690000100028', 650, 1950, 'TL') MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detnakilfiyatli (id, hareketno, sirano, modelkod, stokkod, partino, miktar, barkodno,
    birimfiyat, tutar, parabirimi)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E561}', 1, 2, 'KZK-2026', 'KZK-2026-EKR-M', 'P2026-02', 2,
    '8690000100035', 680, 1360, 'TL') MATCHING (hareketno, sirano);
UPDATE referanslar SET referans = 1 WHERE tabloadi = 'NakilFiyatliHareketNo' AND referans < 1;
