-- Two goods receipts "Alış (Fiyatsız)" as the receipt screen writes them: one GUID on the
-- header and its lines, the waybill number = the document number, the writer mark 152300,
-- no order link, lines in TL. The first was received on a day without EUR and GBP rates,
-- so those stay empty.

UPDATE OR INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{8B1E4C2D-6F3A-4E59-9C07-2D4B6A8E1F02}', 2, 'S0001', 'MERKEZ', 'Kış sezonu ek triko teslimi',
    CURRENT_DATE - 12, '14:05:00', '2', 'Talvo', CURRENT_DATE - 12, '14:07:00', 0, 'TL', 35.2, NULL, NULL, 0, 152300)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, tekhno, teksno, sipsno)
  VALUES ('{8B1E4C2D-6F3A-4E59-9C07-2D4B6A8E1F02}', 2, 1, 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', 12,
    '', 'TL', 0, 0, 0) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, tekhno, teksno, sipsno)
  VALUES ('{8B1E4C2D-6F3A-4E59-9C07-2D4B6A8E1F02}', 2, 2, 'KZK-2026', '8690000100028', 0, 'KZK-2026-LAC-L', 10,
    '', 'TL', 0, 0, 0) MATCHING (hareketno, sirano);
-- line 3 was deleted while entering: the number leaves a gap
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, tekhno, teksno, sipsno)
  VALUES ('{8B1E4C2D-6F3A-4E59-9C07-2D4B6A8E1F02}', 2, 4, 'KZK-2026', '8690000100035', 0, 'KZK-2026-EKR-M', 8,
    '', 'TL', 0, 0, 0) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{3F9A7B10-C2D4-4A6E-8B1F-5E7C9D0A2B03}', 3, 'S0001', 'MAGAZA1', 'Mağazaya doğrudan teslim',
    CURRENT_DATE - 3, '09:40:00', '3', 'Talvo', CURRENT_DATE - 3, '09:42:00', 0, 'TL', 35.4, 37.1, 44.6, 0, 152300)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, tekhno, teksno, sipsno)
  VALUES ('{3F9A7B10-C2D4-4A6E-8B1F-5E7C9D0A2B03}', 3, 1, 'KZK-2026', '8690000100035', 0, 'KZK-2026-EKR-M', 6,
    '', 'TL', 0, 0, 0) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('MalGirisHareketNo', 3, '') MATCHING (tabloadi);
