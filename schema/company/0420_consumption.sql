-- Consumption centres, the material needs kept with a sales order, and what a consumption
-- slip needs of production: the station consumption table, the station movement's link to
-- its slip and the production reservations. The production tables belong to other screens:
-- each is made or extended here only where it is still missing. `sarfno` on a reservation
-- line names the slip whose save closed it, so that deleting the slip reopens only those.
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_SARFMERKEZI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_sarfmerkezi (sarfmerkezikod VARCHAR(50) NOT NULL, unvan VARCHAR(200), tarih DATE, saat TIME, aktif INTEGER DEFAULT 1, syskullanici VARCHAR(50), systarih DATE, syssaat TIME, CONSTRAINT pk_sss_kr_sarfmerkezi PRIMARY KEY (sarfmerkezikod))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_SATISSIPARISMALZ')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_satissiparismalz (siparisno BIGINT NOT NULL, modelkod VARCHAR(150), mevcut DOUBLE PRECISION DEFAULT 0, hammadde VARCHAR(50), hmevcut DOUBLE PRECISION DEFAULT 0, ihtiyac DOUBLE PRECISION DEFAULT 0, birimfiyat DOUBLE PRECISION DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_istasyonsarf (ustokkod VARCHAR(100), istasyonno VARCHAR(50), kstokkod VARCHAR(100), miktar DOUBLE PRECISION DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basistasyonhareket (hareketno BIGINT NOT NULL, silindi INTEGER DEFAULT 0, CONSTRAINT pk_tek_hr_basistasyonhareket PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_basstokrezerveuretim (hareketno BIGINT NOT NULL, siparisno BIGINT DEFAULT 0, CONSTRAINT pk_sss_hr_basstokrezerveuretim PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detstokrezerveuretim (hareketno BIGINT NOT NULL, stokkod VARCHAR(100), miktar DOUBLE PRECISION DEFAULT 0, aktif INTEGER DEFAULT 0)';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'USTOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD ustokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'ISTASYONNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD istasyonno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'KSTOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD kstokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'BASSARF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD bassarf VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'ISTASYONNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD istasyonno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD aktif INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM' AND rdb$field_name = 'SARFNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detstokrezerveuretim ADD sarfno BIGINT';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_PR_SATISSIPARISMALZ_SIP')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_pr_satissiparismalz_sip ON sss_pr_satissiparismalz (siparisno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_ISTASYONSARF_USTOK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_istasyonsarf_ustok ON tek_hr_istasyonsarf (ustokkod, istasyonno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASISTASYONHAREKET_SARF')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basistasyonhareket_sarf ON tek_hr_basistasyonhareket (bassarf)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSTOKREZERVE_SARF')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detstokrezerve_sarf ON sss_hr_detstokrezerveuretim (sarfno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSTOKREZERVE_SIP')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basstokrezerve_sip ON sss_hr_basstokrezerveuretim (siparisno)';
END^

SET TERM ; ^
