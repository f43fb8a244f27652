-- Purchase orders' rates and sales-order link; purchase offers: the header and line columns of the
-- offer screen; the sales offers' lines as the
-- offer selection reads them; the sales order lines' currency, which the order limit converts.
-- Other screen families may add some of them first.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'OZELSARTLAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD ozelsartlar VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SIP_DURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD sip_durum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'YETKILI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD yetkili VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'TELEFON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD telefon VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF' AND rdb$field_name = 'EPOSTA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmateklif ADD eposta VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD barkodno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'KDVORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD kdvoran INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF' AND rdb$field_name = 'GUID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmateklif ADD guid VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD carino VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SATISSIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD satissiparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD aktif INTEGER DEFAULT 0';
END^

SET TERM ; ^

-- The order and the offer selection address offer lines by (hareketno, sirano).
CREATE INDEX ix_detsatinalmateklif_no ON sss_hr_detsatinalmateklif (hareketno, sirano);
