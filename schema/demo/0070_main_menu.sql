-- Sample rows of the main menu: the administrator's own group titles, a few shortcuts on
-- his panels and a planned payment task with its lines.

UPDATE OR INSERT INTO panelisimleri (kullaniciadi, id, isim) VALUES ('Talvo', 0, 'Stok ve Üretim') MATCHING (kullaniciadi, id);
UPDATE OR INSERT INTO panelisimleri (kullaniciadi, id, isim) VALUES ('Talvo', 1, 'Finans') MATCHING (kullaniciadi, id);

UPDATE OR INSERT INTO kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid)
  VALUES ('Talvo', '151400', 'Model Kart', 'Panel1', 1, 'stok.png', 0, COALESCE((SELECT menuid FROM kisayolmenu WHERE formno = 151400), 0))
  MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid)
  VALUES ('Talvo', '154100', 'Stok Ekstre', 'Panel1', 1, 'rapor.png', 0, COALESCE((SELECT menuid FROM kisayolmenu WHERE formno = 154100), 0))
  MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid)
  VALUES ('Talvo', '152400', 'Satış İrsaliyesi', 'Panel2', 1, 'satis.png', 0, COALESCE((SELECT menuid FROM kisayolmenu WHERE formno = 152400), 0))
  MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid)
  VALUES ('Talvo', '171100', 'Hesap Planı', 'Panel3', 1, 'finans.png', 1, COALESCE((SELECT menuid FROM kisayolmenu WHERE formno = 171100), 0))
  MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid)
  VALUES ('Talvo', '173100', 'Kurlar', 'Panel4', 1, 'kasa.png', 1, COALESCE((SELECT menuid FROM kisayolmenu WHERE formno = 173100), 0))
  MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO kisayollar (kullaniciadi, formno, baslik, panel, aktif, ikon, baslikid, menuid)
  VALUES ('Talvo', '230280', 'Satış Grafiği', 'Panel5', 1, 'rapor.png', 2, COALESCE((SELECT menuid FROM kisayolmenu WHERE formno = 230280), 0))
  MATCHING (kullaniciadi, formno);

-- a planned payment of two instalments (its due days are not the demo's today, so the
-- menu does not open the voucher at every start)
UPDATE OR INSERT INTO om_hr_basplangorev (hareketno, tarih, tip, parabirimi)
  VALUES (900001, DATE '2026-01-05', 'KIRA', 'TL') MATCHING (hareketno);
INSERT INTO om_hr_detplangorev (hareketno, taksitno, tutar, vade)
  SELECT 900001, 1, 45000, DATE '2026-12-30' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_hr_detplangorev WHERE hareketno = 900001 AND taksitno = 1);
INSERT INTO om_hr_detplangorev (hareketno, taksitno, tutar, vade)
  SELECT 900001, 2, 12500, DATE '2027-01-15' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_hr_detplangorev WHERE hareketno = 900001 AND taksitno = 2);
