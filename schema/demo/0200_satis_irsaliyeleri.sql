-- Demo sales despatches: a EUR delivery to Moda Butik from the main warehouse, one that
-- delivers part of a sales order, and their access-log rows. Numbers continue the despatch
-- counter, which is moved past them.

UPDATE OR INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, musteritemsilci, aciklama, parabirimi,
    tarih, saat, irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, eklenecekkdv, indirileniskonto,
    kur1, kur2, kur3, iadehareketno, ulke, takim, durum, ilkmik, ilktut, odemedurum, sipvade, silindi, kayit_form)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A246}', '001', 46, 'M0001', 'MERKEZ', '', 'İhracat numune gönderisi', 'EUR',
    CURRENT_DATE - 3, '11:15:00', 46, 'Talvo', CURRENT_DATE - 3, '11:16:00', 0, 0, 0,
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'USD'), 42.9),
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'EUR'), 50.1),
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 3 AND parabirimi = 'GBP'), 57.3),
    0, '', 0, 1, 4, 96, 1, 0, 0, 230100)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, stokkod, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A246}', 46, 1, 'MERKEZ', 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', '',
    4, 24, 0, 0, 24, 0, 'EUR', 96, 0, 0, 96) MATCHING (hareketno, sirano);

-- a sales order of Moda Butik, its first line partly delivered by despatch 47
UPDATE OR INSERT INTO sss_hr_bassatissiparis (hareketno, carino, tarih, vade, parabirimi)
  VALUES (21, 'M0001', CURRENT_DATE - 20, 30, 'TL') MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, barkodno, stokkod, modelkod, miktar, bmiktar, sipdurum,
    birimfiyat, parabirimi, kdvoran, tekhno, teksno, tutar)
  VALUES (21, 1, '8690000100028', 'KZK-2026-LAC-L', 'KZK-2026', 10, 4, 2, 800, 'TL', 10, 0, 0, 8000)
  MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, barkodno, stokkod, modelkod, miktar, bmiktar, sipdurum,
    birimfiyat, parabirimi, kdvoran, tekhno, teksno, tutar)
  VALUES (21, 2, '8690000100035', 'KZK-2026-EKR-M', 'KZK-2026', 6, 0, 2, 800, 'TL', 10, 0, 0, 4800)
  MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, kur1, kur2, kur3, durum, ilkmik, ilktut,
    odemedurum, sipvade, silindi, kayit_form)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A247}', '001', 47, 'M0001', 'MERKEZ', 'Sipariş 21 kısmi teslim', 'TL',
    CURRENT_DATE - 1, '16:40:00', 47, 'Talvo', CURRENT_DATE - 1, '16:41:00', 0,
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'USD'), 42.9),
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'EUR'), 50.1),
    COALESCE((SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE - 1 AND parabirimi = 'GBP'), 57.3),
    0, 4, 3520, 2, 30, 0, 230100)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, sipsno, stokkod,
    partino, miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A247}', 47, 1, 'MERKEZ', 'KZK-2026', '8690000100028', 21, 1,
    'KZK-2026-LAC-L', '', 4, 800, 0, 0, 800, 0, 'TL', 3200, 10, 320, 3520) MATCHING (hareketno, sirano);

INSERT INTO whois (tur, hareketno, tarih, saat, kullanici, miktar, tutar)
  SELECT 'Ekle', 46, CURRENT_DATE - 3, '11:16:00', 'Talvo', 4, 96 FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM whois WHERE hareketno = 46);
INSERT INTO whois (tur, hareketno, tarih, saat, kullanici, miktar, tutar)
  SELECT 'Ekle', 47, CURRENT_DATE - 1, '16:41:00', 'Talvo', 4, 3520 FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM whois WHERE hareketno = 47);

UPDATE referanslar SET referans = 47 WHERE tabloadi = 'SevkHareketNo' AND referans < 47;
