-- Invoicing from movements: a second uninvoiced despatch to the wholesale customer, with a
-- 30-day term and an added VAT amount, so "7 - Fatura › 2 - Stok › 3 - Satış" gathers two
-- despatches of one account into one invoice.
UPDATE OR INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, kur1, kur2, kur3, durum, ilkmik, ilktut,
    silindi, kayit_form, sipvade, eklenecekkdv, indirileniskonto)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E540}', '001', 2, 'M0001', 'MERKEZ', 'Kış sezonu ikinci teslim', 'TL',
    CURRENT_DATE - 3, '11:30:00', 2, 'Talvo', CURRENT_DATE - 3, '11:31:00', 0, 0, 0, 0, 1, 4, 3440, 0, 230100,
    30, 35, 0)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, stokkod, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E540}', 2, 1, 'MERKEZ', 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', '',
    3, 800, 0, 0, 780, 0, 'TL', 2340, 10, 234, 2574) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, stokkod, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E540}', 2, 2, 'MERKEZ', 'KZK-2026', '8690000100035', 0, 'KZK-2026-EKR-M', '',
    1, 1100, 0, 0, 1100, 0, 'TL', 1100, 10, 110, 1210) MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = 2 WHERE tabloadi = 'SevkHareketNo' AND referans < 2;
