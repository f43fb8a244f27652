-- Two change requests: Mehmet's correction of the first goods receipt was approved; Ayşe
-- asks to delete the first despatch and waits for an answer.
UPDATE OR INSERT INTO istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, aciklama, onay)
  VALUES (1, 'MEHMET', CURRENT_DATE - 2, '11:20:00', 'Alış', 1, 1, 'İrsaliye numarası yanlış girilmiş', 1)
  MATCHING (id);
UPDATE OR INSERT INTO istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, aciklama, onay)
  VALUES (2, 'AYSE', CURRENT_DATE, '10:05:00', 'Satış', 1, 2, 'Müşteri siparişi iptal etti, sevk yapılmadı', NULL)
  MATCHING (id);
UPDATE referanslar SET referans = 2 WHERE tabloadi = 'IstekNo' AND referans < 2;
