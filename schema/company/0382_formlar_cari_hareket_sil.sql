-- The administrator's right to delete ledger rows from the account hub's grid.
UPDATE OR INSERT INTO formlar (formno, formunvan, tip) VALUES (184110, 'Özel Cari Ekranı - Hareket Sil', 'RAPOR') MATCHING (formno);
