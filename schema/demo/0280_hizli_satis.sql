-- The store till of MAGAZA1: retail prices on the shirts and trousers, two retail
-- customers, the POS device for the administrator and ayse.
UPDATE sss_kr_stokkart SET satisfiyat1 = 349.90, taksitfiyat1 = 389.90 WHERE stokkod STARTING WITH 'GM001-';
UPDATE sss_kr_stokkart SET satisfiyat1 = 599.00, taksitfiyat1 = 659.00 WHERE stokkod STARTING WITH 'PN001-';
UPDATE OR INSERT INTO om_kr_musteri (kebir, kartno, unvan, ad, soyad, tcno, adres, ilce, il, ulke, cep1, aktif, onmhshesapno, tarih)
  VALUES ('125', '000001', 'Zeynep Kaya', 'Zeynep', 'Kaya', '', 'Bağdat Cad. No: 112', 'Kadıköy', 'İSTANBUL', 'TÜRKİYE',
          '0532 111 22 33', 1, '125.01.00001', DATE '2026-01-05') MATCHING (kartno);
UPDATE OR INSERT INTO om_kr_musteri (kebir, kartno, unvan, ad, soyad, tcno, adres, ilce, il, ulke, cep1, aktif, onmhshesapno, tarih)
  VALUES ('125', '000002', 'Murat Şahin', 'Murat', 'Şahin', '', 'Atatürk Bulvarı No: 7', 'Çankaya', 'ANKARA', 'TÜRKİYE',
          '0533 444 55 66', 1, '125.01.00002', DATE '2026-02-11') MATCHING (kartno);
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('POSCIHAZI', '001', 'AYSE', 1)
  MATCHING (tip, kartno, kullaniciadi);
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('POSCIHAZI', '001', 'Talvo', 1)
  MATCHING (tip, kartno, kullaniciadi);
UPDATE referanslar SET referans = 2 WHERE tabloadi = 'MusteriKartNo' AND referans < 2;
-- a few cities and towns for the customer card
UPDATE OR INSERT INTO city (id, name) VALUES (1, 'ADANA') MATCHING (id);
UPDATE OR INSERT INTO city (id, name) VALUES (2, 'ANKARA') MATCHING (id);
UPDATE OR INSERT INTO city (id, name) VALUES (3, 'İSTANBUL') MATCHING (id);
UPDATE OR INSERT INTO city (id, name) VALUES (4, 'İZMİR') MATCHING (id);
UPDATE OR INSERT INTO town (id, city_id, name) VALUES (1, 1, 'Seyhan') MATCHING (id);
UPDATE OR INSERT INTO town (id, city_id, name) VALUES (2, 2, 'Çankaya') MATCHING (id);
UPDATE OR INSERT INTO town (id, city_id, name) VALUES (3, 2, 'Keçiören') MATCHING (id);
UPDATE OR INSERT INTO town (id, city_id, name) VALUES (4, 3, 'Kadıköy') MATCHING (id);
UPDATE OR INSERT INTO town (id, city_id, name) VALUES (5, 3, 'Beşiktaş') MATCHING (id);
UPDATE OR INSERT INTO town (id, city_id, name) VALUES (6, 4, 'Alsancak') MATCHING (id);
UPDATE OR INSERT INTO town (id, city_id, name) VALUES (7, 4, 'Karşıyaka') MATCHING (id);
