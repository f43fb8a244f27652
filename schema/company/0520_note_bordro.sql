-- The promissory-note bordros of every kind: the header, the position rows (with the columns
-- of the note movements) and the exit rows, their indexes and counters. Earlier scripts made
-- minimal versions of the header and position tables (the position rows with a numeric
-- identity key and a numeric ledger link); the position rows carry their bordro's GUID as
-- `id` and the ledger link as text like the cheques' rows. Each table and column is added
-- only when missing. (No PSQL variables: the driver would take ":name" for a parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_BASSENET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_bassenet (
      bordrono  BIGINT NOT NULL,
      silindi   INTEGER DEFAULT 0,
      CONSTRAINT pk_om_hr_bassenet PRIMARY KEY (bordrono))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_detsenetgiris (
      bordrono  BIGINT NOT NULL)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETSENETCIKIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_detsenetcikis (
      bordrono  BIGINT NOT NULL,
      belgeno   VARCHAR(10) NOT NULL)';
END^

-- the numeric identity key of the position rows gives way to the bordro's GUID
EXECUTE BLOCK AS
BEGIN
  IF (EXISTS (SELECT 1 FROM rdb$relation_constraints WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS'
              AND rdb$constraint_type = 'PRIMARY KEY' AND rdb$constraint_name = 'PK_OM_HR_DETSENETGIRIS')
      AND EXISTS (SELECT 1 FROM rdb$relation_fields rf JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
                  WHERE rf.rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rf.rdb$field_name = 'ID'
                  AND f.rdb$field_type <> 37)) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris DROP CONSTRAINT pk_om_hr_detsenetgiris';
END^

EXECUTE BLOCK AS
BEGIN
  IF (EXISTS (SELECT 1 FROM rdb$relation_fields rf JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
              WHERE rf.rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rf.rdb$field_name = 'ID'
              AND f.rdb$field_type <> 37)) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris DROP id';
  IF (EXISTS (SELECT 1 FROM rdb$relation_fields rf JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
              WHERE rf.rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rf.rdb$field_name = 'LINK_CARIHAREKETNO'
              AND f.rdb$field_type <> 37)) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ALTER COLUMN link_carihareketno TYPE VARCHAR(50)';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SENETTIP')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD senettip INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'GELDIGIKARTNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD geldigikartno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'GITTIGIKARTNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD gittigikartno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'DTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD dtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'DSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD dsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KARSILIKSIZ')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD karsiliksiz VARCHAR(1) DEFAULT ''0''';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'HT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD ht INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SHN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD shn BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'FLG_DEVIR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD flg_devir INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'DRM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD drm VARCHAR(1)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'LINK_ONMHSFISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD link_onmhsfisno VARCHAR(50) DEFAULT ''0''';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASSENET' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bassenet ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'BELGENO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD belgeno VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'SENETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD senetno VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'VADE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD vade DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'KESIDECI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD kesideci VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'CARI_PB')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD cari_pb VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'CARI_KUR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD cari_kur DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'SONYERNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD sonyerno VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'SONYERHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD sonyerhesapno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'SONBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD sonbordrono BIGINT';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'LINK_CARIHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD link_carihareketno VARCHAR(50) DEFAULT ''0''';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'SONLINK_CARIHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD sonlink_carihareketno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'ILKYERHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD ilkyerhesapno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'OBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD obordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'SONDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD sondurum INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'CIROBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD cirobordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'NAKILBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD nakilbordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'IADEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD iadebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'KASABORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD kasabordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'BANKAYAVERMEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD bankayavermebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'BANKATAHSILBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD bankatahsilbordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'BANKAIADEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD bankaiadebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'CARIIADEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD cariiadebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETGIRIS' AND rdb$field_name = 'BANKAODEMEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetgiris ADD bankaodemebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETCIKIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetcikis ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETCIKIS' AND rdb$field_name = 'CARI_PB')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetcikis ADD cari_pb VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETSENETCIKIS' AND rdb$field_name = 'CARI_KUR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detsenetcikis ADD cari_kur DOUBLE PRECISION DEFAULT 0';
END^

-- Readers find a bordro's rows by number, a note by its document number and the notes of a
-- place by its account; a document number is once per bordro.
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UX_DETSENETGIRIS_BORDRO_BELGE')) THEN
    EXECUTE STATEMENT 'CREATE UNIQUE INDEX ux_detsenetgiris_bordro_belge ON om_hr_detsenetgiris (bordrono, belgeno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSENETGIRIS_BELGENO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsenetgiris_belgeno ON om_hr_detsenetgiris (belgeno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSENETGIRIS_YER_DURUM')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsenetgiris_yer_durum ON om_hr_detsenetgiris (sonyerhesapno, sondurum)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSENETCIKIS_BORDRO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsenetcikis_bordro ON om_hr_detsenetcikis (bordrono)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_HR_BASSENET_TIP')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_om_hr_bassenet_tip ON om_hr_bassenet (senettip, silindi)';
END^

SET TERM ; ^

-- the bordro, received-note and own-note counters
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'SenetBordroNo', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'SenetBordroNo');
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'M_SenetBelgeNo', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'M_SenetBelgeNo');
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'K_SenetBelgeNo', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'K_SenetBelgeNo');
