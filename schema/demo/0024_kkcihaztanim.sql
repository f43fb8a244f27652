-- Demo card device: Garanti's terminal in Merter; the counter holds the number used.
UPDATE OR INSERT INTO om_kr_kkcihaztanim (kartno, unvan, bankano, subeno, portfoyno, tahsilhesapno, vadegun)
  VALUES ('001', 'GARANTİ POS MERTER', 62, 401, '108.01.00001', '102.01.00001', 30) MATCHING (kartno);
UPDATE referanslar SET referans = 1 WHERE tabloadi = 'KKKartNo' AND referans < 1;
