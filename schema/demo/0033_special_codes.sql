-- Shirts use two special codes, collection and fabric kind, each with its value list.

UPDATE OR INSERT INTO ozel_kod (cinskod, oksayisi, ok1, ok2, ok3, ok4, ok5)
  VALUES ('GOMLEK', 2, 'KOLEKSIYON', 'KUMAS TURU', '', '', '') MATCHING (cinskod);

DELETE FROM sss_pr_ozelkod WHERE cinskod = 'GOMLEK';
INSERT INTO sss_pr_ozelkod (cinskod, okno, deger) VALUES ('GOMLEK', 1, 'CLASSIC');
INSERT INTO sss_pr_ozelkod (cinskod, okno, deger) VALUES ('GOMLEK', 1, 'SLIM FIT');
INSERT INTO sss_pr_ozelkod (cinskod, okno, deger) VALUES ('GOMLEK', 1, 'OVERSIZE');
INSERT INTO sss_pr_ozelkod (cinskod, okno, deger) VALUES ('GOMLEK', 2, 'POPLIN');
INSERT INTO sss_pr_ozelkod (cinskod, okno, deger) VALUES ('GOMLEK', 2, 'OXFORD');
INSERT INTO sss_pr_ozelkod (cinskod, okno, deger) VALUES ('GOMLEK', 2, 'KETEN');
