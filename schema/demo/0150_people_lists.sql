-- Two sales representatives and two cashiers of the stores, three customer representatives.

INSERT INTO om_kr_plasiyer (id, unvan) SELECT 'P01', 'Mehmet Yıldız' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_plasiyer WHERE id = 'P01');
INSERT INTO om_kr_plasiyer (id, unvan) SELECT 'P02', 'Elif Kaya' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_plasiyer WHERE id = 'P02');
INSERT INTO om_kr_kasiyer (id, unvan) SELECT 'K01', 'Zeynep Arslan' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_kasiyer WHERE id = 'K01');
INSERT INTO om_kr_kasiyer (id, unvan) SELECT 'K02', 'Burak Şahin' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_kasiyer WHERE id = 'K02');
INSERT INTO om_kr_musteritemsilci (unvan) SELECT 'Ayşe Demir' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_musteritemsilci WHERE unvan = 'Ayşe Demir');
INSERT INTO om_kr_musteritemsilci (unvan) SELECT 'Can Öztürk' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_musteritemsilci WHERE unvan = 'Can Öztürk');
INSERT INTO om_kr_musteritemsilci (unvan) SELECT 'Selin Aydın' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_musteritemsilci WHERE unvan = 'Selin Aydın');
