-- The marketplace sales documents as the outside source writes them: every header column the
-- marketplace document reads or marks, and its lines. Guarded: the invoice tables made a first
-- header already, and other screens may add to it.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD id VARCHAR(40)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'DEPOKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD depokod VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'MAGAZA_KOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD magaza_kod VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'MUSTERITEMSILCI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD musteritemsilci VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD aciklama VARCHAR(250)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'ULKE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD ulke VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_MUSTERI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_musteri VARCHAR(150)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_YETKILI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_yetkili VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_VERGINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_vergino VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_VERGIDAIRESI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_vergidairesi VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_TEL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_tel VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_SEMT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_semt VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_IL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_il VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_ULKE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_ulke VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'FB_ADRES')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD fb_adres VARCHAR(250)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'PAZARYERIDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD pazaryeridurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETPAZARYERI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detpazaryeri (
      id            BIGINT GENERATED BY DEFAULT AS IDENTITY,
      hareketno     BIGINT NOT NULL,
      sirano        INTEGER,
      modelkod      VARCHAR(50),
      barkodno      VARCHAR(50),
      stokkod       VARCHAR(200),
      miktar        DOUBLE PRECISION DEFAULT 0,
      listefiyat    DOUBLE PRECISION DEFAULT 0,
      iskonto       DOUBLE PRECISION DEFAULT 0,
      iskontotutar  DOUBLE PRECISION DEFAULT 0,
      birimfiyat    DOUBLE PRECISION DEFAULT 0,
      bcode         DOUBLE PRECISION DEFAULT 0,
      parabirimi    VARCHAR(5),
      tutar         DOUBLE PRECISION DEFAULT 0,
      kdvoran       DOUBLE PRECISION DEFAULT 0,
      kdvtutar      DOUBLE PRECISION DEFAULT 0,
      toptutar      DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_sss_hr_detpazaryeri PRIMARY KEY (id))';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETPAZARYERI_HAREKETNO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detpazaryeri_hareketno ON sss_hr_detpazaryeri (hareketno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASPAZARYERI_DEPOKOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baspazaryeri_depokod ON sss_hr_baspazaryeri (depokod)';
END^

SET TERM ; ^
