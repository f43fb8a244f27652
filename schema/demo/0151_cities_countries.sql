-- Regions of Turkey, the continents, and the demo cities and countries placed in them.

UPDATE OR INSERT INTO sss_kr_kitatanim (id, adi) VALUES (1, 'Avrupa') MATCHING (id);
UPDATE OR INSERT INTO sss_kr_kitatanim (id, adi) VALUES (2, 'Asya') MATCHING (id);
UPDATE OR INSERT INTO sss_kr_bolgetanim (id, adi) VALUES (1, 'Marmara') MATCHING (id);
UPDATE OR INSERT INTO sss_kr_bolgetanim (id, adi) VALUES (2, 'İç Anadolu') MATCHING (id);
UPDATE OR INSERT INTO sss_kr_bolgetanim (id, adi) VALUES (3, 'Ege') MATCHING (id);
UPDATE sss_kr_ulketanim SET kitaid = 2 WHERE id = 1;
UPDATE sss_kr_ulketanim SET kitaid = 1 WHERE id = 2;
UPDATE sss_kr_iltanim SET unvan = 'ANKARA', bolge = 'İç Anadolu', ulke = 'Türkiye', kitaid = 2, ulkeid = 1 WHERE id = 6;
UPDATE sss_kr_iltanim SET unvan = 'İSTANBUL', bolge = 'Marmara', ulke = 'Türkiye', kitaid = 2, ulkeid = 1 WHERE id = 34;
UPDATE sss_kr_iltanim SET unvan = 'İZMİR', bolge = 'Ege', ulke = 'Türkiye', kitaid = 2, ulkeid = 1 WHERE id = 35;
UPDATE OR INSERT INTO sss_kr_iltanim (id, adi, unvan, plaka, bolge, ulke, kitaid, ulkeid)
  VALUES (16, 'Bursa', 'BURSA', 16, 'Marmara', 'Türkiye', 2, 1) MATCHING (id);
