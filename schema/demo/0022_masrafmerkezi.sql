-- Demo cost centres with their expense accounts (the accounts carry the name in masraf).
UPDATE OR INSERT INTO sss_kr_masrafmerkezi (unvan, syskullanici) VALUES ('ATÖLYE', 'Talvo') MATCHING (unvan);
UPDATE OR INSERT INTO sss_kr_masrafmerkezi (unvan, syskullanici) VALUES ('MERKEZ OFİS', 'Talvo') MATCHING (unvan);
UPDATE OR INSERT INTO sss_kr_masrafmerkezi (unvan, syskullanici) VALUES ('MAĞAZALAR', 'Talvo') MATCHING (unvan);
UPDATE OR INSERT INTO sss_kr_masrafmerkezidetay (unvan, hesapno) VALUES ('ATÖLYE', '770.01.00002') MATCHING (unvan, hesapno);
UPDATE OR INSERT INTO sss_kr_masrafmerkezidetay (unvan, hesapno) VALUES ('ATÖLYE', '770.01.00003') MATCHING (unvan, hesapno);
UPDATE OR INSERT INTO sss_kr_masrafmerkezidetay (unvan, hesapno) VALUES ('MERKEZ OFİS', '770.01.00001') MATCHING (unvan, hesapno);
UPDATE OR INSERT INTO sss_kr_masrafmerkezidetay (unvan, hesapno) VALUES ('MAĞAZALAR', '760.01.00001') MATCHING (unvan, hesapno);
