-- The waybill that "İRSALİYE KAYDET" of the marketplace import writes for despatch 47 of Moda
-- Butik: kind "IRS" from origin "IRSALIYE", one line per sheet row, no ledger row and no
-- voucher. Its system number is drawn from the invoice counter as the import draws it (+2).
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE s BIGINT;
  DECLARE g VARCHAR(38) = '{6A2C4E81-3B5D-4F71-9C2E-A4B6C8D0E621}';
BEGIN
  IF (EXISTS (SELECT 1 FROM om_hr_basfatura WHERE id = :g)) THEN EXIT;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('FaturaSistemNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'FaturaSistemNo'), 0) + 2, '')
    MATCHING (tabloadi) RETURNING referans INTO :s;
  INSERT INTO om_hr_detfatura (sistemno, faturaid, sirano, musteritemsilci, stokkod, hesapno, aciklama, miktar,
      birimfiyat, bcode, tutar, tcode, kdvoran, kdvtutar, toptutar, parabirimi, iskontooran, iskontotutar,
      iskontohesapno, birim)
    VALUES (:s, :g, 1, 'Fatura', 'KZK-2026-LAC-L', '600.01.00001', 'Lacivert kazak L', 4, 800, 0, 3200, 0, 10, 320,
      3520, 'TL', 0, 0, '', 'Adet');
  INSERT INTO om_hr_basfatura (id, sistemno, faturano, tip, tarih, dtarih, dsaat, carino, aciklama, link_onmhsfisno,
      link_carihareketnolar, origintablo, originidler, systarih, syssaat, syskullanici, nakit_kasano,
      nakit_parabirimi, nakit_tutar, nakit_tutar2, kk_islemno, kk_parabirimi, flgonmhsetkilemesin, kur1, kur2, kur3,
      silindi, parabirimi, ihracat, internetsatis, irskendiarac, irstasiyiciad, irstasiyicisoyad, irstasiyicivkn,
      irstasiyiciplaka)
    VALUES (:g, :s, '47', 'IRS', CURRENT_DATE, CURRENT_DATE, '17:05:00', 'M0001', 'Sipariş 21 sevki', '0', '',
      'IRSALIYE', '47,', CURRENT_DATE, '17:05:00', 'Talvo', '0', 'TL', 0, 0, '0', 'TL', '0',
      (SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE AND parabirimi = 'USD'),
      (SELECT satiskur FROM kurlar WHERE tarih = CURRENT_DATE AND parabirimi = 'EUR'), 0,
      0, 'TL', 0, 0, 0, 'Mehmet', 'Yılmaz', '12345678901', '34 ABC 123');
END^
SET TERM ; ^
