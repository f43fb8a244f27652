-- The sample cards a new model is copied from: their further pictures and cost totals, and
-- their cost lines and stations (only where missing; the sample cards' own work adds the rest).

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_NUMUNEKART' AND rdb$field_name = 'RESIM2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_numunekart ADD resim2 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_NUMUNEKART' AND rdb$field_name = 'RESIM3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_numunekart ADD resim3 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_NUMUNEKART' AND rdb$field_name = 'RESIM4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_numunekart ADD resim4 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_NUMUNEKART' AND rdb$field_name = 'MAL_TOPTUTAR_0')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_numunekart ADD mal_toptutar_0 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_NUMUNEKART' AND rdb$field_name = 'MAL_TOPTUTAR_1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_numunekart ADD mal_toptutar_1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_NUMUNEKART' AND rdb$field_name = 'MAL_TOPTUTAR_2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_numunekart ADD mal_toptutar_2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_NUMUNEMALIYET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_numunemaliyet (
      modelkod  VARCHAR(50) NOT NULL,
      unsur     VARCHAR(100),
      kod       VARCHAR(100),
      miktar    DOUBLE PRECISION DEFAULT 0,
      bf        DOUBLE PRECISION DEFAULT 0,
      pb        VARCHAR(10),
      unvan     VARCHAR(200))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_NUMUNEISTASYON')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_numuneistasyon (
      modelkod     VARCHAR(50) NOT NULL,
      sirano       INTEGER DEFAULT 0,
      istasyonkod  VARCHAR(50),
      pb           VARCHAR(10),
      tutar        DOUBLE PRECISION DEFAULT 0,
      vfason       VARCHAR(50))';
END^

SET TERM ; ^

CREATE INDEX ix_sss_kr_numunemaliyet_model ON sss_kr_numunemaliyet (modelkod);
CREATE INDEX ix_sss_kr_numuneistasyon_model ON sss_kr_numuneistasyon (modelkod);
