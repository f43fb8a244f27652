-- A Trendyol order of yesterday as "FATURA KAYDET" of the marketplace import writes it: the
-- sales invoice on the marketplace customer with the buyer on its e-document columns, its
-- ledger row "PazarYeriCikis" with the matching row, and its voucher (goods and VAT credited,
-- the customer debited). Numbers are drawn from the counters as the import draws them:
-- invoice two past the stored value, ledger row three past, voucher one past.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE s INTEGER;
  DECLARE c INTEGER;
  DECLARE f INTEGER;
  DECLARE usd DOUBLE PRECISION;
  DECLARE eur DOUBLE PRECISION;
  DECLARE t DATE;
  DECLARE hm VARCHAR(30);
  DECLARE hl VARCHAR(30);
  DECLARE kdv VARCHAR(30);
  DECLARE a VARCHAR(100) = '10431552 no"lu SF10431552 Trendyol';
  DECLARE g VARCHAR(38) = '{7C3E5A92-4D6F-4A82-8B3F-B5C7D9E1F720}';
BEGIN
  IF (EXISTS (SELECT 1 FROM om_hr_basfatura WHERE id = :g)) THEN EXIT;
  t = CURRENT_DATE - 1;
  usd = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :t AND parabirimi = 'USD'), 42.9);
  eur = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :t AND parabirimi = 'EUR'), 50.1);
  hm = COALESCE(NULLIF(TRIM((SELECT satishesapno FROM sss_kr_stokkart WHERE stokkod = 'KZK-2026-LAC-M')), ''),
                '600.01.00001');
  hl = COALESCE(NULLIF(TRIM((SELECT satishesapno FROM sss_kr_stokkart WHERE stokkod = 'KZK-2026-LAC-L')), ''),
                '600.01.00001');
  kdv = COALESCE((SELECT veri FROM om_pr_kdvrooter WHERE nitelik = 'SF20'), '391.01.00020');

  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('FaturaSistemNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'FaturaSistemNo'), 0) + 2, '')
    MATCHING (tabloadi) RETURNING referans INTO :s;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('CariHareket', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket'), 0) + 3, '')
    MATCHING (tabloadi) RETURNING referans INTO :c;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('OnMhsFis', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :f;

  -- 1 x M at 1000 and 2 x L at 950, 20 % VAT: 2900 + 580 = 3480 TL
  INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
      karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
      dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
      kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
    VALUES (:c, 'M0001', :t, '10:20:00', '3', '1', '10431552 no"lu PazarYeri T1', '', 0, 0, :t + 30, '0', 'TL', 'TL', 1,
      'PazarYeriCikis', CAST(:s AS VARCHAR(20)), 3480, 0, 3480, 3480 / :usd, 3480 / :eur, 0, 0, 0, 0, 0, :t,
      '10:20:00', 'Talvo', 0, :usd, :eur, 0, 0, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
    VALUES ('M0001', '0', 'TL', :c, 0, 3480);

  INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, musteritemsilci, modelkod, stokkod, hesapno, aciklama,
      miktar, listefiyat, birimfiyat, bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran,
      iskontotutar, iskontohesapno, birim)
    VALUES (:s, :g, 1, 'Trendyol', '', 'KZK-2026-LAC-M', :hm, 'Balıkçı Yaka Kazak Lacivert M', 1, 0, 1000, 0, 1000,
      0, 20, 200, 1200, 'TL', 0, 0, '', 'Adet');
  INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, musteritemsilci, modelkod, stokkod, hesapno, aciklama,
      miktar, listefiyat, birimfiyat, bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran,
      iskontotutar, iskontohesapno, birim)
    VALUES (:s, :g, 2, 'Trendyol', '', 'KZK-2026-LAC-L', :hl, 'Balıkçı Yaka Kazak Lacivert L', 2, 0, 950, 0, 1900,
      0, 20, 380, 2280, 'TL', 0, 0, '', 'Adet');
  INSERT INTO om_hr_basfatura (id, sistemno, faturano, tip, tarih, dtarih, dsaat, carino, aciklama, link_onmhsfisno,
      link_carihareketnolar, origintablo, originidler, systarih, syssaat, syskullanici, nakit_kasano, nakit_parabirimi,
      nakit_tutar, kk_islemno, kk_parabirimi, flgonmhsetkilemesin, nakit_tutar2, kur1, kur2, kur3, silindi, parabirimi,
      ihracat, internetsatis, fb_musteri, fb_yetkili, fb_email, fb_adres, fb_vergino, fb_vergidairesi, irstasiyiciad,
      irstasiyicivkn, trendyolentegresiparisno)
    VALUES (:g, :s, '10431552', 'SF', :t, :t, '10:20:00', 'M0001', '10431552 Trendyol', CAST(:f AS VARCHAR(20)),
      :c || ',', 'SEVK', '', :t, '10:20:00', 'Talvo', '0', 'TL', 0, '0', 'TL', '0', 0, :usd, :eur, 0, 0, 'TL', 0, 1,
      'ZEYNEP ÇELİK', 'ZEYNEP ÇELİK', 'zeynep.celik@example.com', 'Bağdat Cd. 210/4 Kadıköy İstanbul',
      '11111111111', 'NİHAİ TÜKETİCİ', 'Trendyol Express', '8590921777', '10431552');

  -- the voucher: each goods line, the VAT of the rate, the customer closing it in every currency
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3)
    VALUES (:f, :t, '10:20:00', '1', 'FATURA', 'FATURASF', CAST(:s AS VARCHAR(20)), 'MAHSUP',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = :t),
      :t, '10:20:00', 'Talvo', :usd, :eur, NULL, :usd, :eur, NULL);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, parabirimi, flgkurfarki,
      dparabirimi, masraf)
    VALUES (:f, 1, :hm, 0, 1000, :a, 1, 1000, 0, 1000, 0, ROUND(1000 / :usd, 2), 0, ROUND(1000 / :eur, 2), 'TL', 0,
      'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, parabirimi, flgkurfarki,
      dparabirimi, masraf)
    VALUES (:f, 2, :hl, 0, 1900, :a, 2, 950, 0, 1900, 0, ROUND(1900 / :usd, 2), 0, ROUND(1900 / :eur, 2), 'TL', 0,
      'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, parabirimi, flgkurfarki,
      dparabirimi, masraf)
    VALUES (:f, 3, :kdv, 0, 580, '10431552 no"lu SF 10431552 Trendyol', 3, 580.0 / 3, 0, 580, 0,
      ROUND(580 / :usd, 2), 0, ROUND(580 / :eur, 2), 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, parabirimi, flgkurfarki,
      dparabirimi, masraf)
    VALUES (:f, 4, '120.01.00001', 3480, 0, :a, 3, 1160, 3480, 0,
      ROUND(1000 / :usd, 2) + ROUND(1900 / :usd, 2) + ROUND(580 / :usd, 2), 0,
      ROUND(1000 / :eur, 2) + ROUND(1900 / :eur, 2) + ROUND(580 / :eur, 2), 0, 'TL', 0, 'TL', 0);
END^

SET TERM ; ^
