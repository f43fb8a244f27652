-- What a newcomer needs to work the production and wholesale screens on the demo company.
--
-- The autumn sweater's order 9001 as the screens write one: its date and kind, all 42 started
-- pieces through the packing station at its price (32 passed on: the 30 received from
-- production and the 2 defective), the sweater's cost sheet under the knitwear kind's cost
-- elements, and the packer serving that station for knitwear.
UPDATE tek_hr_basuretimemri SET tarih = CURRENT_DATE - 12, saat = '09:40:00', planlanantarih = CURRENT_DATE - 2,
    stokcinsi = 'TRIKO', syskullanici = 'Talvo', systarih = CURRENT_DATE - 12, syssaat = '09:41:00', kapatmatutar = 0
  WHERE uretimemrino = 9001 AND tarih IS NULL;
UPDATE tek_hr_basistasyonhareket SET tarih = CURRENT_DATE - 10, saat = '14:00:00', planlanantarih = CURRENT_DATE - 9,
    stokcinsi = 'TRIKO', fasononay = 0, link_faturasistemno = 0, kayit_form = 132500, syskullanici = 'Talvo',
    systarih = CURRENT_DATE - 10, syssaat = '14:01:00'
  WHERE hareketno = 9001 AND tarih IS NULL;
UPDATE tek_hr_detistasyonhareket SET miktar = 42, bmiktar = 32, birimfiyat = 6, parabirimi = 'TL', kokuesirano = 1,
    okaynakhareketno = 'U-00009001-0001'
  WHERE hareketno = 9001 AND sirano = 1 AND miktar = 30 AND bmiktar = 20;
UPDATE sss_hr_deturetimdenmalgiris SET okaynakhareketno = 'I-00009001-0001'
  WHERE hareketno = 1 AND sirano = 2 AND okaynakhareketno = 'U-00009001-0001';
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('TRIKO', 'ORME', 1) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO tek_pr_istasyon (cinskod, istasyon, istasyonno) VALUES ('TRIKO', 'PAKET', 2) MATCHING (cinskod, istasyon);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) VALUES ('F02', 'TRIKO', 'PAKET')
  MATCHING (paketcikod, cinskod, istasyonkod);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('TRIKO', 'İplik', 'DIGER', 'H', '', 0.45, 380, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('TRIKO', 'Etiket', 'DIGER', 'Y', '', 1, 2.5, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('TRIKO', 'Poşet', 'DIGER', 'A', '', 1, 1.5, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_cinsmaliyet (cinskod, unsur, mcinskod, unsurtip, default_kod, default_miktar, default_bf, default_pb)
  VALUES ('TRIKO', 'İşçilik', 'DIGER', 'G', '', 1, 40, 'TL') MATCHING (cinskod, unsur);
UPDATE OR INSERT INTO sss_kr_modelmaliyet (modelkod, unsur, kod, miktar, bf, pb, oncelik)
  VALUES ('KZK-2026', 'İplik', '', 0.45, 380, 'TL', 4) MATCHING (modelkod, unsur);
UPDATE OR INSERT INTO sss_kr_modelmaliyet (modelkod, unsur, kod, miktar, bf, pb, oncelik)
  VALUES ('KZK-2026', 'Etiket', '', 1, 2.5, 'TL', 3) MATCHING (modelkod, unsur);
UPDATE OR INSERT INTO sss_kr_modelmaliyet (modelkod, unsur, kod, miktar, bf, pb, oncelik)
  VALUES ('KZK-2026', 'Poşet', '', 1, 1.5, 'TL', 2) MATCHING (modelkod, unsur);
UPDATE OR INSERT INTO sss_kr_modelmaliyet (modelkod, unsur, kod, miktar, bf, pb, oncelik)
  VALUES ('KZK-2026', 'İşçilik', '', 1, 40, 'TL', 1) MATCHING (modelkod, unsur);

-- The shirt workshop also cuts, so a station movement can start at the shirts' first station.
UPDATE OR INSERT INTO sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) VALUES ('F01', 'GOMLEK', 'KESIM')
  MATCHING (paketcikod, cinskod, istasyonkod);
UPDATE OR INSERT INTO sss_pr_paketcistasyon (paketcikod, cinskod, istasyonkod) VALUES ('F01', 'PANTOLON', 'KESIM')
  MATCHING (paketcikod, cinskod, istasyonkod);

-- The demo's orders and movements of the last weeks find their rates: the days before the
-- week of daily rates carry that week's first rates, so the closing list asks for none.
MERGE INTO kurlar k
USING (
  SELECT DATEADD(-(a.n * 10 + b.n) DAY TO CURRENT_DATE) AS tarih, o.parabirimi AS pb, o.aliskur, o.satiskur
  FROM (SELECT 0 AS n FROM rdb$database UNION ALL SELECT 1 FROM rdb$database UNION ALL SELECT 2 FROM rdb$database
        UNION ALL SELECT 3 FROM rdb$database UNION ALL SELECT 4 FROM rdb$database) a
  CROSS JOIN (SELECT 0 AS n FROM rdb$database UNION ALL SELECT 1 FROM rdb$database UNION ALL SELECT 2 FROM rdb$database
        UNION ALL SELECT 3 FROM rdb$database UNION ALL SELECT 4 FROM rdb$database UNION ALL SELECT 5 FROM rdb$database
        UNION ALL SELECT 6 FROM rdb$database UNION ALL SELECT 7 FROM rdb$database UNION ALL SELECT 8 FROM rdb$database
        UNION ALL SELECT 9 FROM rdb$database) b
  CROSS JOIN kurlar o
  WHERE o.tarih = CURRENT_DATE - 6 AND a.n * 10 + b.n BETWEEN 7 AND 45
) r
ON k.tarih = r.tarih AND k.parabirimi = r.pb
WHEN NOT MATCHED THEN
  INSERT (tarih, parabirimi, aliskur, satiskur) VALUES (r.tarih, r.pb, r.aliskur, r.satiskur);
