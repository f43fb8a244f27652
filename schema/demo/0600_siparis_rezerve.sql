-- The materials the shirts of sales order 70 consume at the stations (poplin by the metre,
-- buttons by the piece), their cost on the shirt model, and one production reservation of
-- the poplin for the order. The counter follows the reservation.

UPDATE OR INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod)
  VALUES ('KMS-POPLIN-BYZ', 'KMS-POPLIN', 'Poplin Kumaş Beyaz', '8690000900011', 'KUMAS') MATCHING (stokkod);
UPDATE OR INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod)
  VALUES ('AKS-DUGME-SDF', 'AKS-DUGME', 'Sedef Düğme 11 mm', '8690000900028', 'AKSESUAR') MATCHING (stokkod);

UPDATE OR INSERT INTO tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar)
  VALUES ('GM001-BEYAZ-S', 'KESIM', 'KMS-POPLIN-BYZ', 1.5) MATCHING (ustokkod, istasyonno, kstokkod);
UPDATE OR INSERT INTO tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar)
  VALUES ('GM001-BEYAZ-S', 'DIKIM', 'AKS-DUGME-SDF', 8) MATCHING (ustokkod, istasyonno, kstokkod);
UPDATE OR INSERT INTO tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar)
  VALUES ('GM001-BEYAZ-M', 'KESIM', 'KMS-POPLIN-BYZ', 1.6) MATCHING (ustokkod, istasyonno, kstokkod);
UPDATE OR INSERT INTO tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar)
  VALUES ('GM001-BEYAZ-M', 'DIKIM', 'AKS-DUGME-SDF', 8) MATCHING (ustokkod, istasyonno, kstokkod);

UPDATE OR INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik)
  VALUES ('GM001', 'KMS-POPLIN', 'Kumaş', 1.6, 4.2, 'USD', 'Poplin Kumaş', 'KESIM', 1) MATCHING (modelkod, kod);
UPDATE OR INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik)
  VALUES ('GM001', 'AKS-DUGME', 'Düğme', 8, 0.75, 'TL', 'Sedef Düğme', 'DIKIM', 0) MATCHING (modelkod, kod);

UPDATE OR INSERT INTO sss_hr_basstokrezerveuretim (id, hareketno, depokod, rezervdepokod, aciklama, tarih, saat,
    syskullanici, systarih, syssaat, silindi, siparisno)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E600}', 1, '', '', '', CURRENT_DATE - 2, '10:15:00', 'Talvo',
    CURRENT_DATE - 2, '10:15:00', 0, 70) MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detstokrezerveuretim (id, hareketno, sirano, modelkod, stokkod, miktar, barkodno, aktif)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E600}', 1, 1, 'KMS-POPLIN', 'KMS-POPLIN-BYZ', 90, '8690000900011', 0)
  MATCHING (hareketno, sirano);

UPDATE referanslar SET referans = 1 WHERE tabloadi = 'RezervHareketNo' AND referans < 1;
