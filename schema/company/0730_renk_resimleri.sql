-- The marketplace pictures of a model's colours: one row per model and colour, six picture
-- paths each. Also the stock cards' other barcode indexed: the card transfer checks every
-- barcode it gives against the barcodes and other barcodes here.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_RENKPY')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_renkpy (
      modelkod VARCHAR(50) NOT NULL,
      renk VARCHAR(50) DEFAULT '''' NOT NULL,
      resim1 VARCHAR(500),
      resim2 VARCHAR(500),
      resim3 VARCHAR(500),
      resim4 VARCHAR(500),
      resim5 VARCHAR(500),
      resim6 VARCHAR(500),
      CONSTRAINT pk_sss_kr_renkpy PRIMARY KEY (modelkod, renk))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_SSS_KR_STOKKART_ALTBARKOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_sss_kr_stokkart_altbarkod ON sss_kr_stokkart (alternatifbarkod)';
END^

SET TERM ; ^
