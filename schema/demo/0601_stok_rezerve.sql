-- A stock reservation of the shirt order 70: two of its shirts set aside from the central
-- warehouse for the first store. It is numbered with the transfers, so the counter follows.

UPDATE OR INSERT INTO sss_hr_basstokrezerve (id, hareketno, depokod, rezervdepokod, aciklama, tarih, saat, syskullanici,
    systarih, syssaat, silindi, siparisno)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E601}', 90, 'MERKEZ', 'MAGAZA1', 'Alsancak mağazası ön sipariş ayrımı',
    CURRENT_DATE - 1, '16:40:00', 'Talvo', CURRENT_DATE - 1, '16:40:00', 0, 70) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detstokrezerve (id, hareketno, sirano, modelkod, stokkod, miktar, barkodno)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E601}', 90, 1, 'GM001', 'GM001-BEYAZ-S', 12, '8690000100118')
  MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detstokrezerve (id, hareketno, sirano, modelkod, stokkod, miktar, barkodno)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E601}', 90, 2, 'GM001', 'GM001-BEYAZ-M', 8, '8690000100125')
  MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = 90 WHERE tabloadi = 'NakilHareketNo' AND referans < 90;
