-- Demo chart: the accounts the demo's settings name and the roots its account lookups offer
-- from (purchases and stock 153, returns 610, discounts 611, the cheque and note positions,
-- fixed assets, loans, partners, wages), each with a posting account, and the walk-in
-- customer's sub-account. The demo build checks that nothing named is missing.

INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '101.02', 'CİRO EDİLEN ÇEKLER', 2, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '101.02');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '101.02.00001', 'CİRO EDİLEN ÇEKLER TL', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '101.02.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '101.03', 'TEMİNATTAKİ ÇEKLER', 2, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '101.03');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '101.03.00001', 'TEMİNATTAKİ ÇEKLER TL', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '101.03.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '121.03', 'TEMİNATTAKİ SENETLER', 2, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '121.03');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '121.03.00001', 'TEMİNATTAKİ SENETLER TL', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '121.03.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '128', 'ŞÜPHELİ TİCARİ ALACAKLAR', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '128');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '128.01', 'KARŞILIKSIZ ÇEKLER', 2, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '128.01');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '128.01.00001', 'KARŞILIKSIZ ÇEKLER TL', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '128.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '128.02', 'KARŞILIKSIZ SENETLER', 2, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '128.02');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '128.02.00001', 'KARŞILIKSIZ SENETLER TL', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '128.02.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '131', 'ORTAKLARDAN ALACAKLAR', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '131');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '131.01.00001', 'ORTAK CARİ HESABI', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '131.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '153', 'TİCARİ MALLAR', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '153');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '153.01', 'HAZIR GİYİM', 2, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '153.01');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '153.01.00001', 'HAZIR GİYİM TİCARİ MALLAR', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '153.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '255', 'DEMİRBAŞLAR', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '255');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '255.01.00001', 'BÜRO DEMİRBAŞLARI', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '255.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '300', 'BANKA KREDİLERİ', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '300');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '300.01.00001', 'GARANTİ BBVA İŞLETME KREDİSİ', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '300.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '335', 'PERSONELE BORÇLAR', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '335');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '335.01.00001', 'ÖDENECEK ÜCRETLER', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '335.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '610', 'SATIŞTAN İADELER', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '610');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '610.01.00001', 'HAZIR GİYİM SATIŞ İADELERİ', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '610.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '611', 'SATIŞ İSKONTOLARI', 1, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '611');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '611.01.00001', 'HAZIR GİYİM SATIŞ İSKONTOLARI', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '611.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '120.01', 'YURT İÇİ ALICILAR', 2, 0, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '120.01');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  SELECT '120.01.00900', 'MAĞAZA PERAKENDE MÜŞTERİSİ', 3, 1, 1, '', 'Talvo' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '120.01.00900');
