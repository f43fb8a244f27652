-- Demo banks and branches. Codes are numeric so the card devices can name them.
UPDATE OR INSERT INTO om_kr_bankalar (bankano, unvan) VALUES ('62', 'GARANTİ BBVA') MATCHING (bankano);
UPDATE OR INSERT INTO om_kr_bankalar (bankano, unvan) VALUES ('64', 'TÜRKİYE İŞ BANKASI') MATCHING (bankano);
UPDATE OR INSERT INTO om_kr_bankalar (bankano, unvan) VALUES ('10', 'ZİRAAT BANKASI') MATCHING (bankano);
UPDATE OR INSERT INTO om_kr_subeler (bankano, subeno, unvan) VALUES ('62', '401', 'MERTER') MATCHING (bankano, subeno);
UPDATE OR INSERT INTO om_kr_subeler (bankano, subeno, unvan) VALUES ('62', '118', 'OSMANBEY') MATCHING (bankano, subeno);
UPDATE OR INSERT INTO om_kr_subeler (bankano, subeno, unvan) VALUES ('64', '1042', 'LALELİ') MATCHING (bankano, subeno);
UPDATE OR INSERT INTO om_kr_subeler (bankano, subeno, unvan) VALUES ('10', '735', 'GÜNEŞLİ') MATCHING (bankano, subeno);
