-- Office tools: the administrator's notes of today, tomorrow and an old passive one; the
-- company's bulk-mail and bulk-SMS accounts without passwords (they are stored under the
-- installation key, so the user types them once); mobile numbers and a contact person on two
-- customers; yesterday's and today's SMS answers; and one answered support ticket.
DELETE FROM note WHERE kullaniciadi = 'Talvo' AND baslik IN ('Kumaş siparişi', 'Numune toplantısı', 'Eski stok sayımı');
INSERT INTO note (kullaniciadi, tarih, baslik, metin, aktif)
  VALUES ('Talvo', CURRENT_DATE, 'Kumaş siparişi', 'Lacivert poplin için tedarikçiyi ara.', 1);
INSERT INTO note (kullaniciadi, tarih, baslik, metin, aktif)
  VALUES ('Talvo', CURRENT_DATE + 1, 'Numune toplantısı', 'Yaz sezonu numuneleri saat 14:00.', 1);
INSERT INTO note (kullaniciadi, tarih, baslik, metin, aktif)
  VALUES ('Talvo', CURRENT_DATE - 10, 'Eski stok sayımı', 'Depo sayımı tamamlandı.', 0);

DELETE FROM toplumail WHERE firma = 'DEMO';
INSERT INTO toplumail (firma, mailadres, mailsifre, baslik, ekdosya, mesaj)
  VALUES ('DEMO', 'kampanya@gmail.com', '', 'Yeni Sezon', '', 'Yeni sezon ürünlerimiz mağazalarımızda.');
DELETE FROM toplusms WHERE firma = 'DEMO';
INSERT INTO toplusms (firma, kno, kadi, ksifre, baslik, mesaj)
  VALUES ('DEMO', '10001', 'demo', '', 'TALVO', 'Yeni sezon indirimi başladı.');

UPDATE om_kr_mskart SET cep = COALESCE(NULLIF(TRIM(cep), ''), '+90(532)111.22.33'),
  ad = COALESCE(ad, 'Elif'), soyad = COALESCE(soyad, 'Demir'), cep1 = COALESCE(cep1, '+90(532)111.22.33')
  WHERE kebir = '120' AND kartno = '0001';
UPDATE om_kr_mskart SET tel2 = COALESCE(NULLIF(TRIM(tel2), ''), '+90(533)444.55.66'),
  ad = COALESCE(ad, 'Murat'), soyad = COALESCE(soyad, 'Kaya'), cep2 = COALESCE(cep2, '+90(533)444.55.66')
  WHERE kebir = '120' AND kartno = '0002';

DELETE FROM toplusmsgonderim WHERE ozelkod IN ('OK20261218', 'OK20261219');
INSERT INTO toplusmsgonderim (tarih, ozelkod) VALUES (CURRENT_DATE - 1, 'OK20261218');
INSERT INTO toplusmsgonderim (tarih, ozelkod) VALUES (CURRENT_DATE, 'OK20261219');

DELETE FROM ticket WHERE ticketno = 1;
INSERT INTO ticket (ticketno, kullanici, sirano, tarih, baslik, konu, gidenmesaj, gelenmesaj, resim, cevap, durum)
  VALUES (1, 'Talvo', 1, '15.12.2026 10:30:00', 'İstek', 'Fatura dizaynı', 'Faturaya logo eklenebilir mi?', '', '', 1, 1);
INSERT INTO ticket (ticketno, kullanici, sirano, tarih, baslik, konu, gidenmesaj, gelenmesaj, resim, cevap, durum)
  VALUES (1, 'Talvo', 2, '15.12.2026 11:05:00', 'İstek', 'Fatura dizaynı', '', 'Logoyu hazırlıyoruz.', '', 1, 1);
UPDATE referanslar SET referans = 1 WHERE tabloadi = 'TicketNo' AND COALESCE(referans, 0) < 1;
