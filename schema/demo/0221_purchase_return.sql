-- A priced purchase return "SATIN ALMA IADE" of two faulty pieces of the priced receipt 6, under the
-- supplier's own waybill number.

UPDATE OR INSERT INTO sss_hr_basalisiade (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{D4E6F8A0-2B4C-4D6E-8F0A-1B3C5D7E9F46}', 46, 'S0001', 'MERKEZ', 'Renk hatalı ürün iadesi', CURRENT_DATE, '09:40:00', 118,
    'Talvo', CURRENT_DATE, '09:42:00', 0, 'TL', 43.1, 50.2, 57.9, 0, 242000) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detalisiade (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, partino, miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar, tl_listefiyat, tl_birimfiyat, tl_tutar, tl_kdvtutar, tl_toptutar, usd_listefiyat, usd_birimfiyat, usd_tutar, usd_kdvtutar, usd_toptutar, eur_listefiyat, eur_birimfiyat, eur_tutar, eur_kdvtutar, eur_toptutar, gbp_listefiyat, gbp_birimfiyat, gbp_tutar, gbp_kdvtutar, gbp_toptutar)
  VALUES ('{D4E6F8A0-2B4C-4D6E-8F0A-1B3C5D7E9F46}', 46, 1, 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', '', 2, 288, 0, 0, 288, 0, 'TL', 576.00, 20, 115.20, 691.20, 288.00, 288.00, 576.00, 115.20, 691.20, 6.68, 6.68, 13.36, 2.67, 16.04, 5.74, 5.74, 11.47, 2.29, 13.77, 4.97, 4.97, 9.95, 1.99, 11.94) MATCHING (hareketno, sirano);
UPDATE referanslar SET referans = 46 WHERE tabloadi = 'SevkHareketNo' AND referans < 46;
