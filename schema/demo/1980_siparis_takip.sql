-- Today's sales order of Moda Butik, so the order tracking opens on lines of its own day: two
-- lines being prepared and one already in production.

UPDATE OR INSERT INTO sss_hr_bassatissiparis (id, hareketno, carino, tarih, saat, vade, parabirimi, aciklama,
    yetkili, telefon, eposta, ozelsartlar, bastarih, bittarih, kur1, kur2, kur3, teklifno, satinalmasiparis,
    sip_durum)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D40022}', 22, 'M0001', CURRENT_DATE, '09:40:00', 30, 'TL',
    'Kış koleksiyonu ilk sipariş', 'Selin Aydın', '0212 555 44 10', 'satinalma@modabutik.com.tr',
    'Teslim mağazaya, koli başı 20 adet', CURRENT_DATE + 3, CURRENT_DATE + 21, 32.15, 34.90, 40.70, '0', 0, 0)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (guid, hareketno, sirano, barkodno, stokkod, modelkod, miktar, bmiktar,
    sipdurum, birimfiyat, parabirimi, kdvoran, kdvtutar, toptutar, tekhno, teksno, tutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D40022}', 22, 1, '8690000100028', 'KZK-2026-LAC-L', 'KZK-2026', 20, 0,
    0, 820, 'TL', 10, 1640, 18040, 0, 0, 16400) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (guid, hareketno, sirano, barkodno, stokkod, modelkod, miktar, bmiktar,
    sipdurum, birimfiyat, parabirimi, kdvoran, kdvtutar, toptutar, tekhno, teksno, tutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D40022}', 22, 2, '8690000100035', 'KZK-2026-EKR-M', 'KZK-2026', 15, 0,
    0, 820, 'TL', 10, 1230, 13530, 0, 0, 12300) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (guid, hareketno, sirano, barkodno, stokkod, modelkod, miktar, bmiktar,
    sipdurum, birimfiyat, parabirimi, kdvoran, kdvtutar, toptutar, tekhno, teksno, tutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D40022}', 22, 3, '8690000100011', 'KZK-2026-LAC-M', 'KZK-2026', 10, 0,
    1, 820, 'TL', 10, 820, 9020, 0, 0, 8200) MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = (SELECT MAX(hareketno) FROM sss_hr_bassatissiparis)
  WHERE tabloadi = 'SatisSiparisNo' AND referans < (SELECT MAX(hareketno) FROM sss_hr_bassatissiparis);
