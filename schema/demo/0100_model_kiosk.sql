-- Demo kiosk pictures of the shirt and the chino (the files live on the company's web
-- picture address; without one the cards show the placeholder), and the shirt's own
-- picture names.

UPDATE OR INSERT INTO sss_kr_modelkioks (modelkod, id, resimadi) VALUES ('GM001', 1, 'GM001-on.jpg') MATCHING (modelkod, id);
UPDATE OR INSERT INTO sss_kr_modelkioks (modelkod, id, resimadi) VALUES ('GM001', 2, 'GM001-arka.jpg') MATCHING (modelkod, id);
UPDATE OR INSERT INTO sss_kr_modelkioks (modelkod, id, resimadi) VALUES ('GM001', 3, 'GM001-yaka.jpg') MATCHING (modelkod, id);
UPDATE OR INSERT INTO sss_kr_modelkioks (modelkod, id, resimadi) VALUES ('GM001', 4, 'GM001-manken.jpg') MATCHING (modelkod, id);
UPDATE OR INSERT INTO sss_kr_modelkioks (modelkod, id, resimadi) VALUES ('PN001', 1, 'PN001-on.jpg') MATCHING (modelkod, id);
UPDATE OR INSERT INTO sss_kr_modelkioks (modelkod, id, resimadi) VALUES ('PN001', 2, 'PN001-detay.jpg') MATCHING (modelkod, id);

UPDATE sss_kr_modelkart SET resim = 'GM001-on.jpg', resim2 = 'GM001-arka.jpg'
  WHERE modelkod = 'GM001' AND COALESCE(resim, '') = '';
UPDATE sss_kr_stokkart SET resim = 'GM001-on.jpg' WHERE modelkod = 'GM001' AND COALESCE(resim, '') = '';
