-- Demo sales returns of the return screen: a TL return of Moda Butik into the main
-- warehouse with a discounted line, and a EUR return of samples. Their numbers come from the
-- counter shared with the goods receipts, which is moved past them.

UPDATE OR INSERT INTO sss_hr_bassevkiade (id, magaza_kod, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, kur1, kur2, kur3, musteritemsilci, silindi,
    kayit_form)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A610}', '001', 610, 'M0001', 'MERKEZ', 'Dikiş hatalı ürün iadesi', 'TL',
    CURRENT_DATE - 2, '14:20:00', 610, 'Talvo', CURRENT_DATE - 2, '14:21:00', 0, 42.9, 50.1, 57.3, '', 0, 230500)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_bassevkiade (id, magaza_kod, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, kur1, kur2, kur3, musteritemsilci, silindi,
    kayit_form)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A611}', '001', 611, 'M0001', 'MERKEZ', 'İhracat numunelerinin dönüşü', 'EUR',
    CURRENT_DATE - 1, '10:05:00', 611, 'Talvo', CURRENT_DATE - 1, '10:06:00', 0, 42.9, 50.1, 57.3, '', 0, 230500)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsevkiade (id, hareketno, sirano, modelkod, barkodno, stokkod, siparisno, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar,
    musteritemsilci, tl_listefiyat, usd_listefiyat, eur_listefiyat, gbp_listefiyat, tl_birimfiyat, usd_birimfiyat,
    eur_birimfiyat, gbp_birimfiyat, tl_tutar, usd_tutar, eur_tutar, gbp_tutar, tl_kdvtutar, usd_kdvtutar, eur_kdvtutar,
    gbp_kdvtutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A610}', 610, 1, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', 0, '', 2, 800, 10, 80, 720, 0, 'TL', 1440.0, 10, 144.0, 1584.0, '',
    800.00, 18.65, 15.97, 13.96, 720.00, 16.78, 14.37, 12.57,
    1440.00, 33.57, 28.74, 25.13, 144.00, 3.36, 2.87, 2.51,
    1584.00, 36.92, 31.62, 27.64)
  MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsevkiade (id, hareketno, sirano, modelkod, barkodno, stokkod, siparisno, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar,
    musteritemsilci, tl_listefiyat, usd_listefiyat, eur_listefiyat, gbp_listefiyat, tl_birimfiyat, usd_birimfiyat,
    eur_birimfiyat, gbp_birimfiyat, tl_tutar, usd_tutar, eur_tutar, gbp_tutar, tl_kdvtutar, usd_kdvtutar, eur_kdvtutar,
    gbp_kdvtutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A610}', 610, 2, 'KZK-2026', '8690000100028', 'KZK-2026-LAC-L', 0, '', 1, 800, 0, 0, 800, 0, 'TL', 800.0, 10, 80.0, 880.0, '',
    800.00, 18.65, 15.97, 13.96, 800.00, 18.65, 15.97, 13.96,
    800.00, 18.65, 15.97, 13.96, 80.00, 1.86, 1.60, 1.40,
    880.00, 20.51, 17.56, 15.36)
  MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsevkiade (id, hareketno, sirano, modelkod, barkodno, stokkod, siparisno, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar,
    musteritemsilci, tl_listefiyat, usd_listefiyat, eur_listefiyat, gbp_listefiyat, tl_birimfiyat, usd_birimfiyat,
    eur_birimfiyat, gbp_birimfiyat, tl_tutar, usd_tutar, eur_tutar, gbp_tutar, tl_kdvtutar, usd_kdvtutar, eur_kdvtutar,
    gbp_kdvtutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F1A611}', 611, 1, 'KZK-2026', '8690000100011', 'KZK-2026-LAC-M', 0, '', 3, 24, 0, 0, 0, 24, 'EUR', 72.0, 0, 0.0, 72.0, '',
    1202.40, 28.03, 24.00, 20.98, 1202.40, 28.03, 24.00, 20.98,
    3607.20, 84.08, 72.00, 62.95, 0.00, 0.00, 0.00, 0.00,
    3607.20, 84.08, 72.00, 62.95)
  MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = 611 WHERE tabloadi = 'MalGirisHareketNo' AND referans < 611;
