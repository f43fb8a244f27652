-- Two marketplace sales as the marketplace program writes them (the system creates no such
-- rows), on the main warehouse and the Ankara customer, both still to be collected.
UPDATE OR INSERT INTO sss_hr_baspazaryeri (hareketno, id, carino, depokod, magaza_kod, musteritemsilci, aciklama,
    parabirimi, tarih, saat, kur1, kur2, kur3, ulke, link_faturasistemno, syskullanici, fb_musteri, fb_yetkili,
    fb_vergino, fb_vergidairesi, fb_tel, fb_semt, fb_il, fb_ulke, fb_adres, silindi, pazaryeridurum)
  VALUES (880001, '{5B1D3C2A-7E41-4C1B-9A11-0000880001AA}', 'M0001', 'MERKEZ', '001', '', 'Trendyol 10422871',
    'TL', DATE '2026-12-14', TIME '11:42:00', 0, 0, 0, 'Türkiye', 0, 'ENTEGRASYON', 'Elif Kaya', 'Elif Kaya',
    '11111111110', 'Kadıköy', '0532 000 00 01', 'Moda', 'İstanbul', 'Türkiye', 'Moda Cd. 12/3', 0, 0)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_baspazaryeri (hareketno, id, carino, depokod, magaza_kod, musteritemsilci, aciklama,
    parabirimi, tarih, saat, kur1, kur2, kur3, ulke, link_faturasistemno, syskullanici, fb_musteri, fb_yetkili,
    fb_vergino, fb_vergidairesi, fb_tel, fb_semt, fb_il, fb_ulke, fb_adres, silindi, pazaryeridurum)
  VALUES (880002, '{5B1D3C2A-7E41-4C1B-9A11-0000880002AA}', 'M0001', 'MERKEZ', '001', '', 'Hepsiburada 77120045',
    'TL', DATE '2026-12-15', TIME '09:05:00', 0, 0, 0, 'Türkiye', 0, 'ENTEGRASYON', 'Mert Demir', 'Mert Demir',
    '22222222220', 'Çankaya', '0533 000 00 02', 'Kızılay', 'Ankara', 'Türkiye', 'Atatürk Blv. 101', 0, 0)
  MATCHING (hareketno);

DELETE FROM sss_hr_detpazaryeri WHERE hareketno IN (880001, 880002);
INSERT INTO sss_hr_detpazaryeri (hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat, iskonto,
    iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES (880001, 1, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', 1, 1200, 0, 0, 1000, 0, 'TL', 1000, 20, 200, 1200);
INSERT INTO sss_hr_detpazaryeri (hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat, iskonto,
    iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES (880002, 1, 'KZK-2026', '8690000100028', 'KZK-2026-LAC-L', 2, 1200, 10, 200, 900, 0, 'TL', 1800, 20, 360, 2160);

