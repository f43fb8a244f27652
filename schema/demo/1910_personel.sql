-- Personnel cards with their own ledger accounts, their choice lists and a plan.
-- The customer card's sample towns follow the cities' plate order (Ankara 6, İstanbul 34,
-- İzmir 35).
UPDATE OR INSERT INTO city (id, name) VALUES (1, 'Adana') MATCHING (id);
UPDATE OR INSERT INTO city (id, name) VALUES (2, 'Adıyaman') MATCHING (id);
UPDATE OR INSERT INTO city (id, name) VALUES (3, 'Afyonkarahisar') MATCHING (id);
UPDATE OR INSERT INTO city (id, name) VALUES (4, 'Ağrı') MATCHING (id);
UPDATE town SET city_id = 6 WHERE id IN (2, 3);
UPDATE town SET city_id = 34 WHERE id IN (4, 5);
UPDATE town SET city_id = 35 WHERE id IN (6, 7);

UPDATE OR INSERT INTO om_kr_personelkarttipi (id, unvan) VALUES ('1', 'Kadrolu') MATCHING (id);
UPDATE OR INSERT INTO om_kr_personelkarttipi (id, unvan) VALUES ('2', 'Sözleşmeli') MATCHING (id);
UPDATE OR INSERT INTO om_kr_personelgorev (id, unvan) VALUES ('1', 'Modelist') MATCHING (id);
UPDATE OR INSERT INTO om_kr_personelgorev (id, unvan) VALUES ('2', 'Dikiş Ustası') MATCHING (id);
UPDATE OR INSERT INTO om_kr_personelgorev (id, unvan) VALUES ('3', 'Depo Sorumlusu') MATCHING (id);

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, syskullanici)
  VALUES ('335.01.00001', 'Zeynep Kaya', 3, 1, 1, 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, syskullanici)
  VALUES ('335.01.00002', 'Mehmet Demir', 3, 1, 1, 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, syskullanici)
  VALUES ('335.01.00003', 'Elif Şahin', 3, 1, 1, 'Talvo') MATCHING (hesapno);

UPDATE OR INSERT INTO om_kr_personel (id, kayittarihi, ad, soyad, cinsiyet, dogumyer, medenihal, evtel, evsehir, evsemt,
    cep1, cep2, onmhshesapno, karttipi, gorev, aktif, maas, silindi, sysuser, sysdate)
  VALUES (1, DATE '2024-03-01', 'Zeynep', 'Kaya', 'Kadın', 'İstanbul', 'Evli', '+90(212)555.10.20', 'İstanbul', 'Kadıköy',
    '+90(532)111.22.33', '000000000000', '335.01.00001', 'Kadrolu', 'Modelist', 1, 42000, 0, 'Talvo', DATE '2024-03-01')
  MATCHING (id);
UPDATE OR INSERT INTO om_kr_personel (id, kayittarihi, ad, soyad, cinsiyet, dogumyer, medenihal, evtel, evsehir, evsemt,
    cep1, cep2, onmhshesapno, karttipi, gorev, aktif, maas, silindi, sysuser, sysdate)
  VALUES (2, DATE '2024-09-16', 'Mehmet', 'Demir', 'Erkek', 'Ankara', 'Bekar', '000000000000', 'Ankara', 'Çankaya',
    '+90(533)444.55.66', '000000000000', '335.01.00002', 'Sözleşmeli', 'Dikiş Ustası', 1, 30000, 0, 'Talvo', DATE '2024-09-16')
  MATCHING (id);
UPDATE OR INSERT INTO om_kr_personel (id, kayittarihi, ad, soyad, cinsiyet, dogumyer, medenihal, evtel, evsehir, evsemt,
    cep1, cep2, onmhshesapno, karttipi, gorev, aktif, maas, silindi, sysuser, sysdate)
  VALUES (3, DATE '2025-02-03', 'Elif', 'Şahin', 'Kadın', 'İzmir', 'Bekar', '000000000000', 'İzmir', 'Karşıyaka',
    '+90(535)777.88.99', '000000000000', '335.01.00003', 'Kadrolu', 'Depo Sorumlusu', 0, 28000, 0, 'Talvo', DATE '2025-02-03')
  MATCHING (id);
ALTER TABLE om_kr_personel ALTER COLUMN id RESTART WITH 3;

-- Zeynep Kaya pays an advance back in three instalments
UPDATE OR INSERT INTO om_hr_basplangorev (hareketno, personelid, tarih, vade, tutar, sysuser, sysdate, tip, bitistarih, parabirimi)
  VALUES (1, 1, DATE '2026-01-05', 3, 6000, 'Talvo', DATE '2026-01-05', 'Alacak', DATE '2026-04-28', 'TL') MATCHING (hareketno);
INSERT INTO om_hr_detplangorev (hareketno, taksitno, tutar, vade) VALUES (1, 1, 2000, DATE '2026-02-28');
INSERT INTO om_hr_detplangorev (hareketno, taksitno, tutar, vade) VALUES (1, 2, 2000, DATE '2026-03-28');
INSERT INTO om_hr_detplangorev (hareketno, taksitno, tutar, vade) VALUES (1, 3, 2000, DATE '2026-04-28');
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('PlanGorev', 1, '') MATCHING (tabloadi);
