-- The general invoice: the header of the yarn purchase invoice whose lines and ledger row the
-- account statement's sample already holds (so "Serbest Fatura (Alış)" reads it back), and a
-- sales waybill of the wholesale customer, which posts nothing.
INSERT INTO om_hr_basfatura (sistemno, id, faturano, tip, origintablo, originidler, tarih, dtarih, dsaat,
    carino, aciklama, link_onmhsfisno, link_carihareketnolar, systarih, syssaat, syskullanici, nakit_kasano,
    nakit_parabirimi, nakit_tutar, nakit_tutar2, kk_islemno, kk_parabirimi, flgonmhsetkilemesin, kur1, kur2, kur3,
    kur4, kur5, kur6, kur7, kur8, kur9, parabirimi, silindi, ihracat, tevkifat, irskendiarac, internetsatis)
  SELECT 990120, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E5F120}', 'IP-120', 'AF', 'MALGIRIS', '', CURRENT_DATE - 5,
    CURRENT_DATE - 5, '09:30:00', 'S0001', 'İplik alış faturası', '0',
    COALESCE((SELECT LIST(c.hareketno, ',') FROM om_hr_carihareket c WHERE c.originid = '990120'), '') || ',',
    CURRENT_DATE - 5, '09:31:00', 'Talvo', '0', 'TL', 0, 0, '0', 'TL', '0', 42.9, 50.1, 57.3, 0, 0, 0, 0, 0, 0, 'TL',
    0, 0, 0, 0, 0
  FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_hr_basfatura f WHERE f.sistemno = 990120);
UPDATE om_hr_detfatura SET faturaid = '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E5F120}', kdvoran = 0, kdvtutar = 0,
    toptutar = tutar, birim = 'Adet'
  WHERE sistemno = 990120 AND faturaid IS NULL;

UPDATE OR INSERT INTO om_hr_basfatura (sistemno, id, faturano, tip, origintablo, originidler, tarih, dtarih, dsaat,
    carino, aciklama, link_onmhsfisno, link_carihareketnolar, systarih, syssaat, syskullanici, nakit_kasano,
    nakit_parabirimi, nakit_tutar, nakit_tutar2, kk_islemno, kk_parabirimi, flgonmhsetkilemesin, kur1, kur2, kur3,
    kur4, kur5, kur6, kur7, kur8, kur9, parabirimi, silindi, ihracat, tevkifat, irskendiarac, irstasiyiciplaka,
    internetsatis, fb_musteri)
  VALUES (990240, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E5F240}', 'IRS-240', 'IRS', 'IRSALIYE', '', CURRENT_DATE - 2,
    CURRENT_DATE - 2, '10:15:00', 'M0001', 'Numune sevki', '0', '', CURRENT_DATE - 2, '10:16:00', 'Talvo', '0', 'TL',
    0, 0, '0', 'TL', '0', 42.9, 50.1, 57.3, 0, 0, 0, 0, 0, 0, 'TL', 0, 0, 0, 1, '34 TLV 240', 0, '')
  MATCHING (sistemno);
UPDATE OR INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, stokkod, hesapno, aciklama, miktar, birimfiyat,
    bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, birim)
  VALUES (990240, '{7C2E1A40-5B6D-4F70-9A81-B2C3D4E5F240}', 1, 'KZK-2026-LAC-M', '600.01.00001', 'Numune', 2, 0, 0, 0,
    0, 0, 0, 0, 'TL', 0, 0, 'Adet')
  MATCHING (sistemno, sirano);
