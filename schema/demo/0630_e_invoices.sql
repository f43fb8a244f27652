-- E-documents of the general invoice: a sales invoice the integrator issued as an e-invoice
-- (number of the series, profile, ETTN) whose link went to the customer, and one whose draft
-- was previewed and waits to be sent.
UPDATE OR INSERT INTO om_hr_basfatura (sistemno, id, faturano, tip, origintablo, originidler, tarih, dtarih, dsaat,
    carino, aciklama, link_onmhsfisno, link_carihareketnolar, systarih, syssaat, syskullanici, nakit_kasano,
    nakit_parabirimi, nakit_tutar, nakit_tutar2, kk_islemno, kk_parabirimi, flgonmhsetkilemesin, kur1, kur2, kur3,
    kur4, kur5, kur6, kur7, kur8, kur9, parabirimi, silindi, ihracat, tevkifat, irskendiarac, internetsatis,
    senaryo, ettn, fttaslak, sendlink, ftgonderim)
  VALUES (990630, '{3B8F2C10-6A4E-4D21-9F03-7E5A1C2B0630}', 'TLV2026000000012', 'SF', '', '', CURRENT_DATE - 3,
    CURRENT_DATE - 3, '11:20:00', 'M0001', 'Sezon sevkiyatı', '0', '', CURRENT_DATE - 3, '11:21:00', 'Talvo', '0',
    'TL', 0, 0, '0', 'TL', '0', 42.9, 50.1, 57.3, 0, 0, 0, 0, 0, 0, 'TL', 0, 0, 0, 0, 0,
    'TICARIFATURA', '3B8F2C10-6A4E-4D21-9F03-7E5A1C2B0630', 0,
    'https://www.talvo-demo.com.tr/efatura/25JqJx0u7b2nV8kTzR1yA5sBG00000000000000000001', 0)
  MATCHING (sistemno);
UPDATE OR INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, hesapno, aciklama, miktar, listefiyat,
    birimfiyat, bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, birim)
  VALUES (990630, '{3B8F2C10-6A4E-4D21-9F03-7E5A1C2B0630}', 1, '600.01.00001', 'Kadın gömlek', 40, 0, 350, 0,
    14000, 0, 10, 1400, 15400, 'TL', 0, 0, 'Adet')
  MATCHING (sistemno, sirano);
UPDATE OR INSERT INTO efaturalink (token, orjlink, sayi)
  VALUES ('1', 'https://portal.entegrator.example/SmsFile.aspx?Key=U2VuZGVySWRlbnRpZmllcj0=', 'qJx0u7b2nV8kTzR1yA5s')
  MATCHING (token);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('EFaturaToken', 1, '') MATCHING (tabloadi);

UPDATE OR INSERT INTO om_hr_basfatura (sistemno, id, faturano, tip, origintablo, originidler, tarih, dtarih, dsaat,
    carino, aciklama, link_onmhsfisno, link_carihareketnolar, systarih, syssaat, syskullanici, nakit_kasano,
    nakit_parabirimi, nakit_tutar, nakit_tutar2, kk_islemno, kk_parabirimi, flgonmhsetkilemesin, kur1, kur2, kur3,
    kur4, kur5, kur6, kur7, kur8, kur9, parabirimi, silindi, ihracat, tevkifat, irskendiarac, internetsatis,
    senaryo, ettn, fttaslak, ftgonderim)
  VALUES (990631, '{3B8F2C10-6A4E-4D21-9F03-7E5A1C2B0631}', 'SF-631', 'SF', '', '', CURRENT_DATE - 1,
    CURRENT_DATE - 1, '15:05:00', 'M0001', 'Numune satışı', '0', '', CURRENT_DATE - 1, '15:06:00', 'Talvo', '0',
    'TL', 0, 0, '0', 'TL', '0', 42.9, 50.1, 57.3, 0, 0, 0, 0, 0, 0, 'TL', 0, 0, 0, 0, 0,
    'EARSIVFATURA', '3B8F2C10-6A4E-4D21-9F03-7E5A1C2B0631', 1, 0)
  MATCHING (sistemno);
UPDATE OR INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, hesapno, aciklama, miktar, listefiyat,
    birimfiyat, bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, birim)
  VALUES (990631, '{3B8F2C10-6A4E-4D21-9F03-7E5A1C2B0631}', 1, '600.01.00001', 'Numune pantolon', 3, 500, 450, 0,
    1350, 0, 20, 270, 1620, 'TL', 10, 150, 'Adet')
  MATCHING (sistemno, sirano);

-- the counters stay above what the sample holds
UPDATE referanslar SET referans = (SELECT MAX(sistemno) FROM om_hr_basfatura)
  WHERE tabloadi = 'FaturaSistemNo' AND referans < (SELECT COALESCE(MAX(sistemno), 0) FROM om_hr_basfatura);
UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('EBelgeSeri_TLV2026', 12, '')
  MATCHING (tabloadi);
