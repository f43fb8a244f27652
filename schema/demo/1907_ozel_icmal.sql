-- Demo opening voucher, so that every voucher row of the financial summary has something to
-- show beside the documents of the other scripts: office fixtures, a partner's current
-- account and a bank loan against paid-in capital, a month ago. Written as the journal
-- voucher's save writes it (the voucher and its pre-accounting voucher), its numbers drawn
-- from the counters as the save draws them.

INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '500', 'SERMAYE', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '500');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '500.01.00001', 'ÖDENMİŞ SERMAYE', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '500.01.00001');

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE id VARCHAR(38) = '{0B7E4C1D-9A2F-4E63-B5D8-71C2A9E4F105}';
  DECLARE f INTEGER;
  DECLARE m INTEGER;
  DECLARE t DATE;
BEGIN
  IF (EXISTS (SELECT 1 FROM om_hr_basmahsup WHERE id = :id)) THEN EXIT;
  t = CURRENT_DATE - 30;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('OnMhsFis', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'OnMhsFis'), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :f;
  UPDATE OR INSERT INTO referanslar (tabloadi, referans, aciklama)
    VALUES ('BasMahsup', COALESCE((SELECT referans FROM referanslar WHERE tabloadi = 'BasMahsup'), 0) + 1, '')
    MATCHING (tabloadi) RETURNING referans INTO :m;
  INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, systarih,
      syssaat, syskullanici, kur1, kur2, kur3, kur4, kur5, kur6, kur7, kur8, kur9)
    VALUES (:f, :t, '09:00:00', '1', 'SERBEST', 'SERBEST', CAST(:m AS VARCHAR(38)), 'MAHSUP',
      (SELECT COALESCE(MAX(gunlukfisno), 0) + 1 FROM om_hr_basfis WHERE ttm = 'MAHSUP' AND tarih = :t),
      :t, '09:00:00', 'Talvo', 0, 0, 0, 0, 0, 0, 0, 0, 0);
  INSERT INTO om_hr_basmahsup (id, hareketno, tarih, parabirimi, saat, drm, aciklama, syskullanici, systarih, syssaat,
      link_onmhsfisno, silindi, kur1, kur2, kur3, kayit_form)
    VALUES (:id, :m, :t, 'TL', '09:00:00', '1', 'Açılış fişi', 'Talvo', :t, '09:00:00', CAST(:f AS VARCHAR(30)), 0,
      0, 0, 0, 172800);
  INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar,
      aciklama, karsiliksiz, cari_pb, link_carihareketno)
    VALUES (:id, :m, 1, '255.01.00001', '', 0, 0, 250000, 0, 'Açılış: büro demirbaşları', '0', 'TL', '0');
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, borctutartl, alacaktutartl,
      parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f, 1, '255.01.00001', 250000, 0, 'Açılış: büro demirbaşları', 250000, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar,
      aciklama, karsiliksiz, cari_pb, link_carihareketno)
    VALUES (:id, :m, 2, '131.01.00001', '', 0, 0, 15000, 0, 'Açılış: ortak cari hesabı', '0', 'TL', '0');
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, borctutartl, alacaktutartl,
      parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f, 2, '131.01.00001', 15000, 0, 'Açılış: ortak cari hesabı', 15000, 0, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar,
      aciklama, karsiliksiz, cari_pb, link_carihareketno)
    VALUES (:id, :m, 3, '300.01.00001', '', 0, 0, 0, 120000, 'Açılış: banka kredisi', '0', 'TL', '0');
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, borctutartl, alacaktutartl,
      parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f, 3, '300.01.00001', 0, 120000, 'Açılış: banka kredisi', 0, 120000, 'TL', 0, 'TL', 0);
  INSERT INTO om_hr_detmahsup (id, hareketno, sirano, hesapno, modelkod, miktar, birimfiyat, borctutar, alacaktutar,
      aciklama, karsiliksiz, cari_pb, link_carihareketno)
    VALUES (:id, :m, 4, '500.01.00001', '', 0, 0, 0, 145000, 'Açılış: ödenmiş sermaye', '0', 'TL', '0');
  INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, borctutartl, alacaktutartl,
      parabirimi, flgkurfarki, dparabirimi, masraf)
    VALUES (:f, 4, '500.01.00001', 0, 145000, 'Açılış: ödenmiş sermaye', 0, 145000, 'TL', 0, 'TL', 0);
END^

SET TERM ; ^
