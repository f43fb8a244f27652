-- Chart of accounts: the level, the cost centre and who created the account.
-- duzey follows the length of hesapno (1-2: 0, 3: 1, 4-6: 2, 7-12: 3).
ALTER TABLE om_kr_hesapplani
  ADD duzey         INTEGER DEFAULT 0,
  ADD masraf        VARCHAR(100) DEFAULT '',
  ADD syskullanici  VARCHAR(50),
  ADD systarih      DATE,
  ADD syssaat       TIME;

-- The delete of an account asks whether any voucher line names it.
CREATE INDEX ix_om_hr_detfis_hesapno ON om_hr_detfis (hesapno);
