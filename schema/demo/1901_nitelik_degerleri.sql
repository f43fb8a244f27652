-- Every demo kind has attributes with values, in their defined order: the knitwear's colours
-- and sizes (its three stock cards get their sizes), the fabric's colours, the accessories'
-- colours and sizes; the attribute-stock wizard then lists something on every kind.

UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('TRIKO', 'RENK', 'Renk', 1) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('TRIKO', 'BEDEN', 'Beden', 2) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('KUMAS', 'RENK', 'Renk', 1) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('AKSESUAR', 'RENK', 'Renk', 1) MATCHING (cinskod, nitelikkod);
UPDATE OR INSERT INTO sss_kr_cinsnitelik (cinskod, nitelikkod, unvan, nitelikno) VALUES ('AKSESUAR', 'EBAT', 'Ebat', 2) MATCHING (cinskod, nitelikkod);

UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'RENK', 'LACİVERT', 'LACİVERT', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'RENK', 'EKRU', 'EKRU', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'RENK', 'SİYAH', 'SİYAH', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'RENK', 'BORDO', 'BORDO', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'BEDEN', 'S', 'S', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'BEDEN', 'M', 'M', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'BEDEN', 'L', 'L', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('TRIKO', 'BEDEN', 'XL', 'XL', 4) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('KUMAS', 'RENK', 'BEYAZ', 'BEYAZ', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('KUMAS', 'RENK', 'SİYAH', 'SİYAH', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('KUMAS', 'RENK', 'LACİVERT', 'LACİVERT', 3) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('AKSESUAR', 'RENK', 'SEDEF', 'SEDEF', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('AKSESUAR', 'RENK', 'SİYAH', 'SİYAH', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('AKSESUAR', 'EBAT', '11 MM', '11 MM', 1) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('AKSESUAR', 'EBAT', '14 MM', '14 MM', 2) MATCHING (cinskod, nitelikkod, verikod);
UPDATE OR INSERT INTO sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, numara) VALUES ('AKSESUAR', 'EBAT', '18 MM', '18 MM', 3) MATCHING (cinskod, nitelikkod, verikod);

-- the existing cards take the values their codes name
UPDATE sss_kr_stokkart SET nitelikveri2 = 'M' WHERE stokkod IN ('KZK-2026-LAC-M', 'KZK-2026-EKR-M') AND COALESCE(nitelikveri2, '') = '';
UPDATE sss_kr_stokkart SET nitelikveri2 = 'L' WHERE stokkod = 'KZK-2026-LAC-L' AND COALESCE(nitelikveri2, '') = '';
UPDATE sss_kr_stokkart SET nitelikveri1 = 'BEYAZ' WHERE stokkod = 'KMS-POPLIN-BYZ' AND COALESCE(nitelikveri1, '') = '';
UPDATE sss_kr_stokkart SET nitelikveri1 = 'SEDEF', nitelikveri2 = '11 MM' WHERE stokkod = 'AKS-DUGME-SDF' AND COALESCE(nitelikveri1, '') = '';

-- every kind names its default accounts (the wizard's and the new cards' accounts), and the
-- demo's cards and models without accounts take their kind's
UPDATE sss_kr_cins SET defaultsatishesapno = '600.01.00001' WHERE COALESCE(TRIM(defaultsatishesapno), '') = '';
UPDATE sss_kr_cins SET defaultsatisiskontohesapno = '611.01.00001' WHERE COALESCE(TRIM(defaultsatisiskontohesapno), '') = '';
UPDATE sss_kr_cins SET defaultalishesapno = '153.01.00001' WHERE COALESCE(TRIM(defaultalishesapno), '') = '';
UPDATE sss_kr_cins SET defaultalisiskontohesapno = '153.01.00001' WHERE COALESCE(TRIM(defaultalisiskontohesapno), '') = '';
UPDATE sss_kr_modelkart m SET
    satishesapno = (SELECT c.defaultsatishesapno FROM sss_kr_cins c WHERE c.cinskod = m.cinskod),
    satisiskontohesapno = (SELECT c.defaultsatisiskontohesapno FROM sss_kr_cins c WHERE c.cinskod = m.cinskod),
    alishesapno = (SELECT c.defaultalishesapno FROM sss_kr_cins c WHERE c.cinskod = m.cinskod),
    alisiskontohesapno = (SELECT c.defaultalisiskontohesapno FROM sss_kr_cins c WHERE c.cinskod = m.cinskod)
  WHERE COALESCE(TRIM(m.satishesapno), '') = '' AND EXISTS (SELECT 1 FROM sss_kr_cins c WHERE c.cinskod = m.cinskod);
UPDATE sss_kr_stokkart s SET
    satishesapno = (SELECT c.defaultsatishesapno FROM sss_kr_cins c WHERE c.cinskod = s.cinskod),
    satisiskontohesapno = (SELECT c.defaultsatisiskontohesapno FROM sss_kr_cins c WHERE c.cinskod = s.cinskod),
    alishesapno = (SELECT c.defaultalishesapno FROM sss_kr_cins c WHERE c.cinskod = s.cinskod),
    alisiskontohesapno = (SELECT c.defaultalisiskontohesapno FROM sss_kr_cins c WHERE c.cinskod = s.cinskod)
  WHERE COALESCE(TRIM(s.satishesapno), '') = '' AND EXISTS (SELECT 1 FROM sss_kr_cins c WHERE c.cinskod = s.cinskod);
