-- Purchase orders: the columns the goods receipt's order link reads and writes, and the rest
-- of the order screens' columns, added where the earlier minimal tables lack them. The lines'
-- `id` stays the table's own key.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'OZELSARTLAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD ozelsartlar VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'BASTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD bastarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'BITTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD bittarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SSHNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD sshno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'YETKILI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD yetkili VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'TELEFON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD telefon VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'EPOSTA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD eposta VARCHAR(100)';

  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD barkodno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'KDVORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD kdvoran INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'TEKHNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD tekhno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'TEKSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD teksno INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'SMODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD smodelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'PARTINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD partino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'BCODE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD bcode DOUBLE PRECISION DEFAULT 0';
END^

SET TERM ; ^

-- The order-line lookup and the receipt's bookings address lines by (hareketno, sirano).
CREATE INDEX ix_detsatinalmasip_no ON sss_hr_detsatinalmasiparis (hareketno, sirano);
CREATE INDEX ix_detmalgiris_siparis ON sss_hr_detmalgiris (siparisno, stokkod);
CREATE INDEX ix_detalisiade_siparis ON sss_hr_detalisiade (siparisno, stokkod);
