-- The documents the main menu's warnings read that later work owns: the cheque bordro
-- header and its position rows, the station movement header (and the open quantities of
-- its lines) and the waste movement. Made only when missing,
-- with the columns read here. (No PSQL variables: the driver would take ":name" for a
-- statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  -- Cheque bordro headers of every cheque type.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_BASCEK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_bascek (
      id               VARCHAR(38),
      bordrono         INTEGER NOT NULL,
      cektip           INTEGER DEFAULT 0,
      geldigikartno    VARCHAR(50),
      gittigikartno    VARCHAR(50),
      tarih            DATE,
      dtarih           DATE,
      parabirimi       VARCHAR(5),
      aciklama         VARCHAR(300),
      silindi          INTEGER DEFAULT 0,
      syskullanici     VARCHAR(50),
      systarih         DATE,
      CONSTRAINT pk_om_hr_bascek PRIMARY KEY (bordrono))';
  -- One position row per cheque and bordro; sondurum 1 is the cheque''s current place.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_detcekgiris (
      id             VARCHAR(38),
      bordrono       INTEGER NOT NULL,
      sirano         INTEGER NOT NULL,
      belgeno        VARCHAR(10),
      cekno          VARCHAR(10),
      vade           DATE,
      tutar          DOUBLE PRECISION DEFAULT 0,
      kesideci       VARCHAR(100),
      sonyerno       VARCHAR(20),
      sonyerhesapno  VARCHAR(50),
      sondurum       INTEGER DEFAULT 1,
      CONSTRAINT pk_om_hr_detcekgiris PRIMARY KEY (bordrono, sirano))';
  -- Station movements (headers; the lines are tek_hr_detistasyonhareket).
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basistasyonhareket (
      id                   VARCHAR(38),
      hareketno            BIGINT NOT NULL,
      tarih                DATE,
      istasyonkod          VARCHAR(50),
      fasoncukod           VARCHAR(50),
      carino               VARCHAR(50),
      planlanantarih       DATE,
      aciklama             VARCHAR(300),
      link_faturasistemno  BIGINT DEFAULT 0,
      silindi              INTEGER DEFAULT 0,
      syskullanici         VARCHAR(50),
      systarih             DATE,
      CONSTRAINT pk_tek_hr_basistasyonhareket PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'BMIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD bmiktar DOUBLE PRECISION DEFAULT 0';
  -- Waste movements of the stations.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basfirehareket (
      id                   VARCHAR(38),
      hareketno            BIGINT NOT NULL,
      tarih                DATE,
      istasyonkod          VARCHAR(50),
      carino               VARCHAR(50),
      aciklama             VARCHAR(300),
      link_faturasistemno  BIGINT DEFAULT 0,
      silindi              INTEGER DEFAULT 0,
      syskullanici         VARCHAR(50),
      systarih             DATE,
      CONSTRAINT pk_tek_hr_basfirehareket PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_detfirehareket (
      hareketno  BIGINT NOT NULL,
      sirano     INTEGER NOT NULL,
      stokkod    VARCHAR(100),
      miktar     DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_tek_hr_detfirehareket PRIMARY KEY (hareketno, sirano))';
END^

SET TERM ; ^
