-- A despatch without prices from the main warehouse to Moda Butik: three ecru sweaters
-- against the second line of sales order 21 (booked on the order line, still open) and two
-- navy ones without an order. Its number is drawn from the despatch counter.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE n BIGINT;
  DECLARE g VARCHAR(38) = '{3E5A7C91-2B4D-4F60-8A1C-D2E3F4A5B620}';
BEGIN
  IF (EXISTS (SELECT 1 FROM sss_hr_bassevk WHERE id = :g)) THEN EXIT;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('SevkHareketNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'SevkHareketNo'), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :n;
  INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat, irsaliyeno,
      syskullanici, systarih, syssaat, link_faturasistemno, silindi, kayit_form)
    VALUES (:g, '001', :n, 'M0001', 'MERKEZ', 'Mağaza sevkiyatı (fiyatsız)', 'TL', CURRENT_DATE - 1, '15:30:00', :n,
      'Talvo', CURRENT_DATE - 1, '15:31:00', 0, 0, 152400);
  INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, sipsno, tekhno, teksno,
      stokkod, partino, miktar, parabirimi)
    VALUES (:g, :n, 1, 'MERKEZ', 'KZK-2026', '8690000100035', 21, 2, 0, 0, 'KZK-2026-EKR-M', '', 3, 'TL');
  INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, sipsno, tekhno, teksno,
      stokkod, partino, miktar, parabirimi)
    VALUES (:g, :n, 2, 'MERKEZ', 'KZK-2026', '8690000100011', 0, 0, 0, 0, 'KZK-2026-LAC-M', '', 2, 'TL');
  UPDATE sss_hr_detsatissiparis SET bmiktar = COALESCE(bmiktar, 0) + 3,
      sipdurum = IIF(miktar - COALESCE(bmiktar, 0) - 3 > 0, 2, 3)
    WHERE hareketno = 21 AND sirano = 2;
END^
SET TERM ; ^
