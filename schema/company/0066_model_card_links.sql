-- Tables the model card's save, load and deletion reach that belong to other screens (the
-- marketplaces of a model, the price-list lines), made here when still missing, as their own
-- screens define them.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_MODELPY')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_modelpy (
      modelkod   VARCHAR(50) NOT NULL,
      pazaryeri  VARCHAR(50))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_DETFIYATLISTE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_detfiyatliste (
      listeno      INTEGER NOT NULL,
      kod          VARCHAR(50) NOT NULL,
      stokkod      VARCHAR(50),
      tl1          DOUBLE PRECISION DEFAULT 0,
      tl2          DOUBLE PRECISION DEFAULT 0,
      usd          DOUBLE PRECISION DEFAULT 0,
      eur          DOUBLE PRECISION DEFAULT 0,
      gbp          DOUBLE PRECISION DEFAULT 0,
      kdvoran      DOUBLE PRECISION DEFAULT 0,
      iskontooran  DOUBLE PRECISION DEFAULT 0,
      unvan        VARCHAR(100),
      birimfiyat1  DOUBLE PRECISION DEFAULT 0,
      birimfiyat2  DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_sss_pr_detfiyatliste PRIMARY KEY (listeno, kod))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_SSS_KR_MODELPY_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_sss_kr_modelpy_model ON sss_kr_modelpy (modelkod)';
END^

SET TERM ; ^
