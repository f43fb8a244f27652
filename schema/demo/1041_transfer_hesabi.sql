-- Demo: the bank transfer posts its debit line to the TRANSFER account itself, so the demo's
-- TRANSFER setting names a posting account of the chart, not the group "102".
INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf)
  SELECT '102.01.00099', 'HAVALE TRANSFER HESABI', 3, 1, 1, '' FROM rdb$database
  WHERE NOT EXISTS (SELECT 1 FROM om_kr_hesapplani WHERE hesapno = '102.01.00099');
UPDATE om_pr_rooter SET veri = '102.01.00099' WHERE nitelik = 'TRANSFER' AND veri = '102';
