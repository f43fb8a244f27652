-- Exchange differences of the demo company: a TL cheque receipt from a customer kept in EUR,
-- one cheque due ten days ago at an account rate the euro has since left behind (the
-- wizard's due list) and one due next month (its not-yet-due list), with the day's rates.

UPDATE OR INSERT INTO om_kr_mskart (kebir, kartno, unvan, mstip, il, ulke, onmhshesapno, defaultpb, kurfarki, aktif)
  VALUES ('120', '0540', 'Berlin Mode GmbH', 'TOP', 'Berlin', 'Almanya', '120.01.00540', 'EUR', 1, 1)
  MATCHING (kebir, kartno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif)
  VALUES ('120.01.00540', 'Berlin Mode GmbH', 1, 1) MATCHING (hesapno);

UPDATE OR INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur)
  VALUES (CURRENT_DATE - 10, 'EUR', 50.35, 50.6) MATCHING (tarih, parabirimi);
UPDATE OR INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur)
  VALUES (CURRENT_DATE - 10, 'USD', 42.95, 43.1) MATCHING (tarih, parabirimi);

UPDATE OR INSERT INTO om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, parabirimi,
    karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi, systarih, syssaat,
    syskullanici)
  VALUES ('{00009540-0000-4000-8000-000000000000}', 9540, 0, 'M0540', '101.01.00001', CURRENT_DATE - 45,
    CURRENT_DATE - 45, '11:20:00', 'TL', '0', 0, 0, 1, 'Berlin Mode çekleri', '1', '0', 41.8, 48.9, 55.7, 0,
    CURRENT_DATE - 45, '11:22:00', 'Talvo') MATCHING (bordrono);

UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum, flgkurfarkibitti)
  VALUES ('{00009540-0000-4000-8000-000000000000}', 9540, 1, 'M9540', '0075101', '62', '401', CURRENT_DATE - 10, 97800,
    'Berlin Mode GmbH', 'TR61 0006 2000 4010 0006 7510 01', 'EUR', 48.9, 'PORTFOY', '101.01.00001', 9540, '0', '',
    '101.01.00001', 0, 1, 0) MATCHING (bordrono, sirano);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, cekhesapno,
    cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, sonlink_carihareketno, ilkyerhesapno,
    obordrono, sondurum, flgkurfarkibitti)
  VALUES ('{00009540-0000-4000-8000-000000000000}', 9540, 2, 'M9541', '0075102', '62', '401', CURRENT_DATE + 30, 48900,
    'Berlin Mode GmbH', 'TR61 0006 2000 4010 0006 7510 01', 'EUR', 48.9, 'PORTFOY', '101.01.00001', 9540, '0', '',
    '101.01.00001', 0, 1, 0) MATCHING (bordrono, sirano);

UPDATE referanslar SET referans = 9540 WHERE tabloadi = 'BordroNo' AND referans < 9540;
UPDATE referanslar SET referans = 9541 WHERE tabloadi = 'M_BelgeNo' AND referans < 9541;
