-- The numbers of the movements an invoice was made from, separated by commas: the account
-- hub opens the first one. The invoicing screens extend the same table; only what is
-- missing is added.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINIDLER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD originidler VARCHAR(4000)';
END^

SET TERM ; ^
