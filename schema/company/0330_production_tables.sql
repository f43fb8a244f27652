-- The production tables shared by the production order, the station movements, the waste
-- documents, the cutting documents and the subcontractor cards, and the sales-order columns
-- the production order reads and marks. Other screens create some of these tables with fewer
-- columns: each table is made only when missing and each column added only when missing.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basuretimemri (uretimemrino BIGINT NOT NULL, CONSTRAINT pk_tek_hr_basuretimemri PRIMARY KEY (uretimemrino))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'STOKCINSI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD stokcinsi VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'PLANLANANTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD planlanantarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'PONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD pono VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD silindi INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRI' AND rdb$field_name = 'KAPATMATUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemri ADD kapatmatutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_deturetimemri (uretimemrino BIGINT NOT NULL)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'SIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD siparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'SIPSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD sipsno INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'KAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD kaynakhareketno VARCHAR(15)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'STATUS')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD status INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'TAKIPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD takipno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'TAMAMLANANMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD tamamlananmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'KESIMNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD kesimno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'URUNID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD urunid VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND rdb$field_name = 'KAPATMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD kapatma INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basistasyonhareket (hareketno BIGINT NOT NULL, CONSTRAINT pk_tek_hr_basistasyonhareket PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'STOKCINSI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD stokcinsi VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'ISTASYONNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD istasyonno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'FASONCUKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD fasoncukod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'PLANLANANTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD planlanantarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD silindi INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'FASONONAY')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD fasononay INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'LINK_FATURASISTEMNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD link_faturasistemno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'BASSARF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD bassarf VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_detistasyonhareket (hareketno BIGINT NOT NULL)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'PARTINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD partino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'FIREMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD firemiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'FASONBIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD fasonbirimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kaynakhareketno VARCHAR(15)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'OKAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD okaynakhareketno VARCHAR(15)';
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
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basfirehareket (hareketno BIGINT NOT NULL, CONSTRAINT pk_tek_hr_basfirehareket PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'STOKCINSI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD stokcinsi VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'FASONCUKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD fasoncukod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'LINK_FATURASISTEMNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD link_faturasistemno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD silindi INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_detfirehareket (hareketno BIGINT NOT NULL)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'PARTINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD partino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'KAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD kaynakhareketno VARCHAR(15)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'OKAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD okaynakhareketno VARCHAR(15)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'KOKUENO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD kokueno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'KOKUESIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD kokuesirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'KOKUESIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD kokuesiparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'KOKUEPONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD kokuepono VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'KOKUESIPSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD kokuesipsno INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASKESIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_baskesim (hareketno BIGINT NOT NULL, CONSTRAINT pk_tek_hr_baskesim PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'KUMASKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD kumaskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'BASSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD bassaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'BITSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD bitsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'TOPLAMSURE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD toplamsure VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'PASTSORUMLUSU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD pastsorumlusu VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'PASTYARDIMCISI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD pastyardimcisi VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'PASTALBOYU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD pastalboyu DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'PASTALBOYUOB')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD pastalboyuob INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD aciklama VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'PASTGRAMAJI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD pastgramaji DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'KUMASENI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD kumaseni DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'KUMASENIOB')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD kumaseniob INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'MALGRAMAJI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD malgramaji DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'TAHMINIBIYE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD tahminibiye DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'GARNI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD garni INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'GARNIHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD garnihareketno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASKESIM' AND rdb$field_name = 'DURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_baskesim ADD durum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETKESIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_detkesim (hareketno BIGINT NOT NULL)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'KUMASCI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD kumasci VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'RENK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD renk VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'KAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD kat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'ISADEDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD isadedi DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'TOPLAMADET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD toplamadet DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'TEKGRAMAJ')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD tekgramaj DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'TOPLAMGRAMAJ')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD toplamgramaj DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'BIYELIK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD biyelik DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETKESIM' AND rdb$field_name = 'TOPLAMKESILENKUMAS')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD toplamkesilenkumas DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_PAKETCI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_paketci (paketcikod VARCHAR(50) NOT NULL, CONSTRAINT pk_sss_kr_paketci PRIMARY KEY (paketcikod))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'UNVAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD unvan VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD aktif INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'CALISANSAYISI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD calisansayisi VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'SEMTIL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD semtil VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'RESIMYOLU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD resimyolu VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'ONAY')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD onay INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_PAKETCIOZELLIK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_paketciozellik (paketcikod VARCHAR(50) NOT NULL)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCIOZELLIK' AND rdb$field_name = 'VERI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketciozellik ADD veri VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCIOZELLIK' AND rdb$field_name = 'UNVAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketciozellik ADD unvan VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_PAKETCISTASYON')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_paketcistasyon (paketcikod VARCHAR(50) NOT NULL)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_PR_PAKETCISTASYON' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_pr_paketcistasyon ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_PR_PAKETCISTASYON' AND rdb$field_name = 'ISTASYONKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_pr_paketcistasyon ADD istasyonkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_istasyonsarf (modelkod VARCHAR(50))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'USTOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD ustokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'ISTASYONNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD istasyonno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'KSTOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD kstokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'KMODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD kmodelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_ISTASYONSARF' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_istasyonsarf ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'PONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD pono VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'BASTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD bastarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'BITTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD bittarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'URUNID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD urunid VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'LISTEFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD listefiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BCODE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD bcode DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSEVK' AND rdb$field_name = 'SIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsevk ADD siparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSEVKIADE' AND rdb$field_name = 'SIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsevkiade ADD siparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSEVK' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassevk ADD silindi INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSEVKIADE' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassevkiade ADD silindi INTEGER DEFAULT 0';
END^

-- Named keys on the line numbers and the subcontractor stations, and the readers' indexes.
-- A table that already has a key of the same columns under another name keeps it.
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UQ_DETURETIMEMRI_SIRA') AND NOT EXISTS (
      SELECT 1 FROM rdb$indices i WHERE i.rdb$relation_name = 'TEK_HR_DETURETIMEMRI' AND i.rdb$unique_flag = 1
        AND i.rdb$segment_count = 2
        AND NOT EXISTS (SELECT 1 FROM rdb$index_segments s WHERE s.rdb$index_name = i.rdb$index_name
          AND TRIM(s.rdb$field_name) NOT IN ('URETIMEMRINO', 'SIRANO')))) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_deturetimemri ADD CONSTRAINT uq_deturetimemri_sira UNIQUE (uretimemrino, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UQ_DETISTASYONHAREKET_SIRA') AND NOT EXISTS (
      SELECT 1 FROM rdb$indices i WHERE i.rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND i.rdb$unique_flag = 1
        AND i.rdb$segment_count = 2
        AND NOT EXISTS (SELECT 1 FROM rdb$index_segments s WHERE s.rdb$index_name = i.rdb$index_name
          AND TRIM(s.rdb$field_name) NOT IN ('HAREKETNO', 'SIRANO')))) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD CONSTRAINT uq_detistasyonhareket_sira UNIQUE (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UQ_DETFIREHAREKET_SIRA') AND NOT EXISTS (
      SELECT 1 FROM rdb$indices i WHERE i.rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND i.rdb$unique_flag = 1
        AND i.rdb$segment_count = 2
        AND NOT EXISTS (SELECT 1 FROM rdb$index_segments s WHERE s.rdb$index_name = i.rdb$index_name
          AND TRIM(s.rdb$field_name) NOT IN ('HAREKETNO', 'SIRANO')))) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD CONSTRAINT uq_detfirehareket_sira UNIQUE (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UQ_DETKESIM_SIRA') AND NOT EXISTS (
      SELECT 1 FROM rdb$indices i WHERE i.rdb$relation_name = 'TEK_HR_DETKESIM' AND i.rdb$unique_flag = 1
        AND i.rdb$segment_count = 2
        AND NOT EXISTS (SELECT 1 FROM rdb$index_segments s WHERE s.rdb$index_name = i.rdb$index_name
          AND TRIM(s.rdb$field_name) NOT IN ('HAREKETNO', 'SIRANO')))) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detkesim ADD CONSTRAINT uq_detkesim_sira UNIQUE (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UQ_PAKETCISTASYON') AND NOT EXISTS (
      SELECT 1 FROM rdb$indices i WHERE i.rdb$relation_name = 'SSS_PR_PAKETCISTASYON' AND i.rdb$unique_flag = 1
        AND i.rdb$segment_count = 3
        AND NOT EXISTS (SELECT 1 FROM rdb$index_segments s WHERE s.rdb$index_name = i.rdb$index_name
          AND TRIM(s.rdb$field_name) NOT IN ('PAKETCIKOD', 'CINSKOD', 'ISTASYONKOD')))) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_pr_paketcistasyon ADD CONSTRAINT uq_paketcistasyon UNIQUE (paketcikod, cinskod, istasyonkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETURETIMEMRI_KAYNAK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_deturetimemri_kaynak ON tek_hr_deturetimemri (kaynakhareketno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETISTASYON_OKAYNAK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detistasyon_okaynak ON tek_hr_detistasyonhareket (okaynakhareketno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETISTASYON_KOKUENO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detistasyon_kokueno ON tek_hr_detistasyonhareket (kokueno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETFIRE_OKAYNAK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detfire_okaynak ON tek_hr_detfirehareket (okaynakhareketno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETFIRE_KOKUENO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detfire_kokueno ON tek_hr_detfirehareket (kokueno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASURETIMEMRI_TARIH')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basuretimemri_tarih ON tek_hr_basuretimemri (tarih)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASISTASYON_TARIH')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basistasyon_tarih ON tek_hr_basistasyonhareket (tarih)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASFIRE_TARIH')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basfire_tarih ON tek_hr_basfirehareket (tarih)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASKESIM_TARIH')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baskesim_tarih ON tek_hr_baskesim (tarih)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_PAKETCIOZELLIK_KOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_paketciozellik_kod ON sss_kr_paketciozellik (paketcikod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_ISTASYONSARF_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_istasyonsarf_model ON tek_hr_istasyonsarf (modelkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSATISSIPARIS_DURUM')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsatissiparis_durum ON sss_hr_detsatissiparis (sipdurum)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSATISSIPARIS_SIRA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsatissiparis_sira ON sss_hr_detsatissiparis (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSEVK_SIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsevk_siparis ON sss_hr_detsevk (siparisno, stokkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSEVKIADE_SIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsevkiade_siparis ON sss_hr_detsevkiade (siparisno, stokkod)';
END^

SET TERM ; ^
