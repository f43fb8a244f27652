-- What the production receipts touch of production and the sales orders: the production
-- order and station movement rows whose passed-on quantity they move, the subcontractor's
-- account and the sales-order line status. The production screens own these tables; each
-- is made or extended here only where it is still missing.
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basuretimemri (uretimemrino BIGINT NOT NULL, aciklama VARCHAR(300), pono VARCHAR(50), silindi INTEGER DEFAULT 0, CONSTRAINT pk_tek_hr_basuretimemri PRIMARY KEY (uretimemrino))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_deturetimemri (uretimemrino BIGINT NOT NULL, sirano INTEGER NOT NULL, CONSTRAINT pk_tek_hr_deturetimemri PRIMARY KEY (uretimemrino, sirano))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basistasyonhareket (hareketno BIGINT NOT NULL, aciklama VARCHAR(300), silindi INTEGER DEFAULT 0, CONSTRAINT pk_tek_hr_basistasyonhareket PRIMARY KEY (hareketno))';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'PONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD pono VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD silindi INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'KAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD kaynakhareketno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'SIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD siparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'SIPSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD sipsno INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'ISTASYONNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD istasyonno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'FASONCUKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD fasoncukod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD silindi INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'BASSARF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD bassarf VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'FIREMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD firemiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kaynakhareketno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KOKUENO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kokueno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KOKUESIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kokuesirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KOKUESIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kokuesiparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KOKUEPONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kokuepono VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KOKUESIPSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kokuesipsno INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASDEFOLUGIRIS' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basdefolugiris ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASDEFOLUGIRIS' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basdefolugiris ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASDEFOLUGIRIS' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basdefolugiris ADD sysupdsaat TIME';
END^

SET TERM ; ^
