-- A purchase offer of Ege Örme: one line accepted (ready to be ordered), one awaiting approval;
-- and a EUR purchase order with the supplier's contact and terms.

UPDATE OR INSERT INTO sss_hr_bassatinalmateklif (id, hareketno, carino, aciklama, ozelsartlar, tarih, saat, sip_durum,
    syskullanici, systarih, syssaat, kur1, kur2, kur3, yetkili, telefon, eposta)
  VALUES ('{A7C9E1F3-5B7D-4E9F-8A1C-3E5F7A9B1D21}', 1, 'S0001', 'Yaz sezonu iplik ve triko teklifi',
    '30 gün vadeli, nakliye tedarikçiye ait', CURRENT_DATE - 3, '14:00:00', 0, 'Talvo', CURRENT_DATE - 3, '14:02:00',
    43.1, 50.2, 57.9, 'Ayşe Kaya', '0212 555 11 22', 'ayse.kaya@egeorme.com.tr') MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatinalmateklif (guid, hareketno, sirano, modelkod, barkodno, stokkod, miktar,
    birimfiyat, parabirimi, tutar, kdvoran, kdvtutar, toptutar, sipdurum)
  VALUES ('{A7C9E1F3-5B7D-4E9F-8A1C-3E5F7A9B1D21}', 1, 1, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', 40, 295,
    'TL', 11800, 20, 2360, 14160, 2) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatinalmateklif (guid, hareketno, sirano, modelkod, barkodno, stokkod, miktar,
    birimfiyat, parabirimi, tutar, kdvoran, kdvtutar, toptutar, sipdurum)
  VALUES ('{A7C9E1F3-5B7D-4E9F-8A1C-3E5F7A9B1D21}', 1, 2, 'KZK-2026', '8690000100035', 'KZK-2026-EKR-M', 25, 6.8,
    'EUR', 170, 20, 34, 204, 0) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_hr_bassatinalmasiparis (id, hareketno, carino, aciklama, ozelsartlar, tarih, saat, bastarih,
    bittarih, sip_durum, syskullanici, systarih, syssaat, sshno, satissiparisno, kur1, kur2, kur3, yetkili, telefon,
    eposta)
  VALUES ('{B8D0F2A4-6C8E-4FA0-9B2D-4F6A8C0E2F32}', 56, 'S0001', 'Ekru kazak ek siparişi', 'Teslimat MERKEZ depoya',
    CURRENT_DATE, '10:30:00', CURRENT_DATE, CURRENT_DATE + 21, 0, 'Talvo', CURRENT_DATE, '10:31:00', 0, 0, 43.1, 50.2,
    57.9, 'Ayşe Kaya', '0212 555 11 22', 'ayse.kaya@egeorme.com.tr') MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatinalmasiparis (hareketno, sirano, modelkod, barkodno, stokkod, miktar, bmiktar,
    birimfiyat, parabirimi, tutar, kdvoran, kdvtutar, toptutar, sipdurum, tekhno, teksno, smodelkod, partino)
  VALUES (56, 1, 'KZK-2026', '8690000100035', 'KZK-2026-EKR-M', 30, 0, 6.8, 'EUR', 204, 20, 40.8, 244.8, 0, 0, 0,
    '', '') MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
  VALUES ('SatinAlmaSiparisTeklifNo', 1, '') MATCHING (tabloadi);
UPDATE referanslar SET referans = 56 WHERE tabloadi = 'SatinAlmaSiparisNo' AND referans < 56;
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'SatinAlmaSiparisNo', 56, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'SatinAlmaSiparisNo');
