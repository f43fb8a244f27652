-- Demo opening of the main cash desk: the cash carried over at the start of the period,
-- booked as a free journal voucher against the paid-in capital, so the cash position screen
-- opens on a positive balance before the period's receipts and payments. Written as the
-- journal voucher's save writes it (see 0060_mahsup.sql), the counters moved alike;
-- the rates of a day before the demo's week of rates are the demo's usual ones.

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('500', 'ÖZKAYNAKLAR', 1, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('500.01', 'SERMAYE', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('500.01.00001', 'ÖDENMİŞ SERMAYE', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);

INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT (SELECT referans + 1 FROM referanslar WHERE tabloadi = 'OnMhsFis'), CURRENT_DATE - 20, '08:45:00', '1', 'SERBEST', 'SERBEST', CAST((SELECT referans + 1 FROM referanslar WHERE tabloadi = 'BasMahsup') AS VARCHAR(38)), 'MAHSUP',
         (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = CURRENT_DATE - 20), CURRENT_DATE - 20, '08:45:00', 'Talvo',
         k.usd, k.eur, k.gbp, k.usd, k.eur, k.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT COALESCE(MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END), 42.9) AS usd, COALESCE(MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END), 50.1) AS eur, COALESCE(MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END), 57.3) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 20) k;
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'BasMahsup';
INSERT INTO om_hr_basmahsup (id, hareketno, tarih, parabirimi, saat, drm, aciklama, syskullanici, systarih, syssaat, link_onmhsfisno, silindi, kur1, kur2, kur3, kayit_form)
  SELECT '{2B7E4D91-6C3A-4F58-9E12-A4D0C7F3B861}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), CURRENT_DATE - 20, 'TL', '08:45:00', '1', 'Kasa açılış devri', 'Talvo', CURRENT_DATE - 20, '08:45:00',
         CAST((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS VARCHAR(30)), 0, k.usd, k.eur, k.gbp, 172800
  FROM (SELECT COALESCE(MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END), 42.9) AS usd, COALESCE(MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END), 50.1) AS eur, COALESCE(MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END), 57.3) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 20) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{2B7E4D91-6C3A-4F58-9E12-A4D0C7F3B861}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 1, '100.01.00001', '', 0, 0, 75000, 0, 'Merkez kasa açılış devri', '0', 'TL', '0');
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 1, '100.01.00001', 75000, 0, 'Merkez kasa açılış devri', 0, 0, 75000, 0, 75000 / k.usd, 0 / k.usd, 75000 / k.eur, 0 / k.eur, 75000 / k.gbp, 0 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT COALESCE(MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END), 42.9) AS usd, COALESCE(MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END), 50.1) AS eur, COALESCE(MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END), 57.3) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 20) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{2B7E4D91-6C3A-4F58-9E12-A4D0C7F3B861}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 2, '500.01.00001', '', 0, 0, 0, 75000, 'Merkez kasa açılış devri', '0', 'TL', '0');
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 2, '500.01.00001', 0, 75000, 'Merkez kasa açılış devri', 0, 0, 0, 75000, 0 / k.usd, 75000 / k.usd, 0 / k.eur, 75000 / k.eur, 0 / k.gbp, 75000 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT COALESCE(MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END), 42.9) AS usd, COALESCE(MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END), 50.1) AS eur, COALESCE(MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END), 57.3) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 20) k;
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'CariHareket';
