-- The production reports narrow by model: the statement and the tracking through the movement
-- view, the overview and the special report over the lines.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETISTASYON_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detistasyon_model ON tek_hr_detistasyonhareket (modelkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETFIRE_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detfire_model ON tek_hr_detfirehareket (modelkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETURETIMEMRI_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_deturetimemri_model ON tek_hr_deturetimemri (modelkod)';
END^

SET TERM ; ^
