-- The sales orders of the earlier demo scripts get what their screen shows (GUID on header
-- and lines, time, rates, description), and Moda Butik has a sales offer of the autumn
-- sweater: one line accepted and waiting to be ordered, one still awaiting approval.

UPDATE sss_hr_bassatissiparis SET id = '{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4' || LPAD(hareketno, 4, '0') || '}'
  WHERE id IS NULL AND hareketno < 10000;
UPDATE sss_hr_detsatissiparis d SET guid = (SELECT b.id FROM sss_hr_bassatissiparis b WHERE b.hareketno = d.hareketno)
  WHERE d.guid IS NULL;
UPDATE sss_hr_bassatissiparis SET saat = '10:15:00', kur1 = 32.15, kur2 = 34.90, kur3 = 40.70, teklifno = '0',
    satinalmasiparis = 0, sip_durum = COALESCE(sip_durum, 0),
    aciklama = COALESCE(aciklama, 'Sonbahar sezonu siparişi'), yetkili = COALESCE(yetkili, 'Selin Aydın')
  WHERE saat IS NULL;
UPDATE sss_hr_detsatissiparis SET kdvtutar = tutar * kdvoran / 100.0, toptutar = tutar + tutar * kdvoran / 100.0
  WHERE COALESCE(kdvtutar, 0) = 0 AND COALESCE(toptutar, 0) = 0;

UPDATE OR INSERT INTO sss_hr_bassatisteklif (id, hareketno, carino, tarih, saat, aciklama, ozelsartlar, sip_durum,
    syskullanici, systarih, syssaat, kur1, kur2, kur3, yetkili, telefon, eposta, silindi)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E901}', 1, 'M0001', CURRENT_DATE - 7, '14:20:00', 'Sonbahar kazak teklifi',
    '30 gün vade, teslim fabrika', 0, 'Talvo', CURRENT_DATE - 7, '14:20:00', 32.10, 34.85, 40.60, 'Selin Aydın',
    '0212 555 44 10', 'satinalma@modabutik.com.tr', 0) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatisteklif (guid, hareketno, sirano, modelkod, barkodno, stokkod, miktar, birimfiyat,
    parabirimi, tutar, sipdurum, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E901}', 1, 1, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', 40, 450,
    'TL', 18000, 2, 10, 1800, 19800) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatisteklif (guid, hareketno, sirano, modelkod, barkodno, stokkod, miktar, birimfiyat,
    parabirimi, tutar, sipdurum, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E901}', 1, 2, 'KZK-2026', '', 'KZK-2026-LAC-L', 25, 450,
    'TL', 11250, 0, 10, 1125, 12375) MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = (SELECT MAX(hareketno) FROM sss_hr_bassatissiparis)
  WHERE tabloadi = 'SatisSiparisNo' AND referans < (SELECT MAX(hareketno) FROM sss_hr_bassatissiparis);
UPDATE referanslar SET referans = 1 WHERE tabloadi = 'SatisSiparisTeklifNo' AND referans < 1;
