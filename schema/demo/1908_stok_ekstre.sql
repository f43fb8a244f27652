-- Rows that give the two stock statements lines in another currency: blue shirts bought in
-- EUR at a unit price in two parts (12 + 3) at that day's rate, with a batch number, and a
-- few of them taken out for samples. Numbers come from the document counters.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE n BIGINT;
  DECLARE g VARCHAR(38) = '{3E8B1C57-9D24-4A6F-B0E3-8C5D2F7A1B64}';
  DECLARE gun DATE;
BEGIN
  IF (EXISTS (SELECT 1 FROM sss_hr_basmalgiris WHERE id = :g)) THEN EXIT;
  gun = CURRENT_DATE - 6;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('MalGirisHareketNo', COALESCE((SELECT MAX(hareketno) FROM sss_hr_basmalgiris), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :n;
  INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno, syskullanici,
      systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
    VALUES (:g, :n, 'S0001', 'MERKEZ', 'Mavi gömlekler (EUR)', :gun, '09:40:00', :n, 'Talvo', :gun, '09:41:00', 0,
      'EUR', (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'USD'),
      (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'EUR'),
      (SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = 'GBP'), 0, 152300);
  INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar, partino,
      parabirimi, birimfiyat, bcode, tekhno, teksno, sipsno)
    VALUES (:g, :n, 1, 'GM001', (SELECT barkod FROM sss_kr_stokkart WHERE stokkod = 'GM001-MAVI-M'), 0,
      'GM001-MAVI-M', 6, 'P-2026-07', 'EUR', 12, 3, 0, 0, 0);

  g = '{7C2D4E91-5A3B-4F68-9E1D-0B6A8C3F5D27}';
  gun = CURRENT_DATE - 1;
  INSERT INTO sss_hr_bassarf (id, hareketno, sarfmerkezikod, sarfmerkeziunvan, depokod, aciklama, tarih, saat,
      syskullanici, systarih, syssaat, silindi, kayit_form)
    VALUES (:g, COALESCE((SELECT MAX(hareketno) FROM sss_hr_bassarf), 0) + 1, 'NUMUNE', 'Numune Atölyesi', 'MERKEZ',
      'Katalog çekimi', :gun, '14:05:00', 'Talvo', :gun, '14:05:00', 0, 152700)
    RETURNING hareketno INTO :n;
  INSERT INTO sss_hr_detsarf (id, hareketno, sirano, smodelkod, kokueno, modelkod, barkodno, stokkod, partino, miktar,
      birimfiyat)
    VALUES (:g, :n, 1, '', 0, 'GM001', (SELECT barkod FROM sss_kr_stokkart WHERE stokkod = 'GM001-MAVI-M'),
      'GM001-MAVI-M', 'P-2026-07', 2, 0);
END^
SET TERM ; ^
