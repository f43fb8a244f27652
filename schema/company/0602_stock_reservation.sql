-- Stock reservations of a sales order between a product and a reserve warehouse: the header
-- (numbered with the transfers) and its lines, a line number unique within its reservation.
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_basstokrezerve (
      id               VARCHAR(38),
      hareketno        BIGINT NOT NULL,
      depokod          VARCHAR(30),
      rezervdepokod    VARCHAR(30),
      aciklama         VARCHAR(2000),
      tarih            DATE,
      saat             TIME,
      syskullanici     VARCHAR(50),
      systarih         DATE,
      syssaat          TIME,
      sysupdkullanici  VARCHAR(50),
      sysupdtarih      DATE,
      sysupdsaat       TIME,
      silindi          INTEGER DEFAULT 0,
      deluser          VARCHAR(50),
      deldate          DATE,
      deltime          TIME,
      siparisno        BIGINT DEFAULT 0,
      CONSTRAINT pk_sss_hr_basstokrezerve PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detstokrezerve (
      id         VARCHAR(38),
      hareketno  BIGINT NOT NULL,
      sirano     INTEGER NOT NULL,
      modelkod   VARCHAR(50),
      stokkod    VARCHAR(100),
      miktar     DOUBLE PRECISION DEFAULT 0,
      barkodno   VARCHAR(50),
      CONSTRAINT uq_detstokrezerve_sira UNIQUE (hareketno, sirano))';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSTOKREZERVE_DEPO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basstokrezerve_depo ON sss_hr_basstokrezerve (depokod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSTOKREZERVE_SIPNO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basstokrezerve_sipno ON sss_hr_basstokrezerve (siparisno)';
END^

SET TERM ; ^
