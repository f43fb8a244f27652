-- Demo rows for the detailed account statement: a cheque receipt of the first demo
-- customer with its two cheques under the ledger row, and a goods-receipt invoice of the
-- demo supplier with its lines. Ledger numbers continue the ledger counter.

UPDATE OR INSERT INTO om_hr_bascek (bordrono, tarih, cektip, geldigikartno, parabirimi, silindi)
  VALUES (90001, CURRENT_DATE - 8, 0, 'M0001', 'TL', 0) MATCHING (bordrono);

INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, drm, aciklama, vade, karsiliksiz, parabirimi,
    dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur,
    dalacak_eur, dborc_gbp, dalacak_gbp, flgkurfarki, silindi)
  SELECT r.referans + 1, 'M0001', CURRENT_DATE - 8, '14:00:00', '1', 'Çek tahsilatı', CURRENT_DATE - 8, '0', 'TL',
    'TL', 1, 'CEKALIM', '90001', 0, 15000, 0, 15000, 0, 15000 / 42.9, 0, 15000 / 50.1, 0, 15000 / 57.3, 0, 0
  FROM referanslar r WHERE r.tabloadi = 'CariHareket';

INSERT INTO om_hr_detcekgiris (bordrono, sirano, belgeno, cekno, vade, tutar, kesideci, link_carihareketno)
  SELECT 90001, 1, 'A-2041', '1120331', CURRENT_DATE + 40, 9000, 'Örnek Giyim Ltd.', r.referans + 1
  FROM referanslar r WHERE r.tabloadi = 'CariHareket'
    AND NOT EXISTS (SELECT 1 FROM om_hr_detcekgiris d WHERE d.bordrono = 90001 AND d.sirano = 1);
INSERT INTO om_hr_detcekgiris (bordrono, sirano, belgeno, cekno, vade, tutar, kesideci, link_carihareketno)
  SELECT 90001, 2, 'A-2042', '1120332', CURRENT_DATE + 70, 6000, 'Örnek Giyim Ltd.', r.referans + 1
  FROM referanslar r WHERE r.tabloadi = 'CariHareket'
    AND NOT EXISTS (SELECT 1 FROM om_hr_detcekgiris d WHERE d.bordrono = 90001 AND d.sirano = 2);

INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, drm, aciklama, vade, karsiliksiz, parabirimi,
    dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur,
    dalacak_eur, dborc_gbp, dalacak_gbp, flgkurfarki, silindi)
  SELECT r.referans + 2, 'S0001', CURRENT_DATE - 5, '09:30:00', '1', 'İplik alış faturası', CURRENT_DATE + 55, '0',
    'TL', 'TL', 1, 'MalGiris', '990120', 0, 7450, 0, 7450, 0, 7450 / 42.9, 0, 7450 / 50.1, 0, 7450 / 57.3, 0, 0
  FROM referanslar r WHERE r.tabloadi = 'CariHareket';

INSERT INTO om_hr_detfatura (sistemno, hesapno, parabirimi, birimfiyat, miktar, tutar, stokkod)
  VALUES (990120, '153', 'TL', 145, 30, 4350, 'IPLIK-30/1-BEYAZ');
INSERT INTO om_hr_detfatura (sistemno, hesapno, parabirimi, birimfiyat, miktar, tutar, stokkod)
  VALUES (990120, '153', 'TL', 155, 20, 3100, 'IPLIK-30/1-SIYAH');

UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'CariHareket';
