-- The store terminal's menu on the demo company. The terminal grants no right by a user's
-- name, so the administrator, the one demo user who can log in, gets the rows of a shop
-- clerk: sales and returns, the transfers into the shop and its count slips (he already
-- works in store 001). The other buttons stay hidden until their rows are given.
UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
  VALUES ('Talvo', 230100, '1', '1', '0', '1') MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
  VALUES ('Talvo', 230500, '1', '1', '0', '1') MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
  VALUES ('Talvo', 152500, '1', '1', '0', '1') MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
  VALUES ('Talvo', 152920, '1', '1', '0', '1') MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
  VALUES ('Talvo', 152610, '1', '1', '0', '1') MATCHING (kullaniciadi, formno);
