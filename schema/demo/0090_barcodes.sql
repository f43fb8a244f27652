-- Demo barcodes (EAN-13, company 00001, country 869): valid stock barcodes for the shirt and
-- trouser cards from their kinds' counters, two assortment templates, the shirt model's
-- assortment barcodes and a few serial barcodes; the counters continue after them.

-- Stock barcodes: shirts from 11, trousers from 101 (the knitwear cards hold 1 to 3).
UPDATE sss_kr_stokkart SET barkod = '8690000100118' WHERE stokkod = 'GM001-BEYAZ-S';
UPDATE sss_kr_stokkart SET barkod = '8690000100125' WHERE stokkod = 'GM001-BEYAZ-M';
UPDATE sss_kr_stokkart SET barkod = '8690000100132' WHERE stokkod = 'GM001-BEYAZ-L';
UPDATE sss_kr_stokkart SET barkod = '8690000100149' WHERE stokkod = 'GM001-BEYAZ-XL';
UPDATE sss_kr_stokkart SET barkod = '8690000100156' WHERE stokkod = 'GM001-LACIVERT-S';
UPDATE sss_kr_stokkart SET barkod = '8690000100163' WHERE stokkod = 'GM001-LACIVERT-M';
UPDATE sss_kr_stokkart SET barkod = '8690000100170' WHERE stokkod = 'GM001-LACIVERT-L';
UPDATE sss_kr_stokkart SET barkod = '8690000100187' WHERE stokkod = 'GM001-LACIVERT-XL';
UPDATE sss_kr_stokkart SET barkod = '8690000100194' WHERE stokkod = 'GM001-MAVI-S';
UPDATE sss_kr_stokkart SET barkod = '8690000100200' WHERE stokkod = 'GM001-MAVI-M';
UPDATE sss_kr_stokkart SET barkod = '8690000100217' WHERE stokkod = 'GM001-MAVI-L';
UPDATE sss_kr_stokkart SET barkod = '8690000100224' WHERE stokkod = 'GM001-MAVI-XL';
UPDATE sss_kr_stokkart SET barkod = '8690000101016' WHERE stokkod = 'PN001-BEJ-38';
UPDATE sss_kr_stokkart SET barkod = '8690000101023' WHERE stokkod = 'PN001-BEJ-40';
UPDATE sss_kr_stokkart SET barkod = '8690000101030' WHERE stokkod = 'PN001-BEJ-42';
UPDATE sss_kr_stokkart SET barkod = '8690000101047' WHERE stokkod = 'PN001-HAKI-38';
UPDATE sss_kr_stokkart SET barkod = '8690000101054' WHERE stokkod = 'PN001-HAKI-40';
UPDATE sss_kr_stokkart SET barkod = '8690000101061' WHERE stokkod = 'PN001-HAKI-42';

-- Assortment templates and their sizes.
UPDATE OR INSERT INTO sss_kr_asortibarkod (kalipkod, unvan, systarih, syssaat, syskullanici)
  VALUES ('SMLXL', 'Gömlek S-M-L-XL 6''lı', CURRENT_DATE - 30, '10:00:00', 'Talvo') MATCHING (kalipkod);
DELETE FROM sss_kr_asortibarkodveri WHERE kalipkod = 'SMLXL';
INSERT INTO sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) VALUES ('SMLXL', 1, 'S', 1);
INSERT INTO sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) VALUES ('SMLXL', 2, 'M', 2);
INSERT INTO sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) VALUES ('SMLXL', 3, 'L', 2);
INSERT INTO sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) VALUES ('SMLXL', 4, 'XL', 1);
UPDATE OR INSERT INTO sss_kr_asortibarkod (kalipkod, unvan, systarih, syssaat, syskullanici)
  VALUES ('PN-384042', 'Pantolon 38-40-42 4''lü', CURRENT_DATE - 30, '10:00:00', 'Talvo') MATCHING (kalipkod);
DELETE FROM sss_kr_asortibarkodveri WHERE kalipkod = 'PN-384042';
INSERT INTO sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) VALUES ('PN-384042', 1, '38', 1);
INSERT INTO sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) VALUES ('PN-384042', 2, '40', 2);
INSERT INTO sss_kr_asortibarkodveri (kalipkod, sira, beden, adet) VALUES ('PN-384042', 3, '42', 1);
UPDATE sss_kr_modelkart SET seriadet = '6' WHERE modelkod = 'GM001' AND asortikalipno = 'SMLXL';
UPDATE sss_kr_modelkart SET asortikalipno = 'PN-384042', seriadet = '4' WHERE modelkod = 'PN001' AND COALESCE(asortikalipno, '') = '';

-- The shirt model's assortment barcodes, one per colour.
UPDATE OR INSERT INTO sss_kr_stokasorti (modelkod, renk, asortikod, asortibarkod)
  VALUES ('GM001', 'BEYAZ', 'SMLXL', '1690000100016') MATCHING (modelkod, renk, asortikod);
UPDATE OR INSERT INTO sss_kr_stokasorti (modelkod, renk, asortikod, asortibarkod)
  VALUES ('GM001', 'LACIVERT', 'SMLXL', '1690000100023') MATCHING (modelkod, renk, asortikod);
UPDATE OR INSERT INTO sss_kr_stokasorti (modelkod, renk, asortikod, asortibarkod)
  VALUES ('GM001', 'MAVI', 'SMLXL', '1690000100030') MATCHING (modelkod, renk, asortikod);

-- Serial barcodes of two shirt cards in the shirt series.
UPDATE OR INSERT INTO sss_kr_seribarkod (cinskod, modelkod, stokkod, seri, barkod)
  VALUES ('GOMLEK', 'GM001', 'GM001-BEYAZ-M', 'SMLXL', '5690000100012') MATCHING (stokkod, seri);
UPDATE OR INSERT INTO sss_kr_seribarkod (cinskod, modelkod, stokkod, seri, barkod)
  VALUES ('GOMLEK', 'GM001', 'GM001-MAVI-M', 'SMLXL', '5690000100029') MATCHING (stokkod, seri);

-- Counters: stock keeps the last number used, assortment and serial one past it.
UPDATE sss_kr_cins SET sonbarkod = 22, sonasortibarkod = 4, sonseribarkod = 3 WHERE cinskod = 'GOMLEK' AND COALESCE(sonbarkod, 0) < 22;
UPDATE sss_kr_cins SET sonbarkod = 106 WHERE cinskod = 'PANTOLON' AND COALESCE(sonbarkod, 0) < 106;
UPDATE sss_kr_cins SET sonbarkod = 3 WHERE cinskod = 'TRIKO' AND COALESCE(sonbarkod, 0) < 3;
