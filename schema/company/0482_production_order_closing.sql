-- Closings of production orders per order and model: the approval's rows in their order
-- (`sirano`), the first-station quantity and the estimate shown when closing.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRIKAPATMA')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_hr_basuretimemrikapatma (
      kokueno            BIGINT NOT NULL,
      modelkod           VARCHAR(50) NOT NULL,
      hareketno          BIGINT,
      tarih              TIMESTAMP,
      istasyon           VARCHAR(50),
      fasoncu            VARCHAR(50),
      pb                 VARCHAR(10),
      dpb                VARCHAR(10),
      miktar             DOUBLE PRECISION DEFAULT 0,
      bmiktar            DOUBLE PRECISION DEFAULT 0,
      bf                 DOUBLE PRECISION DEFAULT 0,
      tutar              DOUBLE PRECISION DEFAULT 0,
      ilkadet            DOUBLE PRECISION DEFAULT 0,
      kapatmaonmaltutar  DOUBLE PRECISION DEFAULT 0,
      mstip              VARCHAR(50))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASURETIMEMRIKAPATMA'
      AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basuretimemrikapatma ADD sirano INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_UEKAPATMA_KOKUENO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_uekapatma_kokueno ON tek_hr_basuretimemrikapatma (kokueno, modelkod)';
END^

SET TERM ; ^
