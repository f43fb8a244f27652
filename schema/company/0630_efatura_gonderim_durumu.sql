-- The e-document sending state of an invoice: ftgonderim 1 while a send is out at the
-- integrator with the number and ETTN it carries (ftgonderimno, ftgonderimettn); 0 otherwise.
-- A marked invoice is never sent again until its outcome is known.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FTGONDERIM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ftgonderim INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FTGONDERIMNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ftgonderimno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FTGONDERIMETTN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ftgonderimettn VARCHAR(40)';
END^

SET TERM ; ^
