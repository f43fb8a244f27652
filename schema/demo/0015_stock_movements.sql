-- A few stock movements of the demo company: two warehouses, three knitwear stock cards of
-- one model, a goods receipt from a supplier, a transfer to the shop and a despatch to a
-- customer, so the stock reports and quantity checks have something to show.

UPDATE OR INSERT INTO sss_kr_depo (depokod, unvan) VALUES ('MERKEZ', 'Merkez Depo') MATCHING (depokod);
UPDATE OR INSERT INTO sss_kr_depo (depokod, unvan) VALUES ('MAGAZA1', 'Alsancak Mağaza Deposu') MATCHING (depokod);
UPDATE OR INSERT INTO sss_kr_magaza (magazakod, unvan) VALUES ('001', 'Alsancak Mağaza') MATCHING (magazakod);
UPDATE OR INSERT INTO sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir)
  VALUES ('TRIKO', 'Triko', 1, 1, 1) MATCHING (cinskod);

UPDATE OR INSERT INTO sss_kr_modelkart (modelkod, unvan) VALUES ('KZK-2026', 'Balıkçı Yaka Kazak') MATCHING (modelkod);
UPDATE OR INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod, nitelikveri1)
  VALUES ('KZK-2026-LAC-M', 'KZK-2026', 'Balıkçı Yaka Kazak Lacivert M', '8690000100011', 'TRIKO', 'LACİVERT') MATCHING (stokkod);
UPDATE OR INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod, nitelikveri1)
  VALUES ('KZK-2026-LAC-L', 'KZK-2026', 'Balıkçı Yaka Kazak Lacivert L', '8690000100028', 'TRIKO', 'LACİVERT') MATCHING (stokkod);
UPDATE OR INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, barkod, cinskod, nitelikveri1)
  VALUES ('KZK-2026-EKR-M', 'KZK-2026', 'Balıkçı Yaka Kazak Ekru M', '8690000100035', 'TRIKO', 'EKRU') MATCHING (stokkod);

UPDATE OR INSERT INTO om_kr_mskart (kebir, kartno, unvan, ulke, il, bolge)
  VALUES ('320', '0001', 'Ege Örme Tekstil A.Ş.', 'Türkiye', 'İzmir', 'Ege') MATCHING (kebir, kartno);
UPDATE OR INSERT INTO om_kr_mskart (kebir, kartno, unvan, ulke, il, bolge)
  VALUES ('120', '0001', 'Moda Butik Ltd. Şti.', 'Türkiye', 'Ankara', 'İç Anadolu') MATCHING (kebir, kartno);

-- Goods receipt 1: 60 pieces from the supplier into the main warehouse, in TL.
UPDATE OR INSERT INTO sss_hr_basmalgiris (id, hareketno, carino, depokod, aciklama, tarih, saat, irsaliyeno,
    syskullanici, systarih, syssaat, link_faturasistemno, parabirimi, kur1, kur2, kur3, silindi, kayit_form)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E501}', 1, 'S0001', 'MERKEZ', 'Sonbahar triko alımı',
    CURRENT_DATE - 20, '10:15:00', '1', 'Talvo', CURRENT_DATE - 20, '10:16:00', 0, 'TL', 0, 0, 0, 0, 0)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E501}', 1, 1, 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', 25,
    'P2026-01', 'TL', 420, 0, 0, 420, 0, 10500, 10, 1050, 11550) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E501}', 1, 2, 'KZK-2026', '8690000100028', 0, 'KZK-2026-LAC-L', 20,
    'P2026-01', 'TL', 420, 0, 0, 420, 0, 8400, 10, 840, 9240) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detmalgiris (id, hareketno, sirano, modelkod, barkodno, siparisno, stokkod, miktar,
    partino, parabirimi, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E501}', 1, 3, 'KZK-2026', '8690000100035', 0, 'KZK-2026-EKR-M', 15,
    'P2026-02', 'TL', 440, 0, 0, 440, 0, 6600, 10, 660, 7260) MATCHING (hareketno, sirano);

-- Transfer 1: part of the receipt to the shop.
UPDATE OR INSERT INTO sss_hr_basnakil (id, hareketno, geldigidepokod, gittigidepokod, aciklama, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, onay, silindi)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E502}', 1, 'MERKEZ', 'MAGAZA1', 'Mağaza sevkiyatı',
    CURRENT_DATE - 15, '09:30:00', 1, 'Talvo', CURRENT_DATE - 15, '09:31:00', 1, 0)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detnakil (id, hareketno, sirano, modelkod, stokkod, partino, miktar, barkodno, birimfiyat)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E502}', 1, 1, 'KZK-2026', 'KZK-2026-LAC-M', 'P2026-01', 8,
    '8690000100011', 420) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detnakil (id, hareketno, sirano, modelkod, stokkod, partino, miktar, barkodno, birimfiyat)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E502}', 1, 2, 'KZK-2026', 'KZK-2026-EKR-M', 'P2026-02', 5,
    '8690000100035', 440) MATCHING (hareketno, sirano);

-- Despatch 1: a wholesale delivery to the customer from the main warehouse.
UPDATE OR INSERT INTO sss_hr_bassevk (id, magaza_kod, hareketno, carino, depokod, aciklama, parabirimi, tarih, saat,
    irsaliyeno, syskullanici, systarih, syssaat, link_faturasistemno, kur1, kur2, kur3, durum, ilkmik, ilktut,
    silindi, kayit_form)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E503}', '001', 1, 'M0001', 'MERKEZ', 'Kış sezonu ön sipariş teslimi', 'TL',
    CURRENT_DATE - 10, '14:00:00', 1, 'Talvo', CURRENT_DATE - 10, '14:02:00', 0, 0, 0, 0, 1, 12, 10560, 0, 230100)
  MATCHING (hareketno);
UPDATE OR INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, stokkod, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E503}', 1, 1, 'MERKEZ', 'KZK-2026', '8690000100011', 0, 'KZK-2026-LAC-M', '',
    6, 800, 0, 0, 800, 0, 'TL', 4800, 10, 480, 5280) MATCHING (hareketno, sirano);
UPDATE OR INSERT INTO sss_hr_detsevk (id, hareketno, sirano, depokod, modelkod, barkodno, siparisno, stokkod, partino,
    miktar, listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar)
  VALUES ('{5D0C1F7A-1B2C-4D3E-8F90-A1B2C3D4E503}', 1, 2, 'MERKEZ', 'KZK-2026', '8690000100028', 0, 'KZK-2026-LAC-L', '',
    6, 800, 0, 0, 800, 0, 'TL', 4800, 10, 480, 5280) MATCHING (hareketno, sirano);

-- The user works for the demo shop.
UPDATE OR INSERT INTO sss_pr_magazakritik (kullaniciadi, magazakod) VALUES ('Talvo', '001') MATCHING (kullaniciadi, magazakod);

-- The counters continue after the sample documents.
UPDATE referanslar SET referans = 1 WHERE tabloadi IN ('MalGirisHareketNo', 'NakilHareketNo', 'SevkHareketNo') AND referans < 1;
