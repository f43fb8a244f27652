-- Demo closed sale: a TL despatch to Moda Butik saved with "Kapat", with its sales invoice,
-- the invoice's ledger row and voucher, and the closing cash receipt into the main cash desk
-- with its "TAHSIL" voucher and ledger credit. Numbers are drawn from the counters as the
-- save draws them, so the counters stay past every row written here.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE n INTEGER;
  DECLARE s INTEGER;
  DECLARE c1 INTEGER;
  DECLARE c2 INTEGER;
  DECLARE k INTEGER;
  DECLARE f1 INTEGER;
  DECLARE f2 INTEGER;
  DECLARE usd DOUBLE PRECISION;
  DECLARE eur DOUBLE PRECISION;
  DECLARE gbp DOUBLE PRECISION;
  DECLARE t DATE;
  DECLARE hesap VARCHAR(30);
BEGIN
  IF (EXISTS (SELECT 1 FROM sss_hr_bassevk WHERE id = '{3E8A1C55-0D7B-4C62-A1F9-5B2E7D40C348}')) THEN EXIT;
  t = CURRENT_DATE - 1;
  usd = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :t AND parabirimi = 'USD'), 42.9);
  eur = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :t AND parabirimi = 'EUR'), 50.1);
  gbp = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :t AND parabirimi = 'GBP'), 57.3);
  hesap = COALESCE((SELECT satishesapno FROM sss_kr_stokkart WHERE stokkod = 'KZK-2026-LAC-M'), '600.01.00001');
  IF (TRIM(COALESCE(hesap, '')) = '') THEN hesap = '600.01.00001';

  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('SevkHareketNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'SevkHareketNo'), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :n;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('FaturaSistemNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'FaturaSistemNo'), 0) + 2, '')
    MATCHING (tabloadi) RETURNING referans INTO :s;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('CariHareket', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'CariHareket'), 0) + 6, '')
    MATCHING (tabloadi) RETURNING referans INTO :c2;
  -- as the save numbers them: the invoice row two past the stored value, the receipt's row
  -- three past that, the counter one further
  c1 = c2 - 4;
  c2 = c2 - 1;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('OnMhsFis', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 0) + 2, '')
    MATCHING (tabloadi) RETURNING referans INTO :f2;
  f1 = f2 - 1;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('KasaIslemNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo'), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :k;
  UPDATE referanslar SET referans = MAXVALUE(COALESCE(referans, 0), :n) WHERE tabloadi = 'SatisFaturasi';

  -- the despatch: 2 pieces at 800 TL with 10 % VAT
  INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, musteritemsilci, aciklama, parabirimi, tarih,
      saat, irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, eklenecekkdv, eklenecekkdvhareket,
      indirileniskonto, indirileniskontohareket, kur1, kur2, kur3, iadehareketno, ulke, takim, durum, durumtarih,
      durumsaat, ilkmik, ilktut, odemedurum, sipvade, silindi, kayit_form)
    VALUES ('{3E8A1C55-0D7B-4C62-A1F9-5B2E7D40C348}', '001', :n, 'M0001', 'MERKEZ', '', 'Peşin satış', 'TL', :t,
      '15:10:00', :n, 'Talvo', :t, '15:12:00', :s, 0, 0, 0, 0, :usd, :eur, :gbp, 0, '', 0, 1, :t, '15:12:00', 2, 1760,
      0, 0, 0, 230100);
  INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, musteritemsilci, modelkod, barkodno, siparisno, stokkod,
      partino, miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar,
      toptutar, tl_listefiyat, tl_birimfiyat, tl_tutar, tl_kdvtutar, tl_toptutar, usd_tutar, eur_tutar, gbp_tutar,
      usd_toptutar, eur_toptutar, gbp_toptutar, tkm, tkmno, tkmkod, tkmad, tekhno, teksno, sipsno)
    VALUES ('{3E8A1C55-0D7B-4C62-A1F9-5B2E7D40C348}', :n, 1, 'MERKEZ', '', 'KZK-2026', '8690000100011', 0,
      'KZK-2026-LAC-M', '', 2, 800, 0, 0, 800, 0, 'TL', 1600, 10, 160, 1760, 800, 800, 1600, 160, 1760,
      ROUND(1600 / :usd, 2), ROUND(1600 / :eur, 2), ROUND(1600 / :gbp, 2), ROUND(1760 / :usd, 2),
      ROUND(1760 / :eur, 2), ROUND(1760 / :gbp, 2), 0, 0, 'KZK-2026', 'KZK-2026', 0, 0, 0);
  INSERT INTO whois (tur, hareketno, tarih, saat, kullanici, miktar, tutar)
    VALUES ('Ekle', :n, :t, '15:12:00', 'Talvo', 2, 1760);

  -- the invoice and its ledger row
  INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
      karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
      dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
      kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
    VALUES (:c1, 'M0001', :t, '15:10:00', '3', '1', :n || ' no"lu Sevk T1 Peşin satış 001', '', 0, 0, :t + 30, '0', 'TL',
      'TL', 1, 'Sevk', CAST(:s AS VARCHAR(20)), 1760, 0, 1760, 1760 / :usd, 1760 / :eur, 1760 / :gbp, 0, 0, 0, 0, :t,
      '15:12:00', 'Talvo', 0, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
    VALUES ('M0001', '0', 'TL', :c1, 0, 1760);
  INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, musteritemsilci, stokkod, hesapno, aciklama, miktar,
      birimfiyat, bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar, iskontohesapno)
    VALUES (:s, '{5C02B7E9-41AF-4D3B-8E60-9A1D2C3B4E59}', 1, '', 'KZK-2026-LAC-M', :hesap, '', 2, 800, 0, 1600, 0, 10,
      160, 1760, 'TL', 0, 0, '');
  INSERT INTO om_hr_basfatura (id, sistemno, faturano, tip, tarih, dtarih, dsaat, carino, aciklama, link_onmhsfisno,
      link_carihareketnolar, origintablo, originidler, systarih, syssaat, syskullanici, nakit_kasano, nakit_parabirimi,
      nakit_tutar, kk_islemno, kk_parabirimi, flgonmhsetkilemesin, nakit_tutar2, kur1, kur2, kur3, silindi, parabirimi,
      ihracat)
    VALUES ('{5C02B7E9-41AF-4D3B-8E60-9A1D2C3B4E59}', :s, CAST(:n AS VARCHAR(20)), 'SF', :t, :t, '15:10:00', 'M0001',
      'Peşin satış', CAST(:f1 AS VARCHAR(20)), :c1 || ',', 'SEVK', :n || ',', :t, '15:12:00', 'Talvo', '0', 'TL', 0,
      '0', 'TL', '0', 0, :usd, :eur, :gbp, 0, 'TL', 0);
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3)
    VALUES (:f1, :t, '15:12:00', '1', 'FATURA', 'FATURASF', CAST(:s AS VARCHAR(20)), 'MAHSUP',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = :t),
      :t, '15:12:00', 'Talvo', :usd, :eur, :gbp, :usd, :eur, :gbp);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f1, 1, '120.01.00001', 1760, 0, :n || ' no"lu SF Peşin satış', 0, 0, 1760, 0, 1760 / :usd, 0,
      1760 / :eur, 0, 1760 / :gbp, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f1, 2, :hesap, 0, 1600, :n || ' no"lu SF Peşin satış', 2, 800, 0, 1600, 0, 1600 / :usd, 0,
      1600 / :eur, 0, 1600 / :gbp, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f1, 3, COALESCE((SELECT veri FROM om_pr_kdvrooter WHERE nitelik = 'SF10'), '391.01.00010'), 0, 160,
      :n || ' no"lu SF Peşin satış', 0, 0, 0, 160, 0, 160 / :usd, 0, 160 / :eur, 0, 160 / :gbp, 'TL', 0, 'TL', 0);

  -- the closing cash receipt
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3)
    VALUES (:f2, :t, '15:12:00', '1', 'KASA', 'KASATAHSIL', CAST(:k AS VARCHAR(20)), 'TAHSIL',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = :t),
      :t, '15:12:00', 'Talvo', :usd, :eur, :gbp, :usd, :eur, :gbp);
  INSERT INTO om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno,
      cari_pb)
    VALUES ('{9D14F6A2-7C3E-4B85-B0D1-E2F3A4B5C660}', :k, 1, 'M0001', 1760, :k || ' no"lu Kasa Tahsil ', '0',
      CAST(:c2 AS VARCHAR(20)), 'TL');
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f2, 1, '100.01.00001', 1760, 0, 'MODA BUTİK LTD. ŞTİ. Peşin satış', 0, 0, 1760, 0, 1760 / :usd, 0,
      1760 / :eur, 0, 1760 / :gbp, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f2, 2, '120.01.00001', 0, 1760, 'MODA BUTİK LTD. ŞTİ. Peşin satış', 0, 0, 0, 1760, 0, 1760 / :usd, 0,
      1760 / :eur, 0, 1760 / :gbp, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, urun, birimfiyat, miktar, vade,
      karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur,
      dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, systarih, syssaat, syskullanici, flgkurfarki,
      kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, silindi)
    VALUES (:c2, 'M0001', :t, '15:12:00', '1', '1', :k || ' no"lu Kasa Tahsil ', '', 0, 0, :t, '0', 'TL', 'TL', 1,
      'KASATAHSIL', CAST(:k AS VARCHAR(20)), 0, 1760, 0, 0, 0, 0, 1760, 1760 / :usd, 1760 / :eur, 1760 / :gbp, :t,
      '15:12:00', 'Talvo', 0, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar)
    VALUES ('M0001', '0', 'TL', 0, :c2, 1760);
  INSERT INTO om_hr_baskasatahsil (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn,
      systarih, syssaat, syskullanici, ht, drm, kur1, kur2, kur3, silindi, kayit_form)
    VALUES ('{9D14F6A2-7C3E-4B85-B0D1-E2F3A4B5C660}', :k, '100.01.00001', :t, '15:10:00', 'TL',
      :k || ' no"lu Kasa Tahsil ', CAST(:f2 AS VARCHAR(20)), :n, :t, '15:12:00', 'Talvo', 1, '1', :usd, :eur, :gbp, 0,
      230100);
END^

SET TERM ; ^
