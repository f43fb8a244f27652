-- Production orders: a shirt order of customer M0001 waiting for production (sales order 70),
-- one already put into production order 1 (sales order 71, its lines marked 1), an open
-- cutting document of GM001 for the "KesimFormundan" source, and the two subcontractors the
-- model stations name, with the stations they serve.

UPDATE OR INSERT INTO sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum, pono, bastarih, bittarih)
  VALUES (70, 'M0001', CURRENT_DATE - 4, 0, 'PO-2026-118', CURRENT_DATE - 4, CURRENT_DATE + 40) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, urunid, miktar, bmiktar, listefiyat,
    bcode, birimfiyat, sipdurum)
  VALUES (70, 1, 'GM001', 'GM001-BEYAZ-S', 'ANK-4411', 60, 0, 420, 0, 399, 0) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, urunid, miktar, bmiktar, listefiyat,
    bcode, birimfiyat, sipdurum)
  VALUES (70, 2, 'GM001', 'GM001-BEYAZ-M', 'ANK-4412', 80, 0, 420, 0, 399, 0) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, urunid, miktar, bmiktar, listefiyat,
    bcode, birimfiyat, sipdurum)
  VALUES (70, 3, 'GM001', 'GM001-MAVI-M', 'ANK-4421', 40, 0, 420, 0, 399, 0) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_hr_bassatissiparis (hareketno, carino, tarih, sip_durum, pono, bastarih, bittarih)
  VALUES (71, 'M0001', CURRENT_DATE - 9, 0, 'PO-2026-097', CURRENT_DATE - 9, CURRENT_DATE + 20) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, urunid, miktar, bmiktar, listefiyat,
    bcode, birimfiyat, sipdurum)
  VALUES (71, 1, 'GM001', 'GM001-LACIVERT-L', 'ANK-4031', 50, 0, 420, 0, 405, 1) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsatissiparis (hareketno, sirano, modelkod, stokkod, urunid, miktar, bmiktar, listefiyat,
    bcode, birimfiyat, sipdurum)
  VALUES (71, 2, 'GM001', 'GM001-LACIVERT-XL', 'ANK-4032', 30, 0, 420, 0, 405, 1) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO tek_hr_basuretimemri (id, uretimemrino, stokcinsi, tarih, saat, planlanantarih, aciklama, carino,
    pono, systarih, syssaat, syskullanici, silindi, kapatmatutar)
  VALUES ('{5C2E9A41-0B7D-4E63-A1F8-3D6B2C9E7A10}', 1, 'GOMLEK', CURRENT_DATE - 8, '11:20:00', CURRENT_DATE - 6,
    'Anka lacivert gömlek siparişi', 'M0001', 'PO-2026-097', CURRENT_DATE - 8, '11:24:00', 'Talvo', 0, 0)
  MATCHING (uretimemrino);
UPDATE OR INSERT INTO tek_hr_deturetimemri (id, uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno,
    sipsno, kaynakhareketno, status, takipno, tamamlananmiktar, kesimno, urunid)
  VALUES ('{5C2E9A41-0B7D-4E63-A1F8-3D6B2C9E7A10}', 1, 1, 'GM001', 'GM001-LACIVERT-L', 50, 0, 71, 1, 'U-00000001-0001',
    0, 'D-0001001', 0, 0, 'ANK-4031') MATCHING (uretimemrino, sirano);
UPDATE OR INSERT INTO tek_hr_deturetimemri (id, uretimemrino, sirano, modelkod, stokkod, miktar, bmiktar, siparisno,
    sipsno, kaynakhareketno, status, takipno, tamamlananmiktar, kesimno, urunid)
  VALUES ('{5C2E9A41-0B7D-4E63-A1F8-3D6B2C9E7A10}', 1, 2, 'GM001', 'GM001-LACIVERT-XL', 30, 0, 71, 2, 'U-00000001-0002',
    0, 'D-0001002', 0, 0, 'ANK-4032') MATCHING (uretimemrino, sirano);

UPDATE OR INSERT INTO tek_hr_baskesim (hareketno, tarih, saat, modelkod, kumaskod, bassaat, bitsaat, toplamsure,
    pastsorumlusu, pastyardimcisi, pastalboyu, pastalboyuob, aciklama, pastgramaji, kumaseni, kumaseniob, malgramaji,
    tahminibiye, garni, garnihareketno, durum)
  VALUES (1, CURRENT_DATE - 2, '08:30:00', 'GM001', 'GM001', '08:45:00', '11:15:00', '02:30:00', 'Hasan Yıldız',
    'Mert Aydın', 640, 0, 'Beyaz ve mavi pastal', 0.212, 150, 0, 0.205, 0.01, 0, 0, 0) MATCHING (hareketno);
UPDATE OR INSERT INTO tek_hr_detkesim (hareketno, sirano, kumasci, renk, kat, isadedi, toplamadet, tekgramaj,
    toplamgramaj, biyelik, toplamkesilenkumas)
  VALUES (1, 1, '', 'BEYAZ', 10, 4, 40, 0.2, 0.8, 0.4, 8.4) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO tek_hr_detkesim (hareketno, sirano, kumasci, renk, kat, isadedi, toplamadet, tekgramaj,
    toplamgramaj, biyelik, toplamkesilenkumas)
  VALUES (1, 2, '', 'MAVI', 6, 4, 24, 0.2, 0.8, 0.24, 5.04) MATCHING (hareketno, sirano);

UPDATE OR INSERT INTO sss_kr_paketci (paketcikod, unvan, tarih, saat, aktif, carino, calisansayisi, semtil, onay,
    syskullanici, systarih, syssaat)
  VALUES ('F01', 'Yıldız Konfeksiyon Atölyesi', CURRENT_DATE - 200, '09:00:00', 1, 'S0001', '24', 'Merter / İstanbul', 0,
    'Talvo', CURRENT_DATE - 200, '09:00:00') MATCHING (paketcikod);
UPDATE OR INSERT INTO sss_kr_paketci (paketcikod, unvan, tarih, saat, aktif, carino, calisansayisi, semtil, onay,
    syskullanici, systarih, syssaat)
  VALUES ('F02', 'Ütü Pres Fason', CURRENT_DATE - 150, '10:30:00', 1, '', '6', 'Bağcılar / İstanbul', 1,
    'Talvo', CURRENT_DATE - 150, '10:30:00') MATCHING (paketcikod);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) VALUES ('F01', 'GOMLEK', 'DIKIM')
  MATCHING (paketcikod, cinskod, istasyonkod);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) VALUES ('F01', 'PANTOLON', 'DIKIM')
  MATCHING (paketcikod, cinskod, istasyonkod);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) VALUES ('F02', 'GOMLEK', 'UTU')
  MATCHING (paketcikod, cinskod, istasyonkod);

UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('UretimEmriNo', 1, '') MATCHING (tabloadi);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KesimHareketNo', 1, '') MATCHING (tabloadi);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('Fasoncu', 2, '') MATCHING (tabloadi);
