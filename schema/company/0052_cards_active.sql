-- Warehouses and stores made before their active flag existed are active (the flag's
-- columns are committed by the scripts before this one).
UPDATE sss_kr_depo SET flgaktif = 1 WHERE flgaktif IS NULL;
UPDATE sss_kr_magaza SET flgaktif = 1 WHERE flgaktif IS NULL;
