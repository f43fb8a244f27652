-- Warehouse cards: the columns of the card beyond code and name, its free property rows, the
-- kinds of goods it holds, its critical-stock and transfer-approval users, the company-wide
-- negative-stock warning warehouses and the critical levels per stock card and warehouse.
-- Columns and tables are added only where earlier work has not. (No PSQL variables: the
-- driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'FLGAKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD flgaktif INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'CALISANSAYISI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD calisansayisi VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SEMTIL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD semtil VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'RESIMYOLU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD resimyolu VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DEPO' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_depo ADD sysupdkullanici VARCHAR(50)';
END^

EXECUTE BLOCK AS
BEGIN
  -- Property rows of a warehouse; sirano keeps the order of the card's grid.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DEPOOZELLIK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_depoozellik (
      depokod  VARCHAR(50) NOT NULL,
      sirano   INTEGER NOT NULL,
      veri     VARCHAR(50),
      unvan    VARCHAR(50),
      CONSTRAINT pk_sss_kr_depoozellik PRIMARY KEY (depokod, sirano))';
  -- Kinds of goods a warehouse holds (kind codes).
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_DEPOCINSLERI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_depocinsleri (
      depokod  VARCHAR(50) NOT NULL,
      cinskod  VARCHAR(50) NOT NULL,
      CONSTRAINT pk_sss_pr_depocinsleri PRIMARY KEY (depokod, cinskod))';
  -- Users warned of a warehouse's critical stock.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_DEPOKRITIK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_depokritik (
      depokod       VARCHAR(50) NOT NULL,
      kullaniciadi  VARCHAR(50) NOT NULL,
      CONSTRAINT pk_sss_pr_depokritik PRIMARY KEY (depokod, kullaniciadi))';
  -- Users who approve transfers into a warehouse.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_DEPONAKIL')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_deponakil (
      depokod       VARCHAR(50) NOT NULL,
      kullaniciadi  VARCHAR(50) NOT NULL,
      CONSTRAINT pk_sss_pr_deponakil PRIMARY KEY (depokod, kullaniciadi))';
  -- Negative-stock warning warehouses, one list for the company.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_UYARIDEPOLARI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_uyaridepolari (
      depokod  VARCHAR(50) NOT NULL,
      CONSTRAINT pk_sss_pr_uyaridepolari PRIMARY KEY (depokod))';
  -- Critical (minimum) quantity of a stock card in a warehouse; only levels above 0 are kept.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_KRITIK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_kritik (
      cinskod  VARCHAR(50),
      stokkod  VARCHAR(50) NOT NULL,
      depokod  VARCHAR(50) NOT NULL,
      miktar   DOUBLE PRECISION,
      CONSTRAINT pk_sss_pr_kritik PRIMARY KEY (stokkod, depokod))';
END^

SET TERM ; ^
