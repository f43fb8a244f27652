-- Demo rows of the card transfer, the Nebim sheet, the marketplaces and the colour pictures:
-- a second company database to copy cards from (its server is the office's), the Nebim
-- kind, the shirt's and the chino's marketplaces, and picture paths for the shirt's
-- colours under the company's second title on the web host.

UPDATE OR INSERT INTO firmalar (isim, firmaip, firmavtyol)
  VALUES ('Ankara Şube', '192.168.1.20', '/var/lib/firebird/3.0/data/talvo/ANKARA_2026.FDB') MATCHING (isim);

UPDATE OR INSERT INTO sss_kr_cins (cinskod, unvan, barkodayrac, flg_barkod, sonbarkod, flg_alinabilir,
    flg_satilabilir, flg_uretilebilir)
  VALUES ('PENYE', 'Penye (Nebim)', 4, 0, 0, 1, 1, 0) MATCHING (cinskod);

UPDATE firma SET firmaunvan2 = COALESCE(NULLIF(TRIM(firmaunvan2), ''), 'talvodemo') WHERE firmaadi = 'DEMO';

DELETE FROM sss_kr_modelpy WHERE modelkod IN ('GM001', 'PN001');
INSERT INTO sss_kr_modelpy (modelkod, pazaryeri) VALUES ('GM001', 'Trendyol');
INSERT INTO sss_kr_modelpy (modelkod, pazaryeri) VALUES ('GM001', 'Hepsiburada');
INSERT INTO sss_kr_modelpy (modelkod, pazaryeri) VALUES ('PN001', 'N11');

UPDATE OR INSERT INTO sss_kr_renkpy (modelkod, renk, resim1, resim2, resim3, resim4, resim5, resim6)
  VALUES ('GM001', 'BEYAZ', 'C:\Resimler\GM001\beyaz-on.jpg', 'C:\Resimler\GM001\beyaz-arka.jpg', '', '', '', '')
  MATCHING (modelkod, renk);
UPDATE OR INSERT INTO sss_kr_renkpy (modelkod, renk, resim1, resim2, resim3, resim4, resim5, resim6)
  VALUES ('GM001', 'LACIVERT', 'C:\Resimler\GM001\lacivert-on.jpg', '', '', '', '', '') MATCHING (modelkod, renk);
