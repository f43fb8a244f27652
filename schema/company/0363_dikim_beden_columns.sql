-- The columns of the sewing instruction's per-size and variant tables that the per-size and
-- variant forms write; the model card made the tables with their key only. Only what is
-- missing is added.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'OLCU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD olcu VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'BEDEN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD beden VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD miktar DOUBLE PRECISION';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'VARYANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD varyant VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'RENK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD renk VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'BEDEN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD beden VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'ADET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD adet DOUBLE PRECISION';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'VARYANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD varyant VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'DEGER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD deger INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'VARYANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD varyant VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'VARYANTDEGER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD varyantdeger VARCHAR(100)';
END^

SET TERM ; ^
