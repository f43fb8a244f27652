-- Warehouses made before the active flag are active (its own script: the column must be
-- committed before rows can use it).
UPDATE sss_kr_depo SET flgaktif = 1 WHERE flgaktif IS NULL;
