-- Barcodes: the lines of the assortment templates, the assortment barcodes of a model's
-- colours and the serial barcodes of a stock card in one series. A colour and template,
-- or a stock code and series, has one barcode; a barcode names one row.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_ASORTIBARKODVERI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_asortibarkodveri (
      kalipkod  VARCHAR(10) NOT NULL,
      sira      INTEGER,
      beden     VARCHAR(10),
      adet      INTEGER DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_ASORTIBARKODVERI_KALIP')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_asortibarkodveri_kalip ON sss_kr_asortibarkodveri (kalipkod)';

  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_STOKASORTI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_stokasorti (
      modelkod      VARCHAR(50)  NOT NULL,
      renk          VARCHAR(50)  NOT NULL,
      asortikod     VARCHAR(200) NOT NULL,
      asortibarkod  VARCHAR(50),
      CONSTRAINT pk_sss_kr_stokasorti PRIMARY KEY (modelkod, renk, asortikod))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UX_STOKASORTI_BARKOD')) THEN
    EXECUTE STATEMENT 'CREATE UNIQUE INDEX ux_stokasorti_barkod ON sss_kr_stokasorti (asortibarkod)';

  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_SERIBARKOD')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_seribarkod (
      cinskod   VARCHAR(50),
      modelkod  VARCHAR(50),
      stokkod   VARCHAR(50) NOT NULL,
      seri      VARCHAR(10) NOT NULL,
      barkod    VARCHAR(50),
      CONSTRAINT pk_sss_kr_seribarkod PRIMARY KEY (stokkod, seri))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'UX_SERIBARKOD_BARKOD')) THEN
    EXECUTE STATEMENT 'CREATE UNIQUE INDEX ux_seribarkod_barkod ON sss_kr_seribarkod (barkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_SERIBARKOD_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_seribarkod_model ON sss_kr_seribarkod (cinskod, modelkod)';
END^

SET TERM ; ^
