-- Demo kinds: shirts, trousers and skirts with their colour and size attributes, the
-- counter row each kind numbers its models from, and the production stations in order.

UPDATE OR INSERT INTO sss_kr_cins (cinskod, unvan, barkodayrac, flg_barkod, sonbarkod, flg_alinabilir,
    flg_satilabilir, flg_uretilebilir, flg_model, flg_partino, skfmk_unvanuzunluk, flg_yikamatalimati,
    flg_kullanimklavuzu)
  VALUES ('GOMLEK', 'Gömlek', 1, 3, 0, 0, 1, 1, '1', '0', 20, '1', '0') MATCHING (cinskod);
UPDATE OR INSERT INTO sss_kr_cins (cinskod, unvan, barkodayrac, flg_barkod, sonbarkod, flg_alinabilir,
    flg_satilabilir, flg_uretilebilir, flg_model, flg_partino, skfmk_unvanuzunluk, flg_yikamatalimati,
    flg_kullanimklavuzu)
  VALUES ('PANTOLON', 'Pantolon', 2, 3, 0, 0, 1, 1, '1', '0', 20, '1', '0') MATCHING (cinskod);
UPDATE OR INSERT INTO sss_kr_cins (cinskod, unvan, barkodayrac, flg_barkod, sonbarkod, flg_alinabilir,
    flg_satilabilir, flg_uretilebilir, flg_model, flg_partino, skfmk_unvanuzunluk, flg_yikamatalimati,
    flg_kullanimklavuzu)
  VALUES ('ETEK', 'Etek', 3, 0, 0, 1, 1, 0, '1', '0', 15, '1', '0') MATCHING (cinskod);

-- A kind's counter is created once and never set back.
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'GOMLEK', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'GOMLEK');
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'PANTOLON', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'PANTOLON');
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'ETEK', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'ETEK');

UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('GOMLEK', 'RENK', 'Renk', 1) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('GOMLEK', 'BEDEN', 'Beden', 2) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('GOMLEK', 'YAKA', 'Yaka Tipi', 3) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('PANTOLON', 'RENK', 'Renk', 1) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('PANTOLON', 'BEDEN', 'Beden', 2) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('PANTOLON', 'BOY', 'Paça Boyu', 3) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('ETEK', 'RENK', 'Renk', 1) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('ETEK', 'BEDEN', 'Beden', 2) MATCHING (cinskod, nitelikkod);

UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('GOMLEK', 'KESIM', 1) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('GOMLEK', 'DIKIM', 2) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('GOMLEK', 'UTU', 3) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('GOMLEK', 'PAKET', 4) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('PANTOLON', 'KESIM', 1) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('PANTOLON', 'DIKIM', 2) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('PANTOLON', 'YIKAMA', 3) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('PANTOLON', 'UTU', 4) MATCHING (cinskod, istasyon);
