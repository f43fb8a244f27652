-- Critical levels of the sweater cards in the main warehouse and the store's warehouse: the
-- navy medium runs short in the store, so the main menus' warning and the report show it.

UPDATE OR INSERT INTO sss_pr_kritik (cinskod, stokkod, depokod, miktar) VALUES ('TRIKO', 'KZK-2026-LAC-M', 'MERKEZ', 20)
  MATCHING (stokkod, depokod);
UPDATE OR INSERT INTO sss_pr_kritik (cinskod, stokkod, depokod, miktar) VALUES ('TRIKO', 'KZK-2026-LAC-L', 'MERKEZ', 15)
  MATCHING (stokkod, depokod);
UPDATE OR INSERT INTO sss_pr_kritik (cinskod, stokkod, depokod, miktar) VALUES ('TRIKO', 'KZK-2026-EKR-M', 'MERKEZ', 10)
  MATCHING (stokkod, depokod);
UPDATE OR INSERT INTO sss_pr_kritik (cinskod, stokkod, depokod, miktar) VALUES ('TRIKO', 'KZK-2026-LAC-M', 'MAGAZA1', 40)
  MATCHING (stokkod, depokod);
UPDATE OR INSERT INTO sss_pr_kritik (cinskod, stokkod, depokod, miktar) VALUES ('TRIKO', 'KZK-2026-EKR-M', 'MAGAZA1', 5)
  MATCHING (stokkod, depokod);
