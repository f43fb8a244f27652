-- The cheque bordros of every kind: the header and position-row columns the documents
-- write, the exit rows of the moving bordros, their indexes and counters. The tables may
-- have been made minimal by earlier scripts (or by another part of the program at the same
-- time): each table and column is added only when missing. (No PSQL variables: the driver
-- would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_BASCEK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_bascek (
      bordrono       BIGINT NOT NULL,
      cektip         INTEGER DEFAULT 0,
      tarih          DATE,
      geldigikartno  VARCHAR(50),
      gittigikartno  VARCHAR(50),
      parabirimi     VARCHAR(5),
      silindi        INTEGER DEFAULT 0,
      CONSTRAINT pk_om_hr_bascek PRIMARY KEY (bordrono))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_detcekgiris (
      bordrono  BIGINT NOT NULL,
      sirano    INTEGER NOT NULL,
      vade      DATE,
      tutar     DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_om_hr_detcekgiris PRIMARY KEY (bordrono, sirano))';
  -- one row per cheque that a moving bordro took out of its source place
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETCEKCIKIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_detcekcikis (
      id        VARCHAR(38),
      bordrono  BIGINT NOT NULL,
      belgeno   VARCHAR(10) NOT NULL,
      cari_pb   VARCHAR(5),
      cari_kur  DOUBLE PRECISION DEFAULT 0)';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'DTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD dtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'DSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD dsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KARSILIKSIZ')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD karsiliksiz VARCHAR(1) DEFAULT ''0''';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'HT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD ht INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'SHN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD shn BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'FLG_DEVIR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD flg_devir INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'DRM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD drm VARCHAR(1)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'LINK_ONMHSFISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD link_onmhsfisno VARCHAR(50) DEFAULT ''0''';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASCEK' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_bascek ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'BELGENO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD belgeno VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CEKNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cekno VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'BK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD bk VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'SK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD sk VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'KESIDECI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD kesideci VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CEKHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cekhesapno VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_PB')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_pb VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'SONYERNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD sonyerno VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'SONYERHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD sonyerhesapno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'SONBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD sonbordrono BIGINT';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'LINK_CARIHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD link_carihareketno VARCHAR(50) DEFAULT ''0''';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'SONLINK_CARIHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD sonlink_carihareketno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'ILKYERHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD ilkyerhesapno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'OBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD obordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'SONDURUM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD sondurum INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'KARNENO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD karneno VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'FLGKURFARKIBITTI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD flgkurfarkibitti INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR7')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur7 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR8')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur8 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARI_KUR9')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cari_kur9 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CIROBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cirobordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'NAKILBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD nakilbordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'IADEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD iadebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'KASABORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD kasabordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'BANKAYAVERMEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD bankayavermebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'BANKATAHSILBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD bankatahsilbordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'BANKAIADEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD bankaiadebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'CARIIADEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD cariiadebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKGIRIS' AND rdb$field_name = 'BANKAODEMEBORDRONO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekgiris ADD bankaodemebordrono BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKCIKIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekcikis ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKCIKIS' AND rdb$field_name = 'CARI_PB')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekcikis ADD cari_pb VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETCEKCIKIS' AND rdb$field_name = 'CARI_KUR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detcekcikis ADD cari_kur DOUBLE PRECISION DEFAULT 0';
END^

-- Readers find a bordro's rows by number, a cheque by its document number and the cheques
-- of a place by its account; a document number is once per bordro.
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UX_DETCEKGIRIS_BORDRO_BELGE')) THEN
    EXECUTE STATEMENT 'CREATE UNIQUE INDEX ux_detcekgiris_bordro_belge ON om_hr_detcekgiris (bordrono, belgeno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETCEKGIRIS_BELGENO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detcekgiris_belgeno ON om_hr_detcekgiris (belgeno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETCEKGIRIS_YER_DURUM')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detcekgiris_yer_durum ON om_hr_detcekgiris (sonyerhesapno, sondurum)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETCEKCIKIS_BORDRO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detcekcikis_bordro ON om_hr_detcekcikis (bordrono)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_HR_BASCEK_TIP')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_om_hr_bascek_tip ON om_hr_bascek (cektip, silindi)';
END^

SET TERM ; ^

-- the bordro, received-cheque and own-cheque counters
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'BordroNo', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'BordroNo');
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'M_BelgeNo', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'M_BelgeNo');
INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'K_BelgeNo', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'K_BelgeNo');
