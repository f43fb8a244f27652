-- The screen that wrote a store exchange (262000), as its return and cash receipt carry it.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPERAKENDEDEGISIM' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basperakendedegisim ADD kayit_form INTEGER DEFAULT 0';
END^

SET TERM ; ^
