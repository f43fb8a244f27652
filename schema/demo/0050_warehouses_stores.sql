-- Warehouse and store cards of the demo company: the two warehouses with their properties,
-- kinds and user lists, a second shop warehouse, the negative-stock warning warehouses, and
-- the two stores with their warehouses and cash, bank, card and cheque accounts.

UPDATE sss_kr_depo SET tarih = CURRENT_DATE - 60, saat = '09:00:00', flgaktif = 1, calisansayisi = '8',
    semtil = 'Merter / İstanbul', carino = 'S0001', syskullanici = 'Talvo', systarih = CURRENT_DATE - 60,
    syssaat = '09:00:00'
  WHERE depokod = 'MERKEZ';
UPDATE sss_kr_depo SET tarih = CURRENT_DATE - 45, saat = '10:30:00', flgaktif = 1, calisansayisi = '3',
    semtil = 'Alsancak / İzmir', syskullanici = 'Talvo', systarih = CURRENT_DATE - 45, syssaat = '10:30:00'
  WHERE depokod = 'MAGAZA1';
UPDATE OR INSERT INTO sss_kr_depo (depokod, unvan, tarih, saat, flgaktif, calisansayisi, semtil, syskullanici,
    systarih, syssaat)
  VALUES ('MAGAZA2', 'Nişantaşı Mağaza Deposu', CURRENT_DATE - 30, '11:00:00', 1, '2', 'Nişantaşı / İstanbul',
    'Talvo', CURRENT_DATE - 30, '11:00:00') MATCHING (depokod);

UPDATE OR INSERT INTO sss_kr_depoozellik (depokod, sirano, veri, unvan) VALUES ('MERKEZ', 1, 'Raf Sayısı', '120') MATCHING (depokod, sirano);
UPDATE OR INSERT INTO sss_kr_depoozellik (depokod, sirano, veri, unvan) VALUES ('MERKEZ', 2, 'Alan', '850 m2') MATCHING (depokod, sirano);
UPDATE OR INSERT INTO sss_kr_depoozellik (depokod, sirano, veri, unvan) VALUES ('MERKEZ', 3, 'Sorumlu', 'Hakan Yıldız') MATCHING (depokod, sirano);
UPDATE OR INSERT INTO sss_kr_depoozellik (depokod, sirano, veri, unvan) VALUES ('MAGAZA1', 1, 'Alan', '140 m2') MATCHING (depokod, sirano);
UPDATE OR INSERT INTO sss_kr_depoozellik (depokod, sirano, veri, unvan) VALUES ('MAGAZA1', 2, 'Vitrin', '2') MATCHING (depokod, sirano);

UPDATE OR INSERT INTO sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir)
  VALUES ('KUMAS', 'Kumaş', 1, 0, 0) MATCHING (cinskod);
UPDATE OR INSERT INTO sss_kr_cins (cinskod, unvan, flg_alinabilir, flg_satilabilir, flg_uretilebilir)
  VALUES ('AKSESUAR', 'Aksesuar', 1, 1, 0) MATCHING (cinskod);
UPDATE OR INSERT INTO sss_pr_depocinsleri (depokod, cinskod) VALUES ('MERKEZ', 'TRIKO') MATCHING (depokod, cinskod);
UPDATE OR INSERT INTO sss_pr_depocinsleri (depokod, cinskod) VALUES ('MERKEZ', 'KUMAS') MATCHING (depokod, cinskod);
UPDATE OR INSERT INTO sss_pr_depocinsleri (depokod, cinskod) VALUES ('MERKEZ', 'AKSESUAR') MATCHING (depokod, cinskod);
UPDATE OR INSERT INTO sss_pr_depocinsleri (depokod, cinskod) VALUES ('MAGAZA1', 'TRIKO') MATCHING (depokod, cinskod);
UPDATE OR INSERT INTO sss_pr_depocinsleri (depokod, cinskod) VALUES ('MAGAZA2', 'TRIKO') MATCHING (depokod, cinskod);

-- The demo user is warned of the main warehouse's critical stock and approves transfers
-- into the shops.
UPDATE OR INSERT INTO sss_pr_depokritik (depokod, kullaniciadi) VALUES ('MERKEZ', 'Talvo') MATCHING (depokod, kullaniciadi);
UPDATE OR INSERT INTO sss_pr_deponakil (depokod, kullaniciadi) VALUES ('MAGAZA1', 'Talvo') MATCHING (depokod, kullaniciadi);
UPDATE OR INSERT INTO sss_pr_deponakil (depokod, kullaniciadi) VALUES ('MAGAZA2', 'Talvo') MATCHING (depokod, kullaniciadi);
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('DEPO', 'MAGAZA2', 'Talvo', 1) MATCHING (tip, kartno, kullaniciadi);

UPDATE OR INSERT INTO sss_pr_uyaridepolari (depokod) VALUES ('MAGAZA1') MATCHING (depokod);
UPDATE OR INSERT INTO sss_pr_uyaridepolari (depokod) VALUES ('MAGAZA2') MATCHING (depokod);

UPDATE sss_kr_magaza SET tarih = CURRENT_DATE - 45, saat = '10:30:00', flgaktif = 1, depokod = 'MAGAZA1',
    kasa = '100.01.00002', banka = '102.01.00001', kredikarti = '108.01.00001', cek = '101.01.00001',
    syskullanici = 'Talvo', systarih = CURRENT_DATE - 45, syssaat = '10:30:00'
  WHERE magazakod = '001';
UPDATE OR INSERT INTO sss_kr_magaza (magazakod, unvan, tarih, saat, flgaktif, depokod, kasa, banka, kredikarti, cek,
    syskullanici, systarih, syssaat)
  VALUES ('002', 'Nişantaşı Mağaza', CURRENT_DATE - 30, '11:00:00', 1, 'MAGAZA2;MERKEZ', '100.01.00001',
    '102.01.00002', '108.01.00001', '', 'Talvo', CURRENT_DATE - 30, '11:00:00') MATCHING (magazakod);
UPDATE referanslar SET referans = 2 WHERE tabloadi = 'MagazaHareketNo' AND referans < 2;
