-- A purchase order of Ege Örme valid around today, partly received by a goods receipt linked
-- to its first line; a purchase return of a faulty piece; a customer's despatch return
-- "Satış İadesi (Fiyatsız)" into the main warehouse for store 001.

UPDATE OR INSERT INTO sss_hr_bassatinalmasiparis (id, hareketno, carino, aciklama, tarih, saat, bastarih, bittarih,
    sip_durum, syskullanici, systarih, syssaat, sshno, satissiparisno, parabirimi)
  VALUES ('{A51C0E2B-7D48-4F61-9E3A-0B2C4D6E8F55}', 55, 'S0001', 'İlkbahar triko siparişi', CURRENT_DATE - 7,
    '10:00:00', CURRENT_DATE - 5, CURRENT_DATE + 30, 0, 'Talvo', CURRENT_DATE - 7, '10:02:00', 0, 0, '')
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatinalmasiparis (hareketno, sirano, modelkod, barkodno, stokkod, miktar, bmiktar,
    birimfiyat, parabirimi, tutar, kdvoran, kdvtutar, toptutar, sipdurum, tekhno, teksno, partino, aktif)
  VALUES (55, 1, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', 20, 8,
    310, 'TL', 6200, 18, 1116, 7316, 0, 0, 0, '', 0) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatinalmasiparis (hareketno, sirano, modelkod, barkodno, stokkod, miktar, bmiktar,
    birimfiyat, parabirimi, tutar, kdvoran, kdvtutar, toptutar, sipdurum, tekhno, teksno, partino, aktif)
  VALUES (55, 2, 'KZK-2026', '8690000100035', 'KZK-2026-EKR-M', 10, 0,
    310, 'TL', 3100, 18, 558, 3658, 0, 0, 0, '', 0) MATCHING (hareketno, sirano);

-- the receipt against the order's first line
UPDATE OR INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{C7E2A914-3B5D-4C8F-A061-9D2E4F6A8B04}', 4, 'S0001', 'MERKEZ', 'Sipariş 55 ilk parti',
    CURRENT_DATE - 1, '11:20:00', '4', 'Talvo', CURRENT_DATE - 1, '11:22:00', 0, 'TL', NULL, NULL, NULL, 0, 152300)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, tekhno, teksno, sipsno)
  VALUES ('{C7E2A914-3B5D-4C8F-A061-9D2E4F6A8B04}', 4, 1, 'KZK-2026', '8690000100011', 55, 'KZK-2026-LAC-M', 8,
    '', 'TL', 0, 0, 1) MATCHING (hareketno, sirano);

-- a purchase return of one faulty piece; the waybill number is the supplier's
UPDATE OR INSERT INTO sss_hr_basalisiade (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{E3B4C5D6-7A8B-4C9D-8E0F-1A2B3C4D5E45}', 45, 'S0001', 'MERKEZ', 'Dikiş hatalı ürün iadesi',
    CURRENT_DATE - 1, '16:10:00', 45, 'Talvo', CURRENT_DATE - 1, '16:12:00', 0, 'TL', NULL, NULL, NULL, 0, 152800)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detalisiade (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, partino,
    miktar, parabirimi)
  VALUES ('{E3B4C5D6-7A8B-4C9D-8E0F-1A2B3C4D5E45}', 45, 1, 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', '', 1,
    'TL') MATCHING (hareketno, sirano);

-- a customer's return of two pieces
UPDATE OR INSERT INTO sss_hr_bassevkiade (id, magaza_kod, hareketno, carino, depokod, aciklama, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, parabirimi, link_faturasistemno, silindi, kayit_form)
  VALUES ('{F1A2B3C4-D5E6-4F70-8192-A3B4C5D6E705}', '001', 5, 'M0001', 'MERKEZ', 'Beden uymadı', CURRENT_DATE,
    '13:30:00', 5, 'Talvo', CURRENT_DATE, '13:31:00', 'TL', 0, 0, 152900) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsevkiade (id, hareketno, sirano, siparisno, modelkod, stokkod, partino, barkodno,
    miktar, parabirimi)
  VALUES ('{F1A2B3C4-D5E6-4F70-8192-A3B4C5D6E705}', 5, 1, 0, 'KZK-2026', 'KZK-2026-EKR-M', '', '8690000100035', 2,
    'TL') MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('MalGirisHareketNo', 5, '') MATCHING (tabloadi);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SevkHareketNo', 45, '') MATCHING (tabloadi);
