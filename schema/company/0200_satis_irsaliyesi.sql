-- The sales despatch: its access log, the indexes of its navigation and look-ups, the order
-- columns it reads and updates, the invoice columns that tell whether it is invoiced, and
-- the collection tables it sums (only what is missing: the collection screens of their own
-- make or extend the same tables).

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  -- one row per save and deletion of a despatch; the store terminal writes it too
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'WHOIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE whois (
      tur        VARCHAR(20),
      hareketno  BIGINT,
      tarih      DATE,
      saat       TIME,
      kullanici  VARCHAR(50),
      miktar     DOUBLE PRECISION DEFAULT 0,
      tutar      DOUBLE PRECISION DEFAULT 0)';

  -- sales orders: what the despatch checks, delivers and picks up
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD carino VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'VADE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD vade INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD barkodno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'SIPDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD sipdurum INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'KDVORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD kdvoran DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'TEKHNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD tekhno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'TEKSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD teksno INTEGER DEFAULT 0';

  -- invoices made from despatches name them in originidler ("77,78,")
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINTABLO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD origintablo VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINIDLER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD originidler VARCHAR(8000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD silindi INTEGER DEFAULT 0 NOT NULL';

  -- collections taken against a sale (ht 1, shn = the despatch number)
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_BASKKODEME')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_baskkodeme (
      islemno     VARCHAR(30) NOT NULL,
      tarih       DATE,
      parabirimi  VARCHAR(5),
      ht          INTEGER DEFAULT 0,
      shn         BIGINT DEFAULT -1,
      CONSTRAINT pk_om_hr_baskkodeme PRIMARY KEY (islemno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASKKODEME' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_baskkodeme ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_BASHAVALETAHSIL')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_bashavaletahsil (
      hareketno   BIGINT NOT NULL,
      tarih       DATE,
      parabirimi  VARCHAR(5),
      ht          INTEGER DEFAULT 0,
      shn         BIGINT DEFAULT -1,
      silindi     INTEGER DEFAULT 0 NOT NULL,
      CONSTRAINT pk_om_hr_bashavaletahsil PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASHAVALETAHSIL' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bashavaletahsil ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETHAVALETAHSIL')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_dethavaletahsil (
      pk         BIGINT GENERATED BY DEFAULT AS IDENTITY,
      hareketno  BIGINT NOT NULL,
      sirano     INTEGER,
      tutar      DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_om_hr_dethavaletahsil PRIMARY KEY (pk))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_BASSENET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_bassenet (
      bordrono    BIGINT NOT NULL,
      tarih       DATE,
      parabirimi  VARCHAR(5),
      ht          INTEGER DEFAULT 0,
      shn         BIGINT DEFAULT 0,
      silindi     INTEGER DEFAULT 0 NOT NULL,
      CONSTRAINT pk_om_hr_bassenet PRIMARY KEY (bordrono))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'HT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD ht INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SHN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD shn BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD tarih DATE';
END^

-- indexes, each only when missing (the collection screens may make the same ones)
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_WHOIS_HAREKETNO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_whois_hareketno ON whois (hareketno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSEVK_MAGAZA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassevk_magaza ON sss_hr_bassevk (magaza_kod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSEVK_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassevk_carino ON sss_hr_bassevk (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSEVK_SIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsevk_siparis ON sss_hr_detsevk (siparisno, stokkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSATISSIPARIS_SIRA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsatissiparis_sira ON sss_hr_detsatissiparis (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASFATURA_ORIGIN')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basfatura_origin ON om_hr_basfatura (origintablo, tip)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASKASATAHSIL_SHN')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baskasatahsil_shn ON om_hr_baskasatahsil (shn)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASKKODEME_SHN')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baskkodeme_shn ON om_hr_baskkodeme (shn)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASCEK_SHN')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bascek_shn ON om_hr_bascek (shn)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSENET_SHN')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassenet_shn ON om_hr_bassenet (shn)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASHAVALETAHSIL_SHN')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bashavaletahsil_shn ON om_hr_bashavaletahsil (shn)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETHAVALETAHSIL_HNO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_dethavaletahsil_hno ON om_hr_dethavaletahsil (hareketno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSENETGIRIS_BORDRO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsenetgiris_bordro ON om_hr_detsenetgiris (bordrono)';
END^

SET TERM ; ^
