-- The account card: the columns of the card that om_kr_mskart lacks, the lists it offers
-- (cities and representatives only where missing; their screens add the rest), the
-- customer-relations tables, and what the card's offer and order lists read of documents
-- that later screens own.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'YETKILI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD yetkili VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TELNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD telno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'FAXNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD faxno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ADRES')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD adres VARCHAR(500)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SEMT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD semt VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TESLIMATADRES')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD teslimatadres VARCHAR(500)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TESLIMATSEMT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD teslimatsemt VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TESLIMATIL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD teslimatil VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TESLIMATULKE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD teslimatulke VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'VERGIDAIRE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD vergidaire VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'WEBADRESI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD webadresi VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ISKONTOORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD iskontooran DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'MUSTERITEMSILCISI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD musteritemsilcisi VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'KARSILIKSIZLIMITI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD karsiliksizlimiti DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TOPLAMLIMIT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD toplamlimit DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SATISVADEGUN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD satisvadegun INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD aktif INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TEL2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD tel2 VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'CEP')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD cep VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ODEMEADSOYAD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD odemeadsoyad VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ODEMETCNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD odemetcno VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ODEMEIBANNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD odemeibanno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ODEMEBANKAADI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD odemebankaadi VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ODEMESUBEKODU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD odemesubekodu VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ODEMEHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD odemehesapno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD aciklama VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ISKONTOORAN2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD iskontooran2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ISKONTOORAN3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD iskontooran3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ISKONTOORAN4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD iskontooran4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'RESIMYOLU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD resimyolu VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'HESAPACILISTARIHI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD hesapacilistarihi DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'KURFARKI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD kurfarki INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'FIRMASAHIBI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD firmasahibi VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ORTAKLAR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD ortaklar1 VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ORTAKLAR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD ortaklar2 VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ORTAKLAR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD ortaklar3 VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ORTAKLIKYAPISI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD ortaklikyapisi VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SIRKETYAPISI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD sirketyapisi VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SIRKETKURULUSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD sirketkurulustarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ADETLIMIT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD adetlimit DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'SATISTEMSILCISI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD satistemsilcisi VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'FACEBOOK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD facebook VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'INSTAGRAM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD instagram VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'TWITTER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD twitter VARCHAR(100)';

  -- Cities (the name the card lists, the plate number the stock map reads) and representatives.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_ILTANIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_iltanim (
      id     INTEGER GENERATED BY DEFAULT AS IDENTITY,
      adi    VARCHAR(100),
      plaka  INTEGER,
      CONSTRAINT pk_sss_kr_iltanim PRIMARY KEY (id))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_KR_MUSTERITEMSILCI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_kr_musteritemsilci (
      id     INTEGER GENERATED BY DEFAULT AS IDENTITY,
      unvan  VARCHAR(200),
      CONSTRAINT pk_om_kr_musteritemsilci PRIMARY KEY (id))';

  -- Sales and purchase offers: what the card's offer list reads.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSATISTEKLIF')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_bassatisteklif (
      hareketno   BIGINT NOT NULL,
      carino      VARCHAR(30),
      tarih       DATE,
      parabirimi  VARCHAR(5),
      silindi     INTEGER DEFAULT 0,
      CONSTRAINT pk_sss_hr_bassatisteklif PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSATISTEKLIF')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detsatisteklif (
      id         BIGINT GENERATED BY DEFAULT AS IDENTITY,
      hareketno  BIGINT NOT NULL,
      miktar     DOUBLE PRECISION DEFAULT 0,
      tutar      DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_sss_hr_detsatisteklif PRIMARY KEY (id))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSATINALMATEKLIF')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_bassatinalmateklif (
      hareketno   BIGINT NOT NULL,
      carino      VARCHAR(30),
      tarih       DATE,
      parabirimi  VARCHAR(5),
      silindi     INTEGER DEFAULT 0,
      CONSTRAINT pk_sss_hr_bassatinalmateklif PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSATINALMATEKLIF')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detsatinalmateklif (
      id         BIGINT GENERATED BY DEFAULT AS IDENTITY,
      hareketno  BIGINT NOT NULL,
      miktar     DOUBLE PRECISION DEFAULT 0,
      tutar      DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_sss_hr_detsatinalmateklif PRIMARY KEY (id))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatissiparis ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATISSIPARIS' AND rdb$field_name = 'TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD miktar DOUBLE PRECISION DEFAULT 0';
END^

SET TERM ; ^

-- Customer relations: the two structure lists are global; the other rows belong to one
-- account by class and bare card number; id is the row's number within the account.
CREATE TABLE crm_kr_ortaklikyapi (
  id     INTEGER NOT NULL,
  unvan  VARCHAR(100),
  CONSTRAINT pk_crm_kr_ortaklikyapi PRIMARY KEY (id)
);
CREATE TABLE crm_kr_sirketyapi (
  id     INTEGER NOT NULL,
  unvan  VARCHAR(100),
  CONSTRAINT pk_crm_kr_sirketyapi PRIMARY KEY (id)
);
CREATE TABLE crm_kr_mskart (
  kebir         VARCHAR(3) NOT NULL,
  kartno        VARCHAR(30) NOT NULL,
  firmaunvan    VARCHAR(100) NOT NULL,
  dogumtarih    DATE,
  evlilikdurum  INTEGER DEFAULT 0,
  evliliktarih  DATE,
  adres         VARCHAR(500),
  CONSTRAINT pk_crm_kr_mskart PRIMARY KEY (kebir, kartno, firmaunvan)
);
CREATE TABLE crm_kr_msortak (
  kebir         VARCHAR(3) NOT NULL,
  kartno        VARCHAR(30) NOT NULL,
  ortakunvan    VARCHAR(100) NOT NULL,
  dogumtarih    DATE,
  evlilikdurum  INTEGER DEFAULT 0,
  evliliktarih  DATE,
  adres         VARCHAR(500),
  CONSTRAINT pk_crm_kr_msortak PRIMARY KEY (kebir, kartno, ortakunvan)
);
CREATE TABLE crm_kr_magazadetay (
  kebir      VARCHAR(3) NOT NULL,
  kartno     VARCHAR(30) NOT NULL,
  id         INTEGER NOT NULL,
  metrekare  INTEGER,
  tarzi      VARCHAR(100),
  personel   INTEGER,
  aciklama   VARCHAR(100),
  marka      VARCHAR(100),
  CONSTRAINT pk_crm_kr_magazadetay PRIMARY KEY (kebir, kartno, id)
);
CREATE TABLE crm_kr_calisilanfirma (
  kebir   VARCHAR(3) NOT NULL,
  kartno  VARCHAR(30) NOT NULL,
  id      INTEGER NOT NULL,
  unvan   VARCHAR(100),
  CONSTRAINT pk_crm_kr_calisilanfirma PRIMARY KEY (kebir, kartno, id)
);
CREATE TABLE crm_kr_distributor (
  kebir   VARCHAR(3) NOT NULL,
  kartno  VARCHAR(30) NOT NULL,
  id      INTEGER NOT NULL,
  unvan   VARCHAR(100),
  CONSTRAINT pk_crm_kr_distributor PRIMARY KEY (kebir, kartno, id)
);
CREATE TABLE crm_kr_varliklar (
  kebir   VARCHAR(3) NOT NULL,
  kartno  VARCHAR(30) NOT NULL,
  id      INTEGER NOT NULL,
  unvan   VARCHAR(100),
  tur     VARCHAR(50),
  adet    INTEGER DEFAULT 0,
  deger   DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_crm_kr_varliklar PRIMARY KEY (kebir, kartno, id)
);

-- The chart of a card reads its sub-account by number.
CREATE INDEX ix_om_kr_mskart_onmhshesapno ON om_kr_mskart (onmhshesapno);
