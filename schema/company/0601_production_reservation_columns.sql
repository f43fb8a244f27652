-- Production reservations of a sales order's materials: the header and line columns the
-- reservation screen writes, and the index its stock lookups read by material and state.
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'DEPOKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD depokod VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'REZERVDEPOKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD rezervdepokod VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD silindi INTEGER DEFAULT 0';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD barkodno VARCHAR(50)';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSTOKREZERVE_STOKAKTIF')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detstokrezerve_stokaktif ON sss_hr_detstokrezerveuretim (stokkod, aktif)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSTOKREZERVE_NO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detstokrezerve_no ON sss_hr_detstokrezerveuretim (hareketno)';
END^

SET TERM ; ^
