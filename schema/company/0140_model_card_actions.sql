-- What the model card's further actions read and update: the sewing instructions with their
-- size and variant tables, the production-order headers and lines, and the station columns
-- the counts read (only where missing; their own documents add the rest).

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_KR_DIKIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_kr_dikim (
      hareketno  BIGINT NOT NULL,
      modelkod   VARCHAR(50),
      CONSTRAINT pk_tek_kr_dikim PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMASORTI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimasorti (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimbeden (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimbedenadet (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMOLCU')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimolcu (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimvaryant (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimvaryantdeger (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basuretimemri (
      uretimemrino  BIGINT NOT NULL,
      silindi       INTEGER DEFAULT 0,
      CONSTRAINT pk_tek_hr_basuretimemri PRIMARY KEY (uretimemrino))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_deturetimemri (
      uretimemrino  BIGINT NOT NULL,
      modelkod      VARCHAR(50),
      bmiktar       DOUBLE PRECISION DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'ISTASYONNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD istasyonno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD modelkod VARCHAR(50)';
END^

SET TERM ; ^

CREATE INDEX ix_tek_kr_dikim_model ON tek_kr_dikim (modelkod);
CREATE INDEX ix_tek_hr_deturetimemri_model ON tek_hr_deturetimemri (modelkod);
