-- Tables the label printing reads that belong to other screens (the washing-instruction
-- templates, the production-order lines), made here when still missing, as their own
-- screens define them.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'URT_KR_KALIPYIKAMATAL')) THEN
    EXECUTE STATEMENT 'CREATE TABLE urt_kr_kalipyikamatal (
      kalipkod      VARCHAR(25) NOT NULL,
      unvan         VARCHAR(50),
      cinskod       VARCHAR(50),
      simge         VARCHAR(20),
      systarih      DATE,
      syssaat       TIME,
      syskullanici  VARCHAR(50),
      CONSTRAINT pk_urt_kr_kalipyikamatal PRIMARY KEY (kalipkod))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_DETURETIMEMRI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_deturetimemri (
      id                VARCHAR(40),
      uretimemrino      INTEGER NOT NULL,
      sirano            INTEGER,
      modelkod          VARCHAR(50),
      stokkod           VARCHAR(100),
      miktar            DOUBLE PRECISION DEFAULT 0,
      bmiktar           DOUBLE PRECISION DEFAULT 0,
      siparisno         INTEGER DEFAULT 0,
      sipsno            INTEGER,
      kaynakhareketno   VARCHAR(15),
      status            INTEGER DEFAULT 0,
      takipno           VARCHAR(30),
      tamamlananmiktar  DOUBLE PRECISION DEFAULT 0,
      kesimno           INTEGER,
      urunid            VARCHAR(50),
      kapatma           INTEGER)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETURETIMEMRI_NO_STOK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_deturetimemri_no_stok ON tek_hr_deturetimemri (uretimemrino, stokkod)';
END^

SET TERM ; ^
