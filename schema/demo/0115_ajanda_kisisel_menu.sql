-- Sample rows of the second main-menu layout: two notes in the administrator's day and
-- three entries of his personal menu.

UPDATE OR INSERT INTO ajanda (syskullanici, tarih, konu, aciklama)
  VALUES ('Talvo', CURRENT_DATE, 'Kumaş tedarikçisi', 'Yeni sezon kumaş fiyatları için tedarikçiyi ara.')
  MATCHING (syskullanici, tarih, konu);
UPDATE OR INSERT INTO ajanda (syskullanici, tarih, konu, aciklama)
  VALUES ('Talvo', CURRENT_DATE, 'Sevkiyat kontrolü', 'Öğleden sonra çıkacak mağaza sevkiyatını kontrol et.')
  MATCHING (syskullanici, tarih, konu);

INSERT INTO kisisel_menu (kullaniciadi, menuid)
  SELECT 'Talvo', m.menuid FROM menu m
  WHERE m.formno IN (151400, 173100, 182200)
    AND NOT EXISTS (SELECT 1 FROM kisisel_menu k WHERE k.kullaniciadi = 'Talvo' AND k.menuid = m.menuid);
