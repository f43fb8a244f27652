-- Demo chart: the accounts the VAT keys (om_pr_kdvrooter) name. An invoice's VAT line posts
-- to them, and no posting goes to an account the chart does not hold.

INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191', 'İNDİRİLECEK KDV', 1, 0, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.01', 'İNDİRİLECEK KDV - ALIŞ', 2, 0, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.01');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.02', 'İNDİRİLECEK KDV - ALIŞ İADE', 2, 0, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.02');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391', 'HESAPLANAN KDV', 1, 0, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.01', 'HESAPLANAN KDV - SATIŞ', 2, 0, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.01');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.02', 'HESAPLANAN KDV - SATIŞ İADE', 2, 0, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.02');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.01.00001', 'İNDİRİLECEK KDV %1', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.01.00008', 'İNDİRİLECEK KDV %8', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.01.00008');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.01.00010', 'İNDİRİLECEK KDV %10', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.01.00010');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.01.00018', 'İNDİRİLECEK KDV %18', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.01.00018');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.01.00020', 'İNDİRİLECEK KDV %20', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.01.00020');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.02.00001', 'ALIŞ İADE KDV %1', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.02.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.02.00008', 'ALIŞ İADE KDV %8', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.02.00008');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.02.00010', 'ALIŞ İADE KDV %10', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.02.00010');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.02.00018', 'ALIŞ İADE KDV %18', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.02.00018');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '191.02.00020', 'ALIŞ İADE KDV %20', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '191.02.00020');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.01.00001', 'HESAPLANAN KDV %1', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.01.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.01.00008', 'HESAPLANAN KDV %8', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.01.00008');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.01.00010', 'HESAPLANAN KDV %10', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.01.00010');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.01.00018', 'HESAPLANAN KDV %18', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.01.00018');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.01.00020', 'HESAPLANAN KDV %20', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.01.00020');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.02.00001', 'SATIŞ İADE KDV %1', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.02.00001');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.02.00008', 'SATIŞ İADE KDV %8', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.02.00008');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.02.00010', 'SATIŞ İADE KDV %10', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.02.00010');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.02.00018', 'SATIŞ İADE KDV %18', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.02.00018');
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '391.02.00020', 'SATIŞ İADE KDV %20', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '391.02.00020');
