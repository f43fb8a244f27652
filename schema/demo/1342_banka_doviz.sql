-- Demo foreign-currency bank: the Garanti USD account, a USD transfer received for an export
-- order and a USD transfer paid to the international courier, each with its pre-accounting
-- voucher, so the bank position screen has rows in its USD tab and the bank report converts
-- them. The lines go to chart accounts (no account ledger rows); the counters move past the
-- numbers.

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('102.02', 'DÖVİZ BANKA HESAPLARI', 2, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('102.02.00001', 'GARANTİ BBVA MERTER USD', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE VARIABLE k BIGINT;
  DECLARE VARIABLE f BIGINT;
  DECLARE VARIABLE usd DOUBLE PRECISION;
  DECLARE VARIABLE eur DOUBLE PRECISION;
  DECLARE VARIABLE gbp DOUBLE PRECISION;
  DECLARE VARIABLE gun DATE;
BEGIN
  IF (EXISTS (SELECT 1 FROM om_hr_bashavaletahsil WHERE id = '{3E8B1C52-7D4A-4B6F-9A21-5F0C8D2E7B11}')) THEN EXIT;
  SELECT referans FROM referanslar WHERE tabloadi = 'HavaleIslemNo' INTO :k;
  SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis' INTO :f;

  -- the USD receipt: an export order of knitwear paid in advance
  gun = CURRENT_DATE - 5;
  usd = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'USD'), 42.9);
  eur = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'EUR'), 50.1);
  gbp = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'GBP'), 57.3);
  INSERT INTO om_hr_bashavaletahsil (id, hareketno, bankano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn,
      ht, drm, kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici,
      silindi, kayit_form)
    VALUES ('{3E8B1C52-7D4A-4B6F-9A21-5F0C8D2E7B11}', :k + 1, '102.02.00001', :gun, '10:05:00', 'USD',
      'İhracat siparişi avansı (triko)', CAST(:f + 1 AS VARCHAR(20)), -1, 0, '1', :usd, :eur, :gbp, 0, '', 0, 0, :gun,
      '10:05:00', 'Talvo', 0, 172410);
  INSERT INTO om_hr_dethavaletahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz,
      link_carihareketno, cari_pb)
    VALUES ('{3E8B1C52-7D4A-4B6F-9A21-5F0C8D2E7B11}', :k + 1, 1, '600.01.00001', 3200, 'Triko ihracat avansı', '0',
      '0', 'USD');
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
    VALUES (:f + 1, :gun, '10:05:00', '1', 'HAVALE', 'HAVALETAHSILAT', CAST(:k + 1 AS VARCHAR(20)), 'TAHSIL',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = :gun),
      :gun, '10:05:00', 'Talvo', :usd, :eur, :gbp, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 1, 1, '102.02.00001', 3200, 0, 'İhracat siparişi avansı (triko)', 0, 0, 3200 * :usd, 0, 3200, 0,
      3200 * :usd / :eur, 0, 3200 * :usd / :gbp, 0, 'USD', 0, 'USD', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 1, 2, '600.01.00001', 0, 3200, 'İhracat siparişi avansı (triko)', 0, 0, 0, 3200 * :usd, 0, 3200, 0,
      3200 * :usd / :eur, 0, 3200 * :usd / :gbp, 'USD', 0, 'USD', 0);

  -- the USD payment: the courier's invoice for the sample parcels abroad
  gun = CURRENT_DATE - 1;
  usd = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'USD'), 42.9);
  eur = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'EUR'), 50.1);
  gbp = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'GBP'), 57.3);
  INSERT INTO om_hr_bashavaletediye (id, hareketno, bankano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn,
      ht, drm, kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici,
      silindi, kayit_form)
    VALUES ('{3E8B1C52-7D4A-4B6F-9A21-5F0C8D2E7B12}', :k + 2, '102.02.00001', :gun, '15:20:00', 'USD',
      'Yurt dışı numune kargosu', CAST(:f + 2 AS VARCHAR(20)), -1, 0, '1', :usd, :eur, :gbp, 0, '', 0, 0, :gun,
      '15:20:00', 'Talvo', 0, 172420);
  INSERT INTO om_hr_dethavaletediye (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz,
      link_carihareketno, cari_pb)
    VALUES ('{3E8B1C52-7D4A-4B6F-9A21-5F0C8D2E7B12}', :k + 2, 1, '760.01.00001', 480, 'Numune kargosu', '0', '0',
      'USD');
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
    VALUES (:f + 2, :gun, '15:20:00', '1', 'HAVALE', 'HAVALETEDIYE', CAST(:k + 2 AS VARCHAR(20)), 'TEDIYE',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TEDIYE' AND tarih = :gun),
      :gun, '15:20:00', 'Talvo', :usd, :eur, :gbp, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 2, 1, '102.02.00001', 0, 480, 'Yurt dışı numune kargosu', 0, 0, 0, 480 * :usd, 0, 480, 0,
      480 * :usd / :eur, 0, 480 * :usd / :gbp, 'USD', 0, 'USD', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 2, 2, '760.01.00001', 480, 0, 'Yurt dışı numune kargosu', 0, 0, 480 * :usd, 0, 480, 0,
      480 * :usd / :eur, 0, 480 * :usd / :gbp, 0, 'USD', 0, 'USD', 0);

  UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'HavaleIslemNo';
  UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'OnMhsFis';
END^

SET TERM ; ^
