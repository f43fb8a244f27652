-- A sample card to copy a new shirt from, a sewing instruction of GM001 with its size table,
-- and a production order of GM001, so "Kopya", "GÜNCELLE" and "Getir" show something.
UPDATE OR INSERT INTO sss_kr_numunekart (modelkod, unvan, resim, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2)
  VALUES ('NM-2026-01', 'Numune Oxford Gömlek', '', 11.5, 6.4, 0) MATCHING (modelkod);
DELETE FROM sss_kr_numunemaliyet WHERE modelkod = 'NM-2026-01';
INSERT INTO sss_kr_numunemaliyet (modelkod, unsur, kod, miktar, bf, pb, unvan) VALUES ('NM-2026-01', 'Kumaş', '', 1.5, 4.0, 'USD', 'Oxford Kumaş');
INSERT INTO sss_kr_numunemaliyet (modelkod, unsur, kod, miktar, bf, pb, unvan) VALUES ('NM-2026-01', 'Düğme', '', 7, 0.7, 'TL', 'Sedef Düğme');
INSERT INTO sss_kr_numunemaliyet (modelkod, unsur, kod, miktar, bf, pb, unvan) VALUES ('NM-2026-01', 'Etiket', '', 2, 1.0, 'TL', 'Dokuma Etiket');
DELETE FROM sss_kr_numuneistasyon WHERE modelkod = 'NM-2026-01';
INSERT INTO sss_kr_numuneistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('NM-2026-01', 1, 'KESIM', 'TL', 3.5, '');
INSERT INTO sss_kr_numuneistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('NM-2026-01', 2, 'DIKIM', 'TL', 6.4, '');

UPDATE OR INSERT INTO tek_kr_dikim (hareketno, modelkod) VALUES (1, 'GM001') MATCHING (hareketno);
DELETE FROM sss_kr_dikimbeden WHERE modelkod = 'GM001';
INSERT INTO sss_kr_dikimbeden (modelkod, dikimid) VALUES ('GM001', 0);

UPDATE OR INSERT INTO tek_hr_basuretimemri (uretimemrino, silindi) VALUES (1, 0) MATCHING (uretimemrino);
DELETE FROM tek_hr_deturetimemri WHERE uretimemrino = 1;
INSERT INTO tek_hr_deturetimemri (uretimemrino, modelkod, bmiktar) VALUES (1, 'GM001', 240);
