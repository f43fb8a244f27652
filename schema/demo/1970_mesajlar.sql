-- A few messages for the messenger: Ayşe and Mehmet write to the administrator, one of them
-- still unread, and the administrator answered Mehmet.
UPDATE OR INSERT INTO mesaj (id, tarih, saat, gonderen, gonderilen, mesaj, goruldu, sayi, gizle)
  VALUES (1, CURRENT_DATE - 1, '16:20:00', 'MEHMET', 'Talvo', 'Merkez depo sayımı bitti, fark listesi masanızda.', 0, 1, 0)
  MATCHING (id);
UPDATE OR INSERT INTO mesaj (id, tarih, saat, gonderen, gonderilen, mesaj, goruldu, sayi, gizle)
  VALUES (2, CURRENT_DATE - 1, '16:45:00', 'Talvo', 'MEHMET', 'Teşekkürler, yarın sabah bakarım.', 0, 1, 0)
  MATCHING (id);
UPDATE OR INSERT INTO mesaj (id, tarih, saat, gonderen, gonderilen, mesaj, goruldu, sayi, gizle)
  VALUES (3, CURRENT_DATE, '09:10:00', 'AYSE', 'Talvo', 'Alsancak mağazasına yeni sezon ürünleri ne zaman gelecek?', 1, 1, 0)
  MATCHING (id);

UPDATE referanslar SET referans = (SELECT MAX(id) FROM mesaj)
  WHERE tabloadi = 'MesajId' AND referans < (SELECT MAX(id) FROM mesaj);
