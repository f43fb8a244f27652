-- The model analysis of the sweater KZK-2026: besides its TL receipts, despatches and returns
-- a second purchase in USD at the document's own rate (so the average purchase cost converts
-- it into TL), and station costs in two currencies, whose footer gives one sum per currency.

UPDATE OR INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D41930}', 19301, 'S0001', 'MERKEZ', 'Ek triko alımı (USD)',
    CURRENT_DATE - 12, '09:30:00', '19301', 'Talvo', CURRENT_DATE - 12, '09:31:00', 0, 'USD', 32.5, 35.2, 41.0, 0, 0)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D41930}', 19301, 1, 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', 10,
    'P2026-03', 'USD', 13, 0, 0, 13, 0, 130, 10, 13, 143) MATCHING (hareketno, sirano);

DELETE FROM sss_kr_modelistasyon WHERE modelkod = 'KZK-2026';
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('KZK-2026', 1, 'ORME', 'TL', 35, '');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('KZK-2026', 2, 'KONFEKSIYON', 'USD', 1.5, 'F01');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('KZK-2026', 3, 'UTU', '', 4, '');
