-- The sales order and the sales offer: the columns their screens write that the earlier
-- scripts did not make, the line GUID (`guid`: the lines' `id` is a generated key here) and
-- the indexes of the order states and of the offer lines an order took over.
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'OZELSARTLAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD ozelsartlar VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SIP_DURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD sip_durum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'YETKILI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD yetkili VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'TELEFON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD telefon VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'EPOSTA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD eposta VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'BASTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD bastarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'BITTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD bittarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'TEKLIFNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD teklifno VARCHAR(20) DEFAULT ''0''';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'SATINALMASIPARIS')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD satinalmasiparis INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'PONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD pono VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'VADE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD vade INTEGER DEFAULT 0';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'GUID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD guid VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD barkodno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'KDVORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD kdvoran INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'URUNID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD urunid VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'TEKHNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD tekhno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'TEKSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD teksno INTEGER DEFAULT 0';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'OZELSARTLAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD ozelsartlar VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SIP_DURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD sip_durum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'YETKILI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD yetkili VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'TELEFON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD telefon VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF' AND rdb$field_name = 'EPOSTA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatisteklif ADD eposta VARCHAR(100)';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'GUID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD guid VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD barkodno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'KDVORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD kdvoran INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF' AND rdb$field_name = 'TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD toptutar DOUBLE PRECISION DEFAULT 0';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSATISSIPARIS_DURUM')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassatissiparis_durum ON sss_hr_bassatissiparis (sip_durum)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSATISTEKLIF_DURUM')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassatisteklif_durum ON sss_hr_bassatisteklif (sip_durum)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSATISSIPARIS_TEK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsatissiparis_tek ON sss_hr_detsatissiparis (tekhno, teksno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSATISTEKLIF_NO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsatisteklif_no ON sss_hr_detsatisteklif (hareketno, sirano)';
END^

SET TERM ; ^
