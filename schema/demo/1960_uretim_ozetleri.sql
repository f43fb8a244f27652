-- The overviews of what production did: an order of 40 shirts was cut yesterday at the
-- cutting station (25 of them finished there), and sewing took those 25 over today, so the
-- daily activity shows a cut figure and the realised production a first-station line. The
-- passed-on quantities of the sources are those the movements took.

UPDATE OR INSERT INTO tek_hr_basuretimemri (uretimemrino, aciklama, tarih, stokcinsi, silindi)
  VALUES (8201, 'Lacivert gömlek kesimi', CURRENT_DATE - 1, 'GOMLEK', 0) MATCHING (uretimemrino);
UPDATE OR INSERT INTO tek_hr_deturetimemri (uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, kaynakhareketno,
    siparisno, sipsno)
  VALUES (8201, 1, 'GM001', 'GM001-LACIVERT-L', 40, 40, 'U-00008201-0001', 0, 0) MATCHING (uretimemrino, sirano);

UPDATE OR INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, aciklama, parabirimi, silindi,
    fasononay)
  VALUES (8201, CURRENT_DATE - 1, 'KESIM', '', 'Gömlek kesimi', 'TL', 0, 0) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, miktar, bmiktar, firemiktar,
    birimfiyat, parabirimi, kaynakhareketno, okaynakhareketno, kokueno, kokuesirano)
  VALUES (8201, 1, 'GM001', 'GM001-LACIVERT-L', 40, 25, 0, 2.5, 'TL', 'I-00008201-0001', 'U-00008201-0001', 8201, 1)
  MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, aciklama, parabirimi, silindi,
    fasononay)
  VALUES (8202, CURRENT_DATE, 'DIKIM', 'F01', 'Kesimden dikime', 'TL', 0, 0) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, modelkod, stokkod, miktar, bmiktar, firemiktar,
    birimfiyat, parabirimi, kaynakhareketno, okaynakhareketno, kokueno, kokuesirano)
  VALUES (8202, 1, 'GM001', 'GM001-LACIVERT-L', 25, 0, 0, 3.5, 'TL', 'I-00008202-0001', 'I-00008201-0001', 8201, 1)
  MATCHING (hareketno, sirano);
