-- An earlier foreign-currency movement for the voucher reports: a USD transfer received
-- forty days ago into the Garanti USD account, with its pre-accounting voucher, so a
-- statement or trial balance of this month opens the bank and sales accounts with an
-- opening balance ("DEVİR") in USD beside this month's USD lines. The counters move past the
-- numbers.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE VARIABLE k BIGINT;
  DECLARE VARIABLE f BIGINT;
  DECLARE VARIABLE usd DOUBLE PRECISION;
  DECLARE VARIABLE eur DOUBLE PRECISION;
  DECLARE VARIABLE gbp DOUBLE PRECISION;
  DECLARE VARIABLE gun DATE;
BEGIN
  IF (EXISTS (SELECT 1 FROM om_hr_bashavaletahsil WHERE id = '{8C2D4E61-5A3B-4F7C-9D10-2B6E8F1A3C45}')) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '102.02.00001')) THEN EXIT;
  SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo' INTO :k;
  SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis' INTO :f;

  -- last month's USD receipt: an earlier advance for the same export customer
  gun = CURRENT_DATE - 40;
  usd = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'USD'), 42.9);
  eur = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'EUR'), 50.1);
  gbp = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'GBP'), 57.3);
  INSERT INTO om_hr_bashavaletahsil (id, hareketno, bankano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn,
      ht, drm, kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici,
      silindi, kayit_form)
    VALUES ('{8C2D4E61-5A3B-4F7C-9D10-2B6E8F1A3C45}', :k + 1, '102.02.00001', :gun, '14:40:00', 'USD',
      'Önceki ay ihracat avansı (triko)', CAST(:f + 1 AS VARCHAR(20)), -1, 0, '1', :usd, :eur, :gbp, 0, '', 0, 0, :gun,
      '14:40:00', 'Talvo', 0, 172410);
  INSERT INTO om_hr_dethavaletahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz,
      link_carihareketno, cari_pb)
    VALUES ('{8C2D4E61-5A3B-4F7C-9D10-2B6E8F1A3C45}', :k + 1, 1, '600.01.00001', 1500, 'Önceki ay triko avansı', '0',
      '0', 'USD');
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
    VALUES (:f + 1, :gun, '14:40:00', '1', 'HAVALE', 'HAVALETAHSILAT', CAST(:k + 1 AS VARCHAR(20)), 'TAHSIL',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = :gun),
      :gun, '14:40:00', 'Talvo', :usd, :eur, :gbp, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 1, 1, '102.02.00001', 1500, 0, 'Önceki ay ihracat avansı (triko)', 0, 0, 1500 * :usd, 0, 1500, 0,
      1500 * :usd / :eur, 0, 1500 * :usd / :gbp, 0, 'USD', 0, 'USD', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 1, 2, '600.01.00001', 0, 1500, 'Önceki ay ihracat avansı (triko)', 0, 0, 0, 1500 * :usd, 0, 1500, 0,
      1500 * :usd / :eur, 0, 1500 * :usd / :gbp, 'USD', 0, 'USD', 0);

  UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'HavaleIslemNo';
  UPDATE referanslar SET referans = referans + 1 WHERE tabloadi = 'OnMhsFis';
END^

SET TERM ; ^
