-- Quality controls of received goods: one header per control with its quality barcode, one
-- line per measured element. Both are inserted by position, so the column order is the format.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASKALITEKONTROL')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_baskalitekontrol (
      id         BIGINT NOT NULL,
      kalipkod   VARCHAR(50),
      tabloadi   VARCHAR(50),
      hareketno  BIGINT,
      siparisno  BIGINT,
      kod        VARCHAR(50),
      barkodno   VARCHAR(50),
      tarih      DATE,
      carino     VARCHAR(200),
      miktar     DOUBLE PRECISION DEFAULT 0,
      systarih   DATE,
      sysuser    VARCHAR(50),
      CONSTRAINT pk_sss_hr_baskalitekontrol PRIMARY KEY (id))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETKALITEKONTROL')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detkalitekontrol (
      id             BIGINT NOT NULL,
      unsur          VARCHAR(50),
      deger          INTEGER DEFAULT 0,
      default_deger  INTEGER DEFAULT 0,
      birim          VARCHAR(20),
      zorunlu        INTEGER DEFAULT 0,
      default_min    INTEGER DEFAULT 0,
      default_max    INTEGER DEFAULT 0,
      gecti          INTEGER DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASKALITEKONTROL_KALEM')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baskalitekontrol_kalem ON sss_hr_baskalitekontrol (hareketno, kod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASKALITEKONTROL_BARKOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baskalitekontrol_barkod ON sss_hr_baskalitekontrol (barkodno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETKALITEKONTROL_ID')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detkalitekontrol_id ON sss_hr_detkalitekontrol (id)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETKESIM_HAREKETNO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detkesim_hareketno ON tek_hr_detkesim (hareketno)';
  IF (NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'KaliteKontrol')) THEN
    INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KaliteKontrol', 0, '');
END^

SET TERM ; ^
