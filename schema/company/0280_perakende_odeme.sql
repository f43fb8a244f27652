-- Card instalments of retail sales, and the sale's link to the return that holds the goods
-- its exchange took back. Guarded: another change may bring the same table or column.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETKKODEMEPERAKENDE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_detkkodemeperakende (
      islemno          VARCHAR(30) NOT NULL,
      taksitno         INTEGER NOT NULL,
      vade             DATE,
      tutar            DOUBLE PRECISION DEFAULT 0,
      link_onmhsfisno  VARCHAR(30))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETKKODEMEPERAKENDE' AND rdb$field_name = 'ISLEMNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detkkodemeperakende ADD islemno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETKKODEMEPERAKENDE' AND rdb$field_name = 'TAKSITNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detkkodemeperakende ADD taksitno INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETKKODEMEPERAKENDE' AND rdb$field_name = 'VADE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detkkodemeperakende ADD vade DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETKKODEMEPERAKENDE' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detkkodemeperakende ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETKKODEMEPERAKENDE' AND rdb$field_name = 'LINK_ONMHSFISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detkkodemeperakende ADD link_onmhsfisno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$relation_name = 'OM_HR_DETKKODEMEPERAKENDE' AND rdb$index_name = 'IX_DETKKODEMEPERAKENDE_ISLEMNO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detkkodemeperakende_islemno ON om_hr_detkkodemeperakende (islemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPERAKENDE' AND rdb$field_name = 'DEGISIMHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basperakende ADD degisimhareketno BIGINT DEFAULT 0';
END^

SET TERM ; ^
