-- The writer mark of every stock document header: the form number of the screen that wrote
-- it (the store terminal writes its form number + 1000000), so a screen never changes or
-- deletes a document another kind of screen wrote. Every header is keyed on hareketno
-- already; the count slip's tables come later and get the column when they exist.
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASNAKIL' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basnakil ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASNAKILFIYATLI' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basnakilfiyatli ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSARF' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassarf ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSAYIMFARK' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassayimfark ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASURETIMDENMALGIRIS' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basuretimdenmalgiris ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASDEFOLUGIRIS' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basdefolugiris ADD kayit_form INTEGER DEFAULT 0';
  IF (EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSAYIMFISI')
      AND NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSAYIMFISI' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassayimfisi ADD kayit_form INTEGER DEFAULT 0';
END^

SET TERM ; ^

