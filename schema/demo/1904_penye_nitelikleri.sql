-- The Nebim kind's attributes: a card per colour in the one size "STD", so the attribute-stock
-- wizard lists the sheet's usual colours and that size.

UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('PENYE', 'RENK', 'Renk', 1) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('PENYE', 'BEDEN', 'Beden', 2) MATCHING (cinskod, nitelikkod);

UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PENYE', 'RENK', 'BEYAZ', 'BEYAZ', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PENYE', 'RENK', 'SİYAH', 'SİYAH', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PENYE', 'RENK', 'GRİ MELANJ', 'GRİ MELANJ', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('PENYE', 'BEDEN', 'STD', 'STD', 1) MATCHING (cinskod, nitelikkod, verikod);
