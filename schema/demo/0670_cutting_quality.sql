-- Cutting and quality control: a garni document of the open cutting document 1, a closed
-- cutting document, the shirt model's quality values of template GK-STD, and a shirt receipt
-- from the fabric supplier already controlled with its CODE128 quality barcode.

UPDATE OR INSERT INTO tek_hr_baskesim (hareketno, tarih, saat, modelkod, kumaskod, bassaat, bitsaat, toplamsure,
    pastsorumlusu, pastyardimcisi, pastalboyu, pastalboyuob, aciklama, pastgramaji, kumaseni, kumaseniob, malgramaji,
    tahminibiye, garni, garnihareketno, durum)
  VALUES (2, CURRENT_DATE - 2, '13:10:00', 'GM001', 'GM001', '13:15:00', '14:05:00', '00:50:00', 'Hasan Yıldız',
    'Mert Aydın', 320, 0, 'Beyaz ek kesim', 0.84, 150, 0, 0.21, 0, 1, 1, 0) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detkesim (hareketno, sirano, kumasci, renk, kat, isadedi, toplamadet, tekgramaj,
    toplamgramaj, biyelik, toplamkesilenkumas)
  VALUES (2, 1, '', 'BEYAZ', 5, 4, 20, 0.21, 0.84, 0, 4.2) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO tek_hr_baskesim (hareketno, tarih, saat, modelkod, kumaskod, bassaat, bitsaat, toplamsure,
    pastsorumlusu, pastyardimcisi, pastalboyu, pastalboyuob, aciklama, pastgramaji, kumaseni, kumaseniob, malgramaji,
    tahminibiye, garni, garnihareketno, durum)
  VALUES (3, CURRENT_DATE - 20, '09:00:00', 'GM001', 'GM001', '09:10:00', '12:40:00', '03:30:00', 'Selin Kaya',
    'Mert Aydın', 5.8, 1, 'Lacivert sipariş kesimi', 0.94, 1.5, 1, 0.235, 0, 0, 0, 1) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detkesim (hareketno, sirano, kumasci, renk, kat, isadedi, toplamadet, tekgramaj,
    toplamgramaj, biyelik, toplamkesilenkumas)
  VALUES (3, 1, '', 'LACIVERT', 20, 4, 80, 0.235, 0.94, 0, 18.8) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KesimHareketNo', 3, '') MATCHING (tabloadi);

DELETE FROM sss_kr_modelkalite WHERE modelkod = 'GM001' AND kalipkod = 'GK-STD';
INSERT INTO sss_kr_modelkalite (modelkod, kalipkod, unsur, default_deger, birim, zorunlu, default_min, default_max)
  VALUES ('GM001', 'GK-STD', 'Dikiş Sıklığı', 4, 'Cm', 1, 3, 5);
INSERT INTO sss_kr_modelkalite (modelkod, kalipkod, unsur, default_deger, birim, zorunlu, default_min, default_max)
  VALUES ('GM001', 'GK-STD', 'Kol Boyu Sapması', 0, 'Mm', 0, 0, 5);

UPDATE OR INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, silindi, kayit_form)
  VALUES ('{3F0A6B1C-7D2E-4C58-8A91-5E6D7C8B9A67}', 670, 'S0001', 'MERKEZ', 'Fason gömlek teslimi',
    CURRENT_DATE - 1, '10:20:00', '670', 'Talvo', CURRENT_DATE - 1, '10:22:00', 0, 'TL', 0, 152300)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, tekhno, teksno, sipsno)
  VALUES ('{3F0A6B1C-7D2E-4C58-8A91-5E6D7C8B9A67}', 670, 1, 'GM001', '8690000100118', 0, 'GM001-BEYAZ-S', 25,
    '', 'TL', 0, 0, 0) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, tekhno, teksno, sipsno)
  VALUES ('{3F0A6B1C-7D2E-4C58-8A91-5E6D7C8B9A67}', 670, 2, 'GM001', '', 0, 'GM001-BEYAZ-M', 30,
    '', 'TL', 0, 0, 0) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_hr_baskalitekontrol (id, kalipkod, tabloadi, hareketno, siparisno, kod, barkodno, tarih,
    carino, miktar, systarih, sysuser)
  VALUES (1, 'GK-STD', 'SatınAlma', 670, 0, 'GM001', '200001000001', CURRENT_DATE - 1,
    'Ege Örme Tekstil A.Ş.', 55, CURRENT_DATE - 1, 'Talvo') MATCHING (id);
DELETE FROM sss_hr_detkalitekontrol WHERE id = 1;
INSERT INTO sss_hr_detkalitekontrol (id, unsur, deger, default_deger, birim, zorunlu, default_min, default_max, gecti)
  VALUES (1, 'Dikiş Sıklığı', 4, 4, 'Cm', 1, 3, 5, 1);
INSERT INTO sss_hr_detkalitekontrol (id, unsur, deger, default_deger, birim, zorunlu, default_min, default_max, gecti)
  VALUES (1, 'Kol Boyu Sapması', 7, 0, 'Mm', 0, 0, 5, 0);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KaliteKontrol', 1, '') MATCHING (tabloadi);
