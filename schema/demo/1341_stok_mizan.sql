-- Rows that give the stock trial balance something to show in its priced mode: white and
-- blue shirts bought in USD at that day's rates, and part of them despatched in USD to the
-- Istanbul customer by a customer representative. Numbers come from the document counters.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE n BIGINT;
  DECLARE g VARCHAR(38) = '{6D2F8A14-3B7C-4E95-A1D0-5C8E7F9B2A41}';
  DECLARE gun DATE;
BEGIN
  IF (EXISTS (SELECT 1 FROM sss_hr_basmalgiris WHERE id = :g)) THEN EXIT;
  gun = CURRENT_DATE - 4;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('MalGirisHareketNo', COALESCE((SELECT MAX(hareketno) FROM sss_hr_basmalgiris), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :n;
  INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno, syskullanici,
      systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
    VALUES (:g, :n, 'S0001', 'MERKEZ', 'Yaz gömlekleri (USD)', :gun, '10:15:00', :n, 'Talvo', :gun, '10:16:00', 0,
      'USD', (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'USD'),
      (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'EUR'),
      (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'GBP'), 0, 152300);
  INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar, partino,
      parabirimi, birimfiyat, tekhno, teksno, sipsno)
    VALUES (:g, :n, 1, 'GM001', (SELECT barkod FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-M'), 0,
      'GM001-BEYAZ-M', 10, '', 'USD', 12.5, 0, 0, 0);
  INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar, partino,
      parabirimi, birimfiyat, tekhno, teksno, sipsno)
    VALUES (:g, :n, 2, 'GM001', (SELECT barkod FROM sss_kr_stokkart WHERE stokkod = 'GM001-MAVI-M'), 0,
      'GM001-MAVI-M', 8, '', 'USD', 12.5, 0, 0, 0);

  g = '{9A4C2E67-1F3B-4D8A-B5E2-7C0D3F6A8B92}';
  gun = CURRENT_DATE - 2;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('SevkHareketNo', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'SevkHareketNo'), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :n;
  INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat,
      irsaliyeno, musteritemsilci, kur1, kur2, kur3, syskullanici, systarih, syssaat, link_faturasistemno, silindi,
      kayit_form)
    VALUES (:g, '001', :n, 'M000002', 'MERKEZ', 'İstanbul sevkiyatı (USD)', 'USD', :gun, '16:40:00', :n, 'Murat Kaya',
      (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'USD'),
      (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'EUR'),
      (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'GBP'), 'Talvo', :gun, '16:41:00', 0, 0, 152400);
  INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, sipsno, tekhno, teksno,
      stokkod, partino, miktar, parabirimi, birimfiyat)
    VALUES (:g, :n, 1, 'MERKEZ', 'GM001', (SELECT barkod FROM sss_kr_stokkart WHERE stokkod = 'GM001-BEYAZ-M'), 0, 0,
      0, 0, 'GM001-BEYAZ-M', '', 5, 'USD', 24);
END^
SET TERM ; ^
