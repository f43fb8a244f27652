-- Demo foreign-currency cash: a USD receipt for sample garments sold abroad and a EUR payment
-- of a trade fair stand on the main cash desk, each with its pre-accounting voucher, so the
-- cash position screen has rows in its USD and EUR tabs and the cash report converts them.
-- The lines go to chart accounts (no account ledger rows); the counters move past the numbers.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE VARIABLE k BIGINT;
  DECLARE VARIABLE f BIGINT;
  DECLARE VARIABLE usd DOUBLE PRECISION;
  DECLARE VARIABLE eur DOUBLE PRECISION;
  DECLARE VARIABLE gbp DOUBLE PRECISION;
  DECLARE VARIABLE gun DATE;
BEGIN
  gun = CURRENT_DATE - 3;
  SELECT referans FROM referanslar WHERE tabloadi = 'KasaIslemNo' INTO :k;
  SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis' INTO :f;
  usd = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'USD'), 42.9);
  eur = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'EUR'), 50.1);
  gbp = COALESCE((SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'GBP'), 57.3);

  -- the USD receipt
  INSERT INTO om_hr_baskasatahsil (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht,
      drm, kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi,
      kayit_form)
    VALUES ('{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4C01}', :k + 1, '100.01.00001', :gun, '11:15:00', 'USD',
      'Numune satışı (yurt dışı)', CAST(:f + 1 AS VARCHAR(20)), -1, 0, '1', :usd, :eur, :gbp, 0, '', 0, 0, :gun,
      '11:15:00', 'Talvo', 0, 172110);
  INSERT INTO om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
    VALUES ('{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4C01}', :k + 1, 1, '600.01.00001', 1250, 'Numune satışı', '0', '0', 'USD');
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
    VALUES (:f + 1, :gun, '11:15:00', '1', 'KASA', 'KASATAHSIL', CAST(:k + 1 AS VARCHAR(20)), 'TAHSIL',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TAHSIL' AND tarih = :gun),
      :gun, '11:15:00', 'Talvo', :usd, :eur, :gbp, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 1, 1, '100.01.00001', 1250, 0, 'Numune satışı (yurt dışı)', 0, 0, 1250 * :usd, 0, 1250, 0,
      1250 * :usd / :eur, 0, 1250 * :usd / :gbp, 0, 'USD', 0, 'USD', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 1, 2, '600.01.00001', 0, 1250, 'Numune satışı (yurt dışı)', 0, 0, 0, 1250 * :usd, 0, 1250, 0,
      1250 * :usd / :eur, 0, 1250 * :usd / :gbp, 'USD', 0, 'USD', 0);

  -- the EUR payment
  INSERT INTO om_hr_baskasatediye (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, link_onmhsfisno, shn, ht,
      drm, kur1, kur2, kur3, transfer, carino, transferfisno, transfercarino, systarih, syssaat, syskullanici, silindi,
      kayit_form)
    VALUES ('{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4C02}', :k + 2, '100.01.00001', :gun, '15:40:00', 'EUR',
      'Fuar standı ödemesi', CAST(:f + 2 AS VARCHAR(20)), -1, 0, '1', :usd, :eur, :gbp, 0, '', 0, 0, :gun, '15:40:00',
      'Talvo', 0, 172120);
  INSERT INTO om_hr_detkasatediye (id, hareketno, sirano, hesapno, tutar, detaciklama, karsiliksiz, link_carihareketno, cari_pb)
    VALUES ('{7A4C2E10-5B3D-4F21-9C8E-0D1E2F3A4C02}', :k + 2, 1, '760.01.00001', 400, 'Fuar standı', '0', '0', 'EUR');
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kurusd, kureur, kurgbp, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
    VALUES (:f + 2, :gun, '15:40:00', '1', 'KASA', 'KASATEDIYE', CAST(:k + 2 AS VARCHAR(20)), 'TEDIYE',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'TEDIYE' AND tarih = :gun),
      :gun, '15:40:00', 'Talvo', :usd, :eur, :gbp, :usd, :eur, :gbp, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 2, 1, '760.01.00001', 400, 0, 'Fuar standı ödemesi', 0, 0, 400 * :eur, 0, 400 * :eur / :usd, 0, 400,
      0, 400 * :eur / :gbp, 0, 'EUR', 0, 'EUR', 0);
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, miktar, birimfiyat,
      borctutartl, alacaktutartl, borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp,
      alacaktutargbp, parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f + 2, 2, '100.01.00001', 0, 400, 'Fuar standı ödemesi', 0, 0, 0, 400 * :eur, 0, 400 * :eur / :usd, 0, 400,
      0, 400 * :eur / :gbp, 'EUR', 0, 'EUR', 0);

  UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'KasaIslemNo';
  UPDATE referanslar SET referans = referans + 2 WHERE tabloadi = 'OnMhsFis';
END^

SET TERM ; ^
