-- One store exchange of MAGAZA1: Zeynep Kaya brings back the white shirt in M and takes it in
-- L at the same price, so nothing is paid; its goods voucher and its return under the same
-- number, numbered from the counters like a save.
SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE hno BIGINT;
  DECLARE fis BIGINT;
  DECLARE usd DOUBLE PRECISION;
  DECLARE eur DOUBLE PRECISION;
  DECLARE gbp DOUBLE PRECISION;
  DECLARE hesapL VARCHAR(30);
  DECLARE hesapM VARCHAR(30);
  DECLARE tarih DATE;
  DECLARE gid VARCHAR(38) = '{5B0C7E21-9A3D-4C1E-8F20-6D4A2B1C0E61}';
BEGIN
  IF (EXISTS (SELECT 1 FROM sss_hr_basperakendedegisim WHERE id = :gid)) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-L')) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-M')) THEN EXIT;
  tarih = CURRENT_DATE;
  usd = COALESCE((SELECT FIRST 1 satiskur FROM kurlar WHERE parabirimi = 'USD' AND satiskur > 0 ORDER BY tarih DESC), 32.5);
  eur = COALESCE((SELECT FIRST 1 satiskur FROM kurlar WHERE parabirimi = 'EUR' AND satiskur > 0 ORDER BY tarih DESC), 35.2);
  gbp = COALESCE((SELECT FIRST 1 satiskur FROM kurlar WHERE parabirimi = 'GBP' AND satiskur > 0 ORDER BY tarih DESC), 41.1);
  hesapL = COALESCE(NULLIF((SELECT satishesapno FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-L'), ''), '600.02.00001');
  hesapM = COALESCE(NULLIF((SELECT satishesapno FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-M'), ''), '600.02.00001');
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('PerakendeHareketNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'PerakendeHareketNo'), 0) + 1, '')
    MATCHING (tabloadi);
  hno = (SELECT referans FROM referanslar WHERE tabloadi = 'PerakendeHareketNo');
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('OnMhsFis', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 0) + 1, '')
    MATCHING (tabloadi);
  fis = (SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis');

  INSERT INTO sss_hr_detperakendedegisim (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat,
    iskonto, iskontotutar, bcode, bcode2, parabirimi, tutar, tutar2, toptutar, tl_listefiyat, usd_listefiyat,
    eur_listefiyat, gbp_listefiyat, tl_birimfiyat, usd_birimfiyat, eur_birimfiyat, gbp_birimfiyat, tl_tutar, usd_tutar,
    eur_tutar, gbp_tutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar)
  VALUES (:gid, :hno, 1, 'GM001', '8690000100132', 'GM001-BEYAZ-L', 1, 349.90, 0, 0, 349.90, 389.90, 'TL', 349.90,
    389.90, 349.90, 349.90, 349.90 / :usd, 349.90 / :eur, 349.90 / :gbp, 349.90, 349.90 / :usd, 349.90 / :eur,
    349.90 / :gbp, 349.90, 349.90 / :usd, 349.90 / :eur, 349.90 / :gbp, 349.90, 349.90 / :usd, 349.90 / :eur,
    349.90 / :gbp);
  INSERT INTO sss_hr_detperakendeiade (id, hareketno, sirano, modelkod, barkodno, stokkod, miktar, listefiyat,
    iskonto, iskontotutar, bcode, bcode2, parabirimi, tutar, tutar2, toptutar)
  VALUES (:gid, :hno, 21, 'GM001', '8690000100125', 'GM001-BEYAZ-M', 1, 349.90, 0, 0, 349.90, 389.90, 'TL', 349.90,
    389.90, 349.90);

  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
    syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3)
  VALUES (:fis, :tarih, TIME '11:05:00', '2', 'PERAKENDE', 'PERAKENDEDEGISIM', :hno, 'MAHSUP', 0, :tarih,
    TIME '11:05:00', 'ayse', :usd, :eur, :gbp, :usd, :eur, :gbp);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis, 1, :hesapL, 0, 349.90, 'GM001-BEYAZ-L', 0, 0, 0, 349.90, 0, 349.90 / :usd, 0, 349.90 / :eur, 0,
    349.90 / :gbp, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis, 2, '125.01.00001', 349.90, 0, 'Zeynep Kaya', 0, 0, 349.90, 0, 349.90 / :usd, 0, 349.90 / :eur, 0,
    349.90 / :gbp, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis, 3, :hesapM, 349.90, 0, 'GM001-BEYAZ-M iade', 0, 0, 349.90, 0, 349.90 / :usd, 0, 349.90 / :eur, 0,
    349.90 / :gbp, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
    borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
    alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
  VALUES (:fis, 4, '125.01.00001', 0, 349.90, 'Zeynep Kaya', 0, 0, 0, 349.90, 0, 349.90 / :usd, 0, 349.90 / :eur, 0,
    349.90 / :gbp, 'TL', 0, 'TL', 0);

  INSERT INTO sss_hr_basperakendedegisim (id, hareketno, depokod, tarih, saat, aciklama, parabirimi, nakit_kasano,
    nakit_parabirimi, nakit_tutar, kktutar, kktutar2, kktutar3, syskullanici, systarih, syssaat, carino,
    fb_musterikartno, fb_musteri, fb_adres, fb_semt, fb_il, fb_ulke, link_faturasistemno, kur1, kur2, kur3,
    onmhshesapno, onmhsfisno, onmhskasano, plasiyerid, kasiyerid, odemeturu, silindi)
  VALUES (:gid, :hno, 'MAGAZA1', :tarih, TIME '11:05:00', :hno || ' no"lu Perakende Hareketi ', 'TL', '', 'TL', 0, 0, 0,
    0, 'ayse', :tarih, TIME '11:05:00', 'Zeynep Kaya', 'P000001', 'Zeynep Kaya', 'Bağdat Cad. No: 112', 'Kadıköy',
    'İSTANBUL', 'TÜRKİYE', 0, :usd, :eur, :gbp, '125.01.00001', :fis, '', '', '', 0, 0);
  INSERT INTO sss_hr_basperakendeiade (id, hareketno, depokod, tarih, saat, aciklama, parabirimi, nakit_kasano,
    nakit_parabirimi, nakit_tutar, syskullanici, systarih, syssaat, carino, fb_musterikartno, fb_musteri,
    link_faturasistemno, kur1, kur2, kur3, onmhshesapno, onmhsfisno, onmhskasano, odemeturu, silindi,
    satishareketno, kayit_form)
  VALUES (:gid, :hno, 'MAGAZA1', :tarih, TIME '11:05:00', :hno || ' no"lu Perakende Hareketi ', 'TL', '', 'TL', 0,
    'ayse', :tarih, TIME '11:05:00', 'Zeynep Kaya', 'P000001', 'Zeynep Kaya', 0, :usd, :eur, :gbp, '125.01.00001',
    :fis, '', 0, 0, 0, 262000);
END^

SET TERM ; ^
