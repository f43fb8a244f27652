-- What the financial summary converts with: the stock card's cost part in the fourth currency
-- (GBP) beside parts 0 to 2, and all nine rates on the cheque, note and voucher headers (the
-- conversion factor takes nine; the headers kept three).
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'MAL_TOPTUTAR_3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD mal_toptutar_3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR7')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur7 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR8')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur8 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR9')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur9 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR7')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur7 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR8')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur8 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR9')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur9 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR7')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur7 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR8')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur8 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFIS' AND rdb$field_name = 'KUR9')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfis ADD kur9 DOUBLE PRECISION DEFAULT 0';
END^
SET TERM ; ^
