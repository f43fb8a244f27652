-- Production tasks: two task templates (the quality check comes with every new assignment),
-- the tasks of production order 1 for Ayşe and Mehmet, and the fabric the navy shirts of
-- that order consume at the cutting station.

DELETE FROM gorevtanim WHERE unsur IN ('Kalite Kontrol', 'Numune Onayı');
INSERT INTO gorevtanim (unsur, istasyon, kullanici, otomatik) VALUES ('Kalite Kontrol', 'DIKIM', 'MEHMET', 1);
INSERT INTO gorevtanim (unsur, istasyon, kullanici, otomatik) VALUES ('Numune Onayı', 'KESIM', 'AYSE', 0);

DELETE FROM gorevtanimlama WHERE tip = 'ÜretimEmri' AND kokueno = 1 AND modelkod = 'GM001';
INSERT INTO gorevtanimlama (tip, modelkod, unsur, istasyonkod, kullanici, planlanantarih, yetki, tamamlandi, syskullanici,
    systarih, siparisno, sirano, kokueno, miktar)
  VALUES ('ÜretimEmri', 'GM001', 'Ham Madde', 'KESIM', 'AYSE', CURRENT_DATE + 1, 1, 0, 'Talvo', CURRENT_DATE - 8, 71, 1, 1, 80);
INSERT INTO gorevtanimlama (tip, modelkod, unsur, istasyonkod, kullanici, planlanantarih, yetki, tamamlandi, syskullanici,
    systarih, siparisno, sirano, kokueno, miktar)
  VALUES ('ÜretimEmri', 'GM001', 'Yardımcı Malzemeler', 'DIKIM', 'MEHMET', CURRENT_DATE + 2, 1, 1, 'Talvo', CURRENT_DATE - 8, 71, 2, 1, 80);
INSERT INTO gorevtanimlama (tip, modelkod, unsur, istasyonkod, kullanici, planlanantarih, yetki, tamamlandi, syskullanici,
    systarih, siparisno, sirano, kokueno, miktar)
  VALUES ('ÜretimEmri', 'GM001', 'Ambalaj Malzemeleri', '', '', CURRENT_DATE + 3, 0, 0, 'Talvo', CURRENT_DATE - 8, 71, 3, 1, 80);
INSERT INTO gorevtanimlama (tip, modelkod, unsur, istasyonkod, kullanici, planlanantarih, yetki, tamamlandi, syskullanici,
    systarih, siparisno, sirano, kokueno, miktar)
  VALUES ('ÜretimEmri', 'GM001', 'Kalite Kontrol', 'DIKIM', 'MEHMET', CURRENT_DATE + 4, 1, 0, 'Talvo', CURRENT_DATE - 8, 71, 4, 1, 80);

DELETE FROM tek_hr_istasyonsarf WHERE modelkod = 'GM001' AND ustokkod IN ('GM001-LACIVERT-L', 'GM001-LACIVERT-XL');
INSERT INTO tek_hr_istasyonsarf (modelkod, ustokkod, istasyonno, kstokkod, kmodelkod, miktar)
  VALUES ('GM001', 'GM001-LACIVERT-L', 'KESIM', 'KZK-2026-EKR-M', 'KZK-2026', 1.6);
INSERT INTO tek_hr_istasyonsarf (modelkod, ustokkod, istasyonno, kstokkod, kmodelkod, miktar)
  VALUES ('GM001', 'GM001-LACIVERT-XL', 'KESIM', 'KZK-2026-LAC-M', 'KZK-2026', 1.6);
