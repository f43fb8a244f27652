-- The invoice writes its card instalments without instalment numbers, several to one
-- payment: a unique key on (islemno, taksitno) refuses them. An index serves the lookups.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (EXISTS (SELECT 1 FROM rdb$relation_constraints WHERE rdb$constraint_name = 'UQ_OM_HR_DETKKODEME_TAKSIT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detkkodeme DROP CONSTRAINT uq_om_hr_detkkodeme_taksit';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_HR_DETKKODEME_TAKSIT')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_om_hr_detkkodeme_taksit ON om_hr_detkkodeme (islemno, taksitno)';
END^

SET TERM ; ^
