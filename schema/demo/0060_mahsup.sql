-- Demo journal vouchers, written as the save writes them: the voucher, its pre-accounting
-- voucher and, for a card line, the ledger row with its matching row. Numbers come from the
-- counters as they stand (other demo documents may have drawn some), and the counters move
-- as a save moves them: voucher +1, pre-accounting voucher +1, ledger rows k + 1.

-- The pre-accounting accounts of the demo customer and supplier, and the difference account.
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('120.01.00001', 'MODA BUTİK LTD. ŞTİ.', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('320.01.00001', 'EGE ÖRME TEKSTİL A.Ş.', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('194', 'DİĞER DÖNEN VARLIKLAR', 1, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici) VALUES ('194.01.00001', 'KUR FARKI VE YUVARLAMA', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE om_kr_mskart SET onmhshesapno = '120.01.00001' WHERE kebir = '120' AND kartno = '0001' AND COALESCE(onmhshesapno, '') = '';
UPDATE om_kr_mskart SET onmhshesapno = '320.01.00001' WHERE kebir = '320' AND kartno = '0001' AND COALESCE(onmhshesapno, '') = '';

-- Office rent paid from the main cash desk: no card line.
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT (SELECT referans + 1 FROM referanslar WHERE tabloadi = 'OnMhsFis'), CURRENT_DATE - 5, '09:30:00', '1', 'SERBEST', 'SERBEST', CAST((SELECT referans + 1 FROM referanslar WHERE tabloadi = 'BasMahsup') AS VARCHAR(38)), 'MAHSUP',
         (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = CURRENT_DATE - 5), CURRENT_DATE - 5, '09:30:00', 'Talvo',
         k.usd, k.eur, k.gbp, k.usd, k.eur, k.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'BasMahsup';
INSERT INTO om_hr_basmahsup (id, hareketno, tarih, parabirimi, saat, drm, aciklama, syskullanici, systarih, syssaat, link_onmhsfisno, silindi, kur1, kur2, kur3, kayit_form)
  SELECT '{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A460}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), CURRENT_DATE - 5, 'TL', '09:30:00', '1', 'Aralık kirası', 'Talvo', CURRENT_DATE - 5, '09:30:00',
         CAST((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS VARCHAR(30)), 0, k.usd, k.eur, k.gbp, 172800
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A460}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 1, '770.01.00001', '', 0, 0, 25000, 0, 'Aralık ayı ofis kirası', '0', 'TL', '0');
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 1, '770.01.00001', 25000, 0, 'Aralık ayı ofis kirası', 0, 0, 25000, 0, 25000 / k.usd, 0 / k.usd, 25000 / k.eur, 0 / k.eur, 25000 / k.gbp, 0 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A460}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 2, '100.01.00001', '', 0, 0, 0, 25000, 'Aralık ayı ofis kirası', '0', 'TL', '0');
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 2, '100.01.00001', 0, 25000, 'Aralık ayı ofis kirası', 0, 0, 0, 25000, 0 / k.usd, 25000 / k.usd, 0 / k.eur, 25000 / k.eur, 0 / k.gbp, 25000 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'CariHareket';

-- Opening balance of the customer against sales: one card line.
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT (SELECT referans + 1 FROM referanslar WHERE tabloadi = 'OnMhsFis'), CURRENT_DATE - 5, '11:00:00', '1', 'SERBEST', 'SERBEST', CAST((SELECT referans + 1 FROM referanslar WHERE tabloadi = 'BasMahsup') AS VARCHAR(38)), 'MAHSUP',
         (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = CURRENT_DATE - 5), CURRENT_DATE - 5, '11:00:00', 'Talvo',
         k.usd, k.eur, k.gbp, k.usd, k.eur, k.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'BasMahsup';
INSERT INTO om_hr_basmahsup (id, hareketno, tarih, parabirimi, saat, drm, aciklama, syskullanici, systarih, syssaat, link_onmhsfisno, silindi, kur1, kur2, kur3, kayit_form)
  SELECT '{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A461}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), CURRENT_DATE - 5, 'TL', '11:00:00', '1', 'Moda Butik devir', 'Talvo', CURRENT_DATE - 5, '11:00:00',
         CAST((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS VARCHAR(30)), 0, k.usd, k.eur, k.gbp, 172800
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A461}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 1, 'M0001', '', 0, 0, 12500, 0, 'Devir bakiyesi', '0', 'TL', CAST((SELECT referans + 2 FROM referanslar WHERE tabloadi = 'CariHareket') AS VARCHAR(50)));
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 1, '120.01.00001', 12500, 0, 'Devir bakiyesi', 0, 0, 12500, 0, 12500 / k.usd, 0 / k.usd, 12500 / k.eur, 0 / k.eur, 12500 / k.gbp, 0 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A461}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 2, '600.01.00001', '', 0, 0, 0, 12500, 'Devir bakiyesi', '0', 'TL', '0');
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 2, '600.01.00001', 0, 12500, 'Devir bakiyesi', 0, 0, 0, 12500, 0 / k.usd, 12500 / k.usd, 0 / k.eur, 12500 / k.eur, 0 / k.gbp, 12500 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade, karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
  SELECT (SELECT referans + 2 FROM referanslar WHERE tabloadi = 'CariHareket'), 'M0001', CURRENT_DATE - 5, '11:00:00', '1', '1', 'Devir bakiyesi', '', 0, 0, CURRENT_DATE - 5, '0', 'TL', 'TL', 1, 'SERBEST', CAST((SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup') AS VARCHAR(38)), 12500, 0,
         12500, CAST(12500 / k.usd AS NUMERIC(18, 2)), CAST(12500 / k.eur AS NUMERIC(18, 2)), CAST(12500 / k.gbp AS NUMERIC(18, 2)), 0, CAST(0 / k.usd AS NUMERIC(18, 2)), CAST(0 / k.eur AS NUMERIC(18, 2)), CAST(0 / k.gbp AS NUMERIC(18, 2)), CURRENT_DATE - 5, '11:00:00', 'Talvo', 0, k.usd, k.eur, k.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  VALUES ('M0001', '0', 'TL', (SELECT referans + 2 FROM referanslar WHERE tabloadi = 'CariHareket'), 0, 12500);
UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'CariHareket';

-- Carriage charged by the supplier, with quantity and model: one card line.
INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih, syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
  SELECT (SELECT referans + 1 FROM referanslar WHERE tabloadi = 'OnMhsFis'), CURRENT_DATE - 5, '15:45:00', '1', 'SERBESTM', 'SERBESTM', CAST((SELECT referans + 1 FROM referanslar WHERE tabloadi = 'BasMahsup') AS VARCHAR(38)), 'MAHSUP',
         (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = CURRENT_DATE - 5), CURRENT_DATE - 5, '15:45:00', 'Talvo',
         k.usd, k.eur, k.gbp, k.usd, k.eur, k.gbp, 0, 0, 0, 0, 0, 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'OnMhsFis';
UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'BasMahsup';
INSERT INTO om_hr_basmahsup (id, hareketno, tarih, parabirimi, saat, drm, aciklama, syskullanici, systarih, syssaat, link_onmhsfisno, silindi, kur1, kur2, kur3, kayit_form)
  SELECT '{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A462}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), CURRENT_DATE - 5, 'TL', '15:45:00', '1', 'Nakliye faturası', 'Talvo', CURRENT_DATE - 5, '15:45:00',
         CAST((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis') AS VARCHAR(30)), 0, k.usd, k.eur, k.gbp, 172802
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A462}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 1, '760.01.00001', 'KZK-2026', 3, 450, 1350, 0, 'Nakliye', '0', 'TL', '0');
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 1, '760.01.00001', 1350, 0, 'Nakliye', 0, 0, 1350, 0, 1350 / k.usd, 0 / k.usd, 1350 / k.eur, 0 / k.eur, 1350 / k.gbp, 0 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, link_carihareketno)
  VALUES ('{6A1F0C2E-3B4D-4E5F-8A9B-C0D1E2F3A462}', (SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 2, 'S0001', 'KZK-2026', 3, 450, 0, 1350, 'Nakliye', '0', 'TL', CAST((SELECT referans + 2 FROM referanslar WHERE tabloadi = 'CariHareket') AS VARCHAR(50)));
INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat, borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  SELECT (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 2, '320.01.00001', 0, 1350, 'Nakliye', 0, 0, 0, 1350, 0 / k.usd, 1350 / k.usd, 0 / k.eur, 1350 / k.eur, 0 / k.gbp, 1350 / k.gbp, 'TL', 0, 'TL', 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade, karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
  SELECT (SELECT referans + 2 FROM referanslar WHERE tabloadi = 'CariHareket'), 'S0001', CURRENT_DATE - 5, '15:45:00', '1', '1', 'Nakliye (Ad. 3 - Fyt. 450 ) ', '', 0, 0, CURRENT_DATE - 5, '0', 'TL', 'TL', 1, 'SERBESTM', CAST((SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup') AS VARCHAR(38)), 0, 1350,
         0, CAST(0 / k.usd AS NUMERIC(18, 2)), CAST(0 / k.eur AS NUMERIC(18, 2)), CAST(0 / k.gbp AS NUMERIC(18, 2)), 1350, CAST(1350 / k.usd AS NUMERIC(18, 2)), CAST(1350 / k.eur AS NUMERIC(18, 2)), CAST(1350 / k.gbp AS NUMERIC(18, 2)), CURRENT_DATE - 5, '15:45:00', 'Talvo', 0, k.usd, k.eur, k.gbp, 0, 0, 0, 0, 0, 0, 0
  FROM (SELECT MAX(CASE WHEN parabirimi = 'USD' THEN satiskur END) AS usd, MAX(CASE WHEN parabirimi = 'EUR' THEN satiskur END) AS eur, MAX(CASE WHEN parabirimi = 'GBP' THEN satiskur END) AS gbp FROM kurlar WHERE tarih = CURRENT_DATE - 5) k;
INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
  VALUES ('S0001', '0', 'TL', 0, (SELECT referans + 2 FROM referanslar WHERE tabloadi = 'CariHareket'), 1350);
UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'CariHareket';
