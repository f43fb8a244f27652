-- A closed sale writes the invoice, its ledger rows and the closing cash receipt in the
-- despatch's own save. The invoice columns it fills are added where an older company lacks
-- them (other documents add invoice columns too, so each only when missing).

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINIDLER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD originidler VARCHAR(4000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'LINK_CARIHAREKETNOLAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD link_carihareketnolar VARCHAR(1000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'DTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD dtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'DSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD dsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'NAKIT_TUTAR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD nakit_tutar2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'MUSTERITEMSILCI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD musteritemsilci VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'BCODE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD bcode DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'TCODE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD tcode DOUBLE PRECISION DEFAULT 0';
END^

SET TERM ; ^
