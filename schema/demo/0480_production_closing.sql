-- A closed production order: the white shirts of last month with their realised cost sheet.
UPDATE OR INSERT INTO tek_hr_basuretimemri (id, uretimemrino, stokcinsi, tarih, saat, planlanantarih, aciklama, carino,
    pono, systarih, syssaat, syskullanici, silindi, kapatmatutar)
  VALUES ('{8A41C7D2-3E5B-4F19-9C60-7B2D1E8F4A35}', 2, 'GOMLEK', CURRENT_DATE - 40, '09:10:00', CURRENT_DATE - 35,
    'Beyaz gömlek stok üretimi', 'M0001', 'PO-2026-081', CURRENT_DATE - 40, '09:12:00', 'Talvo', 0, 10860)
  MATCHING (uretimemrino);
UPDATE OR INSERT INTO tek_hr_deturetimemri (id, uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, kapatma)
  VALUES ('{8A41C7D2-3E5B-4F19-9C60-7B2D1E8F4A35}', 2, 1, 'GM001', 'GM001-LACIVERT-L', 120, 120, 1)
  MATCHING (uretimemrino, sirano);

UPDATE OR INSERT INTO tek_hr_basuretimemrikapatma (kokueno, modelkod, sirano, istasyon, fasoncu, pb, dpb, miktar,
    bmiktar, bf, tutar, ilkadet, kapatmaonmaltutar, mstip)
  VALUES (2, 'GM001', 1, 'DIKIM', 'F01', 'TL', 'TL', 120, 118, 45, 5310, 120, 92.5, 'İstasyon')
  MATCHING (kokueno, modelkod, sirano);
UPDATE OR INSERT INTO tek_hr_basuretimemrikapatma (kokueno, modelkod, sirano, istasyon, fasoncu, pb, dpb, miktar,
    bmiktar, bf, tutar, ilkadet, kapatmaonmaltutar, mstip)
  VALUES (2, 'GM001', 2, 'UTU', 'F02', 'TL', 'TL', 118, 117, 6, 702, 120, 92.5, 'İstasyon')
  MATCHING (kokueno, modelkod, sirano);
UPDATE OR INSERT INTO tek_hr_basuretimemrikapatma (kokueno, modelkod, sirano, istasyon, fasoncu, pb, dpb, miktar,
    bmiktar, bf, tutar, ilkadet, kapatmaonmaltutar, mstip)
  VALUES (2, 'GM001', 3, 'Ham Madde', '', 'TL', 'TL', 1.6, 117, 41.44, 4848, 120, 92.5, 'Maliyet')
  MATCHING (kokueno, modelkod, sirano);
