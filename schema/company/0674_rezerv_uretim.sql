-- The reservation for production as the task list writes it: header and line columns beside
-- the ones the stock figures read (only what is missing).
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_basstokrezerveuretim (hareketno BIGINT NOT NULL, siparisno BIGINT DEFAULT 0, CONSTRAINT pk_sss_hr_basstokrezerveuretim PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detstokrezerveuretim (hareketno BIGINT NOT NULL, stokkod VARCHAR(100), miktar DOUBLE PRECISION DEFAULT 0, aktif INTEGER DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'DEPOKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD depokod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'REZERVDEPOKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD rezervdepokod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basstokrezerveuretim ADD aciklama VARCHAR(200)';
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
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD barkodno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSTOKREZERVE_HNO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detstokrezerve_hno ON sss_hr_detstokrezerveuretim (hareketno)';
  IF (NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'RezervHareketNo')) THEN
    INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('RezervHareketNo', 0, '');
END^

SET TERM ; ^
