-- The administrator's delete of a ledger row from the account hub has a right of its own.
UPDATE OR INSERT INTO formlar (formno, formunvan, tip) VALUES (184110, 'Özel Cari Ekranı Hareket Silme', 'RAPOR')
  MATCHING (formno);
