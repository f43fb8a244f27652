-- Demo standard colours and the values of the demo kinds' attributes: colours, sizes
-- (numbered in size order for the production prints), collar types and leg lengths.

INSERT INTO sss_kr_renkler (verikod) SELECT 'SIYAH' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'SIYAH');
INSERT INTO sss_kr_renkler (verikod) SELECT 'BEYAZ' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'BEYAZ');
INSERT INTO sss_kr_renkler (verikod) SELECT 'LACIVERT' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'LACIVERT');
INSERT INTO sss_kr_renkler (verikod) SELECT 'KIRMIZI' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'KIRMIZI');
INSERT INTO sss_kr_renkler (verikod) SELECT 'EKRU' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'EKRU');
INSERT INTO sss_kr_renkler (verikod) SELECT 'HAKI' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'HAKI');
INSERT INTO sss_kr_renkler (verikod) SELECT 'BORDO' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'BORDO');
INSERT INTO sss_kr_renkler (verikod) SELECT 'GRI' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'GRI');
INSERT INTO sss_kr_renkler (verikod) SELECT 'BEJ' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'BEJ');
INSERT INTO sss_kr_renkler (verikod) SELECT 'MAVI' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_renkler WHERE verikod = 'MAVI');

UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'RENK', 'BEYAZ', 'BEYAZ', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'RENK', 'MAVI', 'MAVI', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'RENK', 'LACIVERT', 'LACIVERT', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'RENK', 'EKRU', 'EKRU', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'RENK', 'SIYAH', 'SIYAH', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'RENK', 'LACIVERT', 'LACIVERT', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'RENK', 'HAKI', 'HAKI', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'RENK', 'BEJ', 'BEJ', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'RENK', 'SIYAH', 'SIYAH', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'RENK', 'KIRMIZI', 'KIRMIZI', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'RENK', 'BORDO', 'BORDO', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'RENK', 'GRI', 'GRI', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'BEDEN', 'S', 'S', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'BEDEN', 'M', 'M', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'BEDEN', 'L', 'L', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'BEDEN', 'XL', 'XL', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'BEDEN', 'XXL', 'XXL', 5) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BEDEN', '36', '36', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BEDEN', '38', '38', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BEDEN', '40', '40', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BEDEN', '42', '42', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BEDEN', '44', '44', 5) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'BEDEN', '34', '34', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'BEDEN', '36', '36', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'BEDEN', '38', '38', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('ETEK', 'BEDEN', '40', '40', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'YAKA', 'KLASIK', 'KLASIK', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'YAKA', 'HAKIM', 'HAKIM', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('GOMLEK', 'YAKA', 'DUGMELI', 'DUGMELI', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BOY', '30', '30', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BOY', '32', '32', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PANTOLON', 'BOY', '34', '34', 3) MATCHING (cinskod, nitelikkod, verikod);
