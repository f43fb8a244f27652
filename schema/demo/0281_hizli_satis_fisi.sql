-- One store sale of MAGAZA1 to Zeynep Kaya, paid by card on the Garanti terminal in one
-- instalment, with its two vouchers, numbered from the counters like a till save.
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, syskullanici)
  VALUES ('125.01.00001', 'Zeynep Kaya', 3, 1, 1, 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, syskullanici)
  VALUES ('125.01.00002', 'Murat Şahin', 3, 1, 1, 'Talvo') MATCHING (hesapno);

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE satis BIGINT;
  DECLARE fis1 BIGINT;
  DECLARE fis2 BIGINT;
  DECLARE kart BIGINT;
  DECLARE usd DOUBLE PRECISION;
  DECLARE eur DOUBLE PRECISION;
  DECLARE gbp DOUBLE PRECISION;
  DECLARE hesap VARCHAR(30);
  DECLARE tarih DATE;
BEGIN
  IF (EXISTS (SELECT 1 FROM sss_hr_basperakende WHERE id = '{7E1D0A52-3C4B-4F7A-9D2E-5A1B2C3D4E01}')) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-M')) THEN EXIT;
  tarih = CURRENT_DATE - 1;
  usd = COALESCE((SELECT FIRST 1 satiskur FROM kurlar WHERE parabirimi = 'USD' AND satiskur > 0 ORDER BY tarih DESC), 32.5);
  eur = COALESCE((SELECT FIRST 1 satiskur FROM kurlar WHERE parabirimi = 'EUR' AND satiskur > 0 ORDER BY tarih DESC), 35.2);
  gbp = COALESCE((SELECT FIRST 1 satiskur FROM kurlar WHERE parabirimi = 'GBP' AND satiskur > 0 ORDER BY tarih DESC), 41.1);
  hesap = COALESCE(NULLIF((SELECT satishesapno FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-M'), ''), '600.02.00001');
  UPDATE referanslar SET referans = COALESCE(referans, 0) + 1 WHERE tabloadi = 'PerakendeHareketNo' RETURNING referans INTO satis;
  UPDATE referanslar SET referans = COALESCE(referans, 0) + 2 WHERE tabloadi = 'OnMhsFis' RETURNING referans INTO fis2;
  fis1 = fis2 - 1;
  UPDATE referanslar SET referans = COALESCE(referans, 0) + 1 WHERE tabloadi = 'PerakendeKKIslemNo' RETURNING referans INTO kart;

  INSERT INTO sss_hr_detperakende (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat, iskonto,
    iskontotutar, bcode, parabirimi, tutar, toptutar, bcode2, tutar2, tl_listefiyat, usd_listefiyat, eur_listefiyat,
    gbp_listefiyat, tl_birimfiyat, usd_birimfiyat, eur_birimfiyat, gbp_birimfiyat, tl_tutar, usd_tutar, eur_tutar,
    gbp_tutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar)
  VALUES ('{7E1D0A52-3C4B-4F7A-9D2E-5A1B2C3D4E01}', :satis, 1, 'GM001', '8690000100125', 'GM001-BEYAZ-M', 2, 349.90,
    0, 0, 349.90, 'TL', 699.80, 699.80, 389.90, 779.80, 349.90, 349.90 / :usd, 349.90 / :eur, 349.90 / :gbp, 349.90,
    349.90 / :usd, 349.90 / :eur, 349.90 / :gbp, 699.80, 699.80 / :usd, 699.80 / :eur, 699.80 / :gbp, 699.80,
    699.80 / :usd, 699.80 / :eur, 699.80 / :gbp);

  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
    syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3)
  VALUES (:fis1, :tarih, TIME '14:20:00', '2', 'PERAKENDE', 'PERAKENDESATIS', :satis, 'MAHSUP', 0, :tarih,
    TIME '14:20:00', 'ayse', :usd, :eur, :gbp, :usd, :eur, :gbp);
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
    syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3)
  VALUES (:fis2, :tarih, TIME '14:20:00', '2', 'PERAKENDE', 'PERAKENDESATIS', :satis, 'MAHSUP', 0, :tarih,
    TIME '14:20:00', 'ayse', :usd, :eur, :gbp, :usd, :eur, :gbp);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis1, 1, :hesap, 0, 699.80, '', 0, 0, 0, 699.80, 0, 699.80 / :usd, 0, 699.80 / :eur, 0, 699.80 / :gbp,
    'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis1, 2, '125.01.00001', 699.80, 0, 'Zeynep Kaya', 0, 0, 699.80, 0, 699.80 / :usd, 0, 699.80 / :eur, 0,
    699.80 / :gbp, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis2, 1, '108.01.00001', 699.80, 0, COALESCE((SELECT unvan FROM om_kr_hesapplani WHERE hesapno = '108.01.00001'), ''), 0, 0, 699.80, 0, 699.80 / :usd, 0,
    699.80 / :eur, 0, 699.80 / :gbp, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis2, 2, '125.01.00001', 0, 699.80, 'Zeynep Kaya', 0, 0, 0, 699.80, 0, 699.80 / :usd, 0, 699.80 / :eur, 0,
    699.80 / :gbp, 'TL', 0, 'TL', 0);

  INSERT INTO om_hr_detkkodemeperakende (islemno, taksitno, vade, tutar, link_onmhsfisno)
  VALUES (:kart, 1, :tarih, 699.80, '');

  INSERT INTO sss_hr_basperakende (id, hareketno, depokod, tarih, saat, aciklama, parabirimi, nakit_kasano,
    nakit_parabirimi, nakit_tutar, kk_islemno, kk_portfoyno, kk_tahsilhesapno, kk_parabirimi, pos_no, kktutar,
    syskullanici, systarih, syssaat, carino, fb_musterikartno, fb_musteri, fb_adres, fb_semt, fb_il, fb_ulke,
    link_faturasistemno, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9, onmhshesapno, onmhsfisno,
    onmhskasano, plasiyerid, kasiyerid, odemeturu, silindi, kayit_form, degisimhareketno)
  VALUES ('{7E1D0A52-3C4B-4F7A-9D2E-5A1B2C3D4E01}', :satis, 'MAGAZA1', :tarih, TIME '14:20:00', '', 'TL',
    '100.01.00002', 'TL', 0, :kart, '108.01.00001', '102.01.00001', 'TL', '001', 699.80, 'ayse', :tarih, TIME '14:20:00', 'Zeynep Kaya', 'P000001',
    'Zeynep Kaya', 'Bağdat Cad. No: 112', 'Kadıköy', 'İSTANBUL', 'TÜRKİYE', 0, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0,
    '125.01.00001', :fis1 || ',' || :fis2, '', '', '', 0, 0, 261000, 0);
END^

SET TERM ; ^
