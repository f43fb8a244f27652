-- Two sales representatives and two cashiers of the stores, three more customer representatives.

INSERT INTO om_kr_plasiyer (id, unvan) SELECT 'P01', 'Mehmet Yıldız' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_plasiyer WHERE id = 'P01');
INSERT INTO om_kr_plasiyer (id, unvan) SELECT 'P02', 'Elif Kaya' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_plasiyer WHERE id = 'P02');
INSERT INTO om_kr_kasiyer (id, unvan) SELECT 'K01', 'Zeynep Arslan' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_kasiyer WHERE id = 'K01');
INSERT INTO om_kr_kasiyer (id, unvan) SELECT 'K02', 'Burak Şahin' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_kasiyer WHERE id = 'K02');
UPDATE OR INSERT INTO om_kr_musteritemsilci (id, unvan) VALUES (3, 'Ayşe Demir') MATCHING (id);
UPDATE OR INSERT INTO om_kr_musteritemsilci (id, unvan) VALUES (4, 'Can Öztürk') MATCHING (id);
UPDATE OR INSERT INTO om_kr_musteritemsilci (id, unvan) VALUES (5, 'Selin Aydın') MATCHING (id);
