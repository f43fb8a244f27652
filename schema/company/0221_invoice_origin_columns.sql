-- Invoice headers: the movements a waybill or an invoice was made from, which the purchase
-- documents look up to find their own waybill. Another screen family may add them first.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINTABLO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD origintablo VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINIDLER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD originidler VARCHAR(4000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD silindi INTEGER DEFAULT 0';
END^

SET TERM ; ^
