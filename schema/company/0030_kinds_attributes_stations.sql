-- Kinds with their attributes and production stations. The kind table exists already with
-- its code, title and use flags; only its missing columns are added (another screen may
-- have added some of them).

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'BARKODAYRAC')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD barkodayrac INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'FLG_BARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD flg_barkod INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'SONBARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD sonbarkod BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'SONSERIBARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD sonseribarkod BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'SONASORTIBARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD sonasortibarkod BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'SONKALITEBARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD sonkalitebarkod BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'DEFAULTSATISHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD defaultsatishesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'DEFAULTSATISISKONTOHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD defaultsatisiskontohesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'DEFAULTALISHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD defaultalishesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'DEFAULTALISISKONTOHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD defaultalisiskontohesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'FLG_MODEL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD flg_model VARCHAR(1)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'SKFMK_UNVANUZUNLUK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD skfmk_unvanuzunluk INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'FLG_PARTINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD flg_partino VARCHAR(1)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'FLG_YIKAMATALIMATI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD flg_yikamatalimati VARCHAR(1)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_CINS' AND rdb$field_name = 'FLG_KULLANIMKLAVUZU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_cins ADD flg_kullanimklavuzu VARCHAR(1)';

  -- The kinds screen asks whether any card of a kind holds an attribute value.
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_SSS_KR_STOKKART_CINSKOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_sss_kr_stokkart_cinskod ON sss_kr_stokkart (cinskod)';
END^

SET TERM ; ^

-- Attributes of a kind: the one numbered N fills column nitelikveriN of the kind's stock
-- cards (1 colour, 2 size). nitelikkod is also the key of the attribute's values.
CREATE TABLE sss_kr_cinsnitelik (
  cinskod     VARCHAR(50) NOT NULL,
  nitelikkod  VARCHAR(50) NOT NULL,
  unvan       VARCHAR(50),
  nitelikno   INTEGER,
  CONSTRAINT pk_sss_kr_cinsnitelik PRIMARY KEY (cinskod, nitelikkod)
);

-- Production stations of a kind; readers order by istasyonno.
CREATE TABLE tek_pr_istasyon (
  cinskod     VARCHAR(50) NOT NULL,
  istasyon    VARCHAR(50) NOT NULL,
  istasyonno  INTEGER,
  CONSTRAINT pk_tek_pr_istasyon PRIMARY KEY (cinskod, istasyon)
);
