-- Demo model cards: a shirt in three colours and four sizes, a chino in two colours and
-- three sizes, and the knitwear model of the stock movements, each with its cost sheet and
-- stations, copied onto every stock card as the model card's save does. Also the card's
-- choice lists (brands, suppliers, marketplaces), an assortment template, a shirt quality
-- template and the subcontractors the stations offer.

INSERT INTO sss_pr_marka (unvan) SELECT 'Talvo Basic' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_marka WHERE unvan = 'Talvo Basic');
INSERT INTO sss_pr_marka (unvan) SELECT 'Talvo Premium' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_marka WHERE unvan = 'Talvo Premium');
INSERT INTO sss_pr_tedarikci (unvan) SELECT 'Ege Örme Tekstil A.Ş.' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_tedarikci WHERE unvan = 'Ege Örme Tekstil A.Ş.');
INSERT INTO sss_pr_tedarikci (unvan) SELECT 'Denizli Dokuma Ltd.' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_pr_tedarikci WHERE unvan = 'Denizli Dokuma Ltd.');
INSERT INTO sss_kr_py (unvan) SELECT 'Trendyol' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_py WHERE unvan = 'Trendyol');
INSERT INTO sss_kr_py (unvan) SELECT 'Hepsiburada' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_py WHERE unvan = 'Hepsiburada');
INSERT INTO sss_kr_py (unvan) SELECT 'N11' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM sss_kr_py WHERE unvan = 'N11');

UPDATE OR INSERT INTO sss_kr_asortibarkod (kalipkod, unvan, systarih, syssaat, syskullanici)
  VALUES ('SMLXL', 'S-M-L-XL Seri (1-2-2-1)', CURRENT_DATE, '09:00:00', 'Talvo') MATCHING (kalipkod);

UPDATE OR INSERT INTO sss_kr_cinskalitekalip (cinskod, kalipkod, sirano, unsur, default_deger, birim, zorunlu, default_min, default_max)
  VALUES ('GOMLEK', 'GK-STD', 1, 'Dikiş Sıklığı', 4, 'Cm', 1, 3, 5) MATCHING (cinskod, kalipkod, sirano);
UPDATE OR INSERT INTO sss_kr_cinskalitekalip (cinskod, kalipkod, sirano, unsur, default_deger, birim, zorunlu, default_min, default_max)
  VALUES ('GOMLEK', 'GK-STD', 2, 'Kol Boyu Sapması', 0, 'Mm', 0, 0, 5) MATCHING (cinskod, kalipkod, sirano);

UPDATE OR INSERT INTO sss_kr_paketci (paketcikod, unvan, aktif) VALUES ('F01', 'Yıldız Konfeksiyon', 1) MATCHING (paketcikod);
UPDATE OR INSERT INTO sss_kr_paketci (paketcikod, unvan, aktif) VALUES ('F02', 'Kardeşler Ütü Paket', 1) MATCHING (paketcikod);
UPDATE OR INSERT INTO sss_kr_paketci (paketcikod, unvan, aktif) VALUES ('F03', 'Eski Atölye (kapalı)', 0) MATCHING (paketcikod);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (cinskod, paketcikod, istasyonkod) VALUES ('GOMLEK', 'F01', 'DIKIM') MATCHING (cinskod, paketcikod, istasyonkod);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (cinskod, paketcikod, istasyonkod) VALUES ('GOMLEK', 'F02', 'UTU') MATCHING (cinskod, paketcikod, istasyonkod);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (cinskod, paketcikod, istasyonkod) VALUES ('PANTOLON', 'F01', 'DIKIM') MATCHING (cinskod, paketcikod, istasyonkod);

-- The chino's cost template (the shirt's is in the kinds' script).
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('PANTOLON', 'Kumaş', 'DIGER', 'H', '', 1.2, 2.5, 'EUR') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('PANTOLON', 'Fermuar', 'DIGER', 'Y', '', 1, 6, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('PANTOLON', 'İşçilik', 'DIGER', 'G', '', 1, 95, 'TL') MATCHING (cinskod, unsur);

-- The models. Cost totals (lines and stations): GM001 6,72 USD + 98,80 TL; PN001 3,00 EUR + 109,00 TL.
UPDATE OR INSERT INTO sss_kr_modelkart (modelkod, cinskod, unvan, tasarimtarihi, saat, olcu_birimi, aciklama, aktif,
    dikimtalimati, rafomru, seriadet, ok1, ok2, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2, mal_toptutar_3,
    mal_toptutar_4, mal_toptutar_5, mal_toptutar_6, mal_toptutar_7, mal_toptutar_8, mal_toptutar_9, asortikalipno,
    yikamatalimati, mmohammadde, mmohammaddeeng, alisfiyat1, satisfiyat1, satisfiyat2, taksitfiyat1, pb1, pb2, pb3, pb4,
    pb5, satishesapno, alishesapno, sezon, kategori, tema, urunaciklamasi, marka, desi, kdv, garantisuresi, cinsiyet,
    yasgrubu, tedarikci, onyazi, internetsatis, vitrin, kalitekalip)
  VALUES ('GM001', 'GOMLEK', 'Oxford Slim Gömlek', CURRENT_DATE - 30, '10:30:00', 'Adet', 'Yaz koleksiyonu ana model', 1,
    0, 0, '1', 'SLIM FIT', 'OXFORD', 98.8, 6.72, 0, 0, 0, 0, 0, 0, 0, 0, 'SMLXL',
    'YT-01', '%100 Pamuk', '100% Cotton', 310, 749.9, 699.9, 799.9, 'TL', 'TL', 'TL', 'TL',
    'TL', '600.01.00001', '153.01.00001', '2026 YAZ', 'GÖMLEK', 'KLASİK', 'Pamuklu oxford kumaştan slim kesim gömlek.',
    'Talvo Premium', 1, 10, 2, 'Erkek', 'Yetişkin', 'Denizli Dokuma Ltd.', 'Yeni Sezon', 1, 2, 'GK-STD')
  MATCHING (modelkod);
UPDATE OR INSERT INTO sss_kr_modelkart (modelkod, cinskod, unvan, tasarimtarihi, saat, olcu_birimi, aktif, dikimtalimati,
    rafomru, seriadet, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2, mal_toptutar_3, mal_toptutar_4, mal_toptutar_5,
    mal_toptutar_6, mal_toptutar_7, mal_toptutar_8, mal_toptutar_9, asortikalipno, alisfiyat1, satisfiyat1, pb1, pb2,
    pb3, pb4, pb5, sezon, marka, desi, kdv, garantisuresi, cinsiyet, yasgrubu, internetsatis, vitrin)
  VALUES ('PN001', 'PANTOLON', 'Chino Pantolon', CURRENT_DATE - 25, '11:00:00', 'Adet', 1, 0,
    0, '1', 109, 0, 3, 0, 0, 0, 0, 0, 0, 0, '', 390, 899.9, 'TL', 'TL',
    'TL', 'TL', 'TL', '2026 YAZ', 'Talvo Basic', 1, 10, 2, 'Erkek', 'Yetişkin', 1, -1)
  MATCHING (modelkod);
UPDATE sss_kr_modelkart SET cinskod = 'TRIKO', tasarimtarihi = CURRENT_DATE - 40, olcu_birimi = 'Adet', aktif = 1,
    seriadet = '1', satisfiyat1 = 1199.9, pb1 = 'TL', pb2 = 'TL', pb3 = 'TL', pb4 = 'TL', pb5 = 'TL', sezon = '2026 KIŞ',
    garantisuresi = 1, kdv = 10, vitrin = -1, mal_toptutar_0 = 240, mal_toptutar_1 = 0, mal_toptutar_2 = 0
  WHERE modelkod = 'KZK-2026' AND cinskod IS NULL;

-- Cost lines and stations of the models.
DELETE FROM sss_kr_modelmaliyet WHERE modelkod IN ('GM001', 'PN001', 'KZK-2026');
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM001', '', 'Kumaş', 1.6, 4.2, 'USD', '', 'KESIM', 1);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM001', '', 'Düğme', 8, 0.75, 'TL', '', 'DIKIM', 0);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM001', '', 'Etiket', 2, 1.1, 'TL', '', 'DIKIM', 0);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM001', '', 'Poşet', 1, 0.9, 'TL', '', 'PAKET', 0);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('GM001', '', 'İşçilik', 1, 85, 'TL', '', '', 0);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('PN001', '', 'Kumaş', 1.2, 2.5, 'EUR', '', 'KESIM', 1);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('PN001', '', 'Fermuar', 1, 6, 'TL', '', 'DIKIM', 0);
INSERT INTO sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik) VALUES ('PN001', '', 'İşçilik', 1, 95, 'TL', '', '', 0);

DELETE FROM sss_kr_modelistasyon WHERE modelkod IN ('GM001', 'PN001');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('GM001', 1, 'KESIM', 'TL', 2.5, '');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('GM001', 2, 'DIKIM', 'TL', 0, 'F01');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('GM001', 3, 'UTU', 'TL', 1.5, 'F02');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('GM001', 4, 'PAKET', 'TL', 0.7, '');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('PN001', 1, 'KESIM', 'TL', 3, '');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('PN001', 2, 'DIKIM', 'TL', 0, 'F01');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('PN001', 3, 'YIKAMA', 'TL', 4, '');
INSERT INTO sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) VALUES ('PN001', 4, 'UTU', 'TL', 1, '');

-- The stock cards: every colour and size, named "model-variant", carrying the model's data,
-- cost lines and stations.
SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE model VARCHAR(50);
  DECLARE cins VARCHAR(50);
  DECLARE unvan VARCHAR(200);
  DECLARE renk VARCHAR(50);
  DECLARE beden VARCHAR(50);
  DECLARE stok VARCHAR(50);
  DECLARE n INTEGER = 0;
BEGIN
  FOR SELECT m.modelkod, m.cinskod, m.unvan, r.verikod, b.verikod
      FROM sss_kr_modelkart m
      JOIN sss_kr_cinsnitelikveri r ON r.cinskod = m.cinskod AND r.nitelikkod = 'RENK'
      JOIN sss_kr_cinsnitelikveri b ON b.cinskod = m.cinskod AND b.nitelikkod = 'BEDEN'
      WHERE (m.modelkod = 'GM001' AND r.verikod IN ('BEYAZ', 'MAVI', 'LACIVERT') AND b.verikod IN ('S', 'M', 'L', 'XL'))
         OR (m.modelkod = 'PN001' AND r.verikod IN ('BEJ', 'HAKI') AND b.verikod IN ('38', '40', '42'))
      ORDER BY m.modelkod, r.numara, b.numara
      INTO :model, :cins, :unvan, :renk, :beden DO
  BEGIN
    n = n + 1;
    stok = model || '-' || renk || '-' || beden;
    UPDATE OR INSERT INTO sss_kr_stokkart (stokkod, modelkod, cinskod, unvan, barkod, nitelikveri1, nitelikveri2,
        tarih, saat, syskullanici, systarih, syssaat)
      VALUES (:stok, :model, :cins, :unvan || '-' || :renk || '-' || :beden,
        '86900002' || LPAD(CAST(:n AS VARCHAR(5)), 5, '0'), :renk, :beden,
        CURRENT_DATE - 20, '14:00:00', 'Talvo', CURRENT_DATE - 20, '14:00:00')
      MATCHING (stokkod);
  END

END^

SET TERM ; ^

-- The model's data on its stock cards (the knitwear cards keep their names).
MERGE INTO sss_kr_stokkart s
  USING (SELECT * FROM sss_kr_modelkart WHERE modelkod IN ('GM001', 'PN001', 'KZK-2026')) m
  ON s.modelkod = m.modelkod
  WHEN MATCHED THEN UPDATE SET
    tasarimtarihi = m.tasarimtarihi,
    saat = m.saat,
    aktif = m.aktif,
    olcu_birimi = m.olcu_birimi,
    ok1 = m.ok1,
    ok2 = m.ok2,
    ok3 = m.ok3,
    ok4 = m.ok4,
    ok5 = m.ok5,
    resim = m.resim,
    resim2 = m.resim2,
    resim3 = m.resim3,
    resim4 = m.resim4,
    rafomru = m.rafomru,
    mal_toptutar_0 = m.mal_toptutar_0,
    mal_toptutar_1 = m.mal_toptutar_1,
    mal_toptutar_2 = m.mal_toptutar_2,
    alisfiyat1 = m.alisfiyat1,
    alisfiyat2 = m.alisfiyat2,
    alisfiyat3 = m.alisfiyat3,
    alisfiyat4 = m.alisfiyat4,
    alisfiyat5 = m.alisfiyat5,
    satisfiyat1 = m.satisfiyat1,
    satisfiyat2 = m.satisfiyat2,
    satisfiyat3 = m.satisfiyat3,
    satisfiyat4 = m.satisfiyat4,
    satisfiyat5 = m.satisfiyat5,
    taksitfiyat1 = m.taksitfiyat1,
    taksitfiyat2 = m.taksitfiyat2,
    taksitfiyat3 = m.taksitfiyat3,
    taksitfiyat4 = m.taksitfiyat4,
    taksitfiyat5 = m.taksitfiyat5,
    alishesapno = m.alishesapno,
    alisiskontohesapno = m.alisiskontohesapno,
    satishesapno = m.satishesapno,
    satisiskontohesapno = m.satisiskontohesapno,
    asortikalipno = m.asortikalipno,
    yikamatalimati = m.yikamatalimati,
    mmohammadde = m.mmohammadde,
    sezon = m.sezon,
    kategori = m.kategori,
    tema = m.tema,
    s.seriadet = 1;

DELETE FROM sss_kr_stokmaliyet WHERE stokkod IN (SELECT stokkod FROM sss_kr_stokkart WHERE modelkod IN ('GM001', 'PN001', 'KZK-2026'));
INSERT INTO sss_kr_stokmaliyet (stokkod, kod, unsur, miktar, bf, pb, unvan, istasyon, oncelik)
  SELECT s.stokkod, l.kod, l.unsur, l.miktar, l.bf, l.pb, l.unvan, l.istasyon, l.oncelik
  FROM sss_kr_stokkart s JOIN sss_kr_modelmaliyet l ON l.modelkod = s.modelkod
  WHERE s.modelkod IN ('GM001', 'PN001', 'KZK-2026');
DELETE FROM sss_kr_stokistasyon WHERE stokkod IN (SELECT stokkod FROM sss_kr_stokkart WHERE modelkod IN ('GM001', 'PN001', 'KZK-2026'));
INSERT INTO sss_kr_stokistasyon (stokkod, sirano, istasyonkod, pb, tutar, vfason)
  SELECT s.stokkod, l.sirano, l.istasyonkod, l.pb, l.tutar, l.vfason
  FROM sss_kr_stokkart s JOIN sss_kr_modelistasyon l ON l.modelkod = s.modelkod
  WHERE s.modelkod IN ('GM001', 'PN001', 'KZK-2026');

-- The save stores the number of a sequential code in the kind's counter.
UPDATE referanslar SET referans = 1 WHERE tabloadi IN ('GOMLEK', 'PANTOLON') AND (referans IS NULL OR referans < 1);
