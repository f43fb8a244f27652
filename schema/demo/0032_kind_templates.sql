-- The shirt's cost template (fabric, buttons, labels, packaging, labour) and the quality
-- checks of shirts and trousers.

UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('GOMLEK', 'Kumaş', 'DIGER', 'H', '', 1.6, 4.2, 'USD') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('GOMLEK', 'Düğme', 'DIGER', 'Y', '', 8, 0.75, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('GOMLEK', 'Etiket', 'DIGER', 'Y', '', 2, 1.1, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('GOMLEK', 'Poşet', 'DIGER', 'A', '', 1, 0.9, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('GOMLEK', 'İşçilik', 'DIGER', 'G', '', 1, 85, 'TL') MATCHING (cinskod, unsur);

UPDATE OR INSERT INTO sss_kr_cinskalite (cinskod, unsur, default_deger, birim, zorunlu, default_min, default_max)
  VALUES ('GOMLEK', 'Dikiş Sıklığı', 4, 'Cm', 1, 3, 5) MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinskalite (cinskod, unsur, default_deger, birim, zorunlu, default_min, default_max)
  VALUES ('GOMLEK', 'Kol Boyu Sapması', 0, 'Mm', 0, 0, 5) MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinskalite (cinskod, unsur, default_deger, birim, zorunlu, default_min, default_max)
  VALUES ('PANTOLON', 'Paça Boyu Sapması', 0, 'Mm', 1, 0, 8) MATCHING (cinskod, unsur);
