-- Pending invoices: two despatches of the wholesale customer waiting for shipping and for
-- payment, so the second and third tabs of the pending list hold a document each.
UPDATE OR INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, musteritemsilci, aciklama, parabirimi,
    tarih, saat, irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, kur1, kur2, kur3, durum, ilkmik,
    ilktut, odemedurum, silindi, kayit_form)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F10641}', '001', 641, 'M0001', 'MERKEZ', 'Ayşe Kaya', 'Kargo bekleyen sevk',
    'TL', CURRENT_DATE - 2, '10:00:00', 641, 'Talvo', CURRENT_DATE - 2, '10:01:00', 0, 0, 0, 0, 1, 6, 2700, 1, 0, 230100)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, musteritemsilci, aciklama, parabirimi,
    tarih, saat, irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, kur1, kur2, kur3, durum, ilkmik,
    ilktut, odemedurum, silindi, kayit_form)
  VALUES ('{7B1C2D3E-4F50-4A61-9B72-C8D9E0F10642}', '001', 642, 'M0001', 'MERKEZ', 'Ayşe Kaya', 'Ödeme bekleyen sevk',
    'TL', CURRENT_DATE - 1, '15:30:00', 642, 'Talvo', CURRENT_DATE - 1, '15:31:00', 0, 0, 0, 0, 1, 4, 1800, 2, 0, 230100)
  MATCHING (hareketno);

-- the next despatch of the sales screen never meets one of these
UPDATE referanslar SET referans = (SELECT MAX(hareketno) FROM sss_hr_bassevk)
  WHERE tabloadi = 'SevkHareketNo' AND referans < (SELECT COALESCE(MAX(hareketno), 0) FROM sss_hr_bassevk);
