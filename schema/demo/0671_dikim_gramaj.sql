-- The shirt's sewing instruction 1 in full: header texts, the shirt kind's sizes, measurement
-- names and variants, the chosen measurements with their values per size, the colour variant
-- with quantities and the assortment; the fabric grammage of the shirt.

UPDATE OR INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (1, 'GOMLEK', 'S') MATCHING (cinskod, sirano);
UPDATE OR INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (2, 'GOMLEK', 'M') MATCHING (cinskod, sirano);
UPDATE OR INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (3, 'GOMLEK', 'L') MATCHING (cinskod, sirano);
UPDATE OR INSERT INTO sss_pr_bedenolculeri (sirano, cinskod, unvan) VALUES (4, 'GOMLEK', 'XL') MATCHING (cinskod, sirano);
UPDATE OR INSERT INTO sss_pr_olcubirimleri (cinskod, unvan) VALUES ('GOMLEK', 'GÖĞÜS') MATCHING (cinskod, unvan);
UPDATE OR INSERT INTO sss_pr_olcubirimleri (cinskod, unvan) VALUES ('GOMLEK', 'BOY') MATCHING (cinskod, unvan);
UPDATE OR INSERT INTO sss_pr_olcubirimleri (cinskod, unvan) VALUES ('GOMLEK', 'KOL BOYU') MATCHING (cinskod, unvan);
UPDATE OR INSERT INTO sss_pr_olcubirimleri (cinskod, unvan) VALUES ('GOMLEK', 'YAKA') MATCHING (cinskod, unvan);
UPDATE OR INSERT INTO sss_pr_varyantlar (sirano, cinskod, unvan) VALUES (1, 'GOMLEK', 'RENK') MATCHING (cinskod, sirano);

UPDATE tek_kr_dikim SET tarih = CURRENT_DATE - 3, saat = '10:00:00', cinskod = 'GOMLEK',
    yikamatalimati = 'Denizli Dokuma Ltd.', kumascinsi = 'Oxford %100 Pamuk', dikimorder = 'PO-2026-118',
    makno = '12', gramaj = '1,60', dakika = '18', sezon = 'YAZ 2026', fasonfiyati = 42.5, adet = '180',
    numune = '150', iplik = '6,40', askilik = 'Çift düğme', dikimtalimati = 'Yaka ve manşet çift dikiş; düğmeler çapraz.',
    aciklama = 'Ütü sonrası katlama 30x40', not1 = 'Numune onaylı', musteri = 'Anka Giyim', marka = 'Talvo Premium',
    siptarih = CURRENT_DATE - 4, tertarih = CURRENT_DATE + 25, asorkal = '', yiktal = '',
    systarih = CURRENT_DATE - 3, syssaat = '10:05:00', syskullanici = 'Talvo'
  WHERE hareketno = 1;
UPDATE sss_kr_modelkart SET dikimtalimati = 1 WHERE modelkod = 'GM001';

DELETE FROM sss_kr_dikimolcu WHERE modelkod = 'GM001';
INSERT INTO sss_kr_dikimolcu (dikimid, cinskod, modelkod, sirano, olcu, deger) VALUES (1, 'GOMLEK', 'GM001', 1, 'GÖĞÜS', 1);
INSERT INTO sss_kr_dikimolcu (dikimid, cinskod, modelkod, sirano, olcu, deger) VALUES (1, 'GOMLEK', 'GM001', 2, 'BOY', 1);
DELETE FROM sss_kr_dikimbeden WHERE modelkod = 'GM001';
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'GÖĞÜS', 1, 'S', 52);
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'GÖĞÜS', 2, 'M', 54.5);
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'GÖĞÜS', 3, 'L', 57);
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'GÖĞÜS', 4, 'XL', 59.5);
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'BOY', 1, 'S', 72);
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'BOY', 2, 'M', 74);
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'BOY', 3, 'L', 76);
INSERT INTO sss_kr_dikimbeden (dikimid, cinskod, modelkod, olcu, sirano, beden, miktar) VALUES (1, 'GOMLEK', 'GM001', 'BOY', 4, 'XL', 78);
DELETE FROM sss_kr_dikimvaryant WHERE modelkod = 'GM001';
INSERT INTO sss_kr_dikimvaryant (dikimid, cinskod, modelkod, sirano, varyant, deger) VALUES (1, 'GOMLEK', 'GM001', 1, 'RENK', 1);
DELETE FROM sss_kr_dikimvaryantdeger WHERE modelkod = 'GM001';
INSERT INTO sss_kr_dikimvaryantdeger (dikimid, cinskod, modelkod, varyant, sirano, varyantdeger) VALUES (1, 'GOMLEK', 'GM001', 'RENK', 1, 'BEYAZ');
INSERT INTO sss_kr_dikimvaryantdeger (dikimid, cinskod, modelkod, varyant, sirano, varyantdeger) VALUES (1, 'GOMLEK', 'GM001', 'RENK', 2, 'MAVI');
DELETE FROM sss_kr_dikimbedenadet WHERE modelkod = 'GM001';
INSERT INTO sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, sirano, beden, adet) VALUES (1, 'GOMLEK', 'GM001', 'RENK', 'BEYAZ', 1, 'S', 60);
INSERT INTO sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, sirano, beden, adet) VALUES (1, 'GOMLEK', 'GM001', 'RENK', 'BEYAZ', 2, 'M', 80);
INSERT INTO sss_kr_dikimbedenadet (dikimid, cinskod, modelkod, varyant, renk, sirano, beden, adet) VALUES (1, 'GOMLEK', 'GM001', 'RENK', 'MAVI', 2, 'M', 40);
DELETE FROM sss_kr_dikimasorti WHERE modelkod = 'GM001';
INSERT INTO sss_kr_dikimasorti (dikimid, cinskod, modelkod, sirano, beden, adet) VALUES (1, 'GOMLEK', 'GM001', 1, 'S', 1);
INSERT INTO sss_kr_dikimasorti (dikimid, cinskod, modelkod, sirano, beden, adet) VALUES (1, 'GOMLEK', 'GM001', 2, 'M', 2);
INSERT INTO sss_kr_dikimasorti (dikimid, cinskod, modelkod, sirano, beden, adet) VALUES (1, 'GOMLEK', 'GM001', 3, 'L', 2);
INSERT INTO sss_kr_dikimasorti (dikimid, cinskod, modelkod, sirano, beden, adet) VALUES (1, 'GOMLEK', 'GM001', 4, 'XL', 1);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('DikimTalimatiHareketNo', 1, '') MATCHING (tabloadi);

UPDATE OR INSERT INTO sss_kr_gramaj (modelkod, unsur, en, boy, gr, isadedi, netgr)
  VALUES ('GM001', 'Kumaş', 1.5, 1.6, 120, 1.2, 240) MATCHING (modelkod, unsur);
