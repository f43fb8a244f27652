-- A shirt model without stock cards yet, for the attribute-stock wizard: open it on the model
-- card, click the picture "Stok Kartı Oluşturma", tick colours and sizes and press "Oluştur".
-- It has its accounts, prices, cost lines and stations, which the new cards take over. The
-- shirt kind gets default accounts where it has none.

UPDATE sss_kr_cins SET defaultsatishesapno = '600.01.00001' WHERE cinskod = 'GOMLEK' AND COALESCE(defaultsatishesapno, '') = '';
UPDATE sss_kr_cins SET defaultsatisiskontohesapno = '600.02.00001' WHERE cinskod = 'GOMLEK' AND COALESCE(defaultsatisiskontohesapno, '') = '';
UPDATE sss_kr_cins SET defaultalishesapno = '153.01.00001' WHERE cinskod = 'GOMLEK' AND COALESCE(defaultalishesapno, '') = '';
UPDATE sss_kr_cins SET defaultalisiskontohesapno = '153.01.00001' WHERE cinskod = 'GOMLEK' AND COALESCE(defaultalisiskontohesapno, '') = '';

UPDATE OR INSERT INTO sss_kr_modelkart (modelkod, cinskod, unvan, tasarimtarihi, saat, olcu_birimi, aciklama, aktif,
    dikimtalimati, rafomru, seriadet, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2, mal_toptutar_3, mal_toptutar_4,
    mal_toptutar_5, mal_toptutar_6, mal_toptutar_7, mal_toptutar_8, mal_toptutar_9, asortikalipno, mmohammadde,
    mmohammaddeeng, alisfiyat1, satisfiyat1, satisfiyat2, taksitfiyat1, pb1, pb2, pb3, pb4, pb5, satishesapno,
    satisiskontohesapno, alishesapno, alisiskontohesapno, sezon, kategori, tema, marka, desi, kdv, garantisuresi,
    cinsiyet, yasgrubu, internetsatis, vitrin)
  VALUES ('GM002', 'GOMLEK', 'Keten Kısa Kol Gömlek', CURRENT_DATE - 10, '14:15:00', 'Adet', 'Yaz 2026 keten serisi', 1,
    0, 0, '1', 92.5, 5.1, 0, 0, 0, 0, 0, 0, 0, 0, 'SMLXL', '%100 Keten',
    '100% Linen', 295, 689.9, 649.9, 729.9, 'TL', 'TL', 'TL', 'TL', 'TL', '600.01.00001',
    '600.02.00001', '153.01.00001', '153.01.00001', '2026 YAZ', 'GÖMLEK', 'KLASİK', 'Talvo Basic', 1, 10, 2,
    'Erkek', 'Yetişkin', 0, -1)
  MATCHING (modelkod);

DELETE FROM sss_kr_modelmaliyet WHERE modelkod = 'GM002';
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM002', '', 'Kumaş', 1.5, 3.4, 'USD', '', 'KESIM', 1);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM002', '', 'Düğme', 7, 0.75, 'TL', '', 'DIKIM', 0);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM002', '', 'Etiket', 2, 1.1, 'TL', '', 'DIKIM', 0);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM002', '', 'İşçilik', 1, 80, 'TL', '', '', 0);

DELETE FROM sss_kr_modelistasyon WHERE modelkod = 'GM002';
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('GM002', 1, 'KESIM', 'TL', 2.5, '');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('GM002', 2, 'DIKIM', 'TL', 0, 'F01');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('GM002', 3, 'UTU', 'TL', 1.5, 'F02');
