-- Price lists: the header and line tables may come from earlier scripts; only what is
-- missing is made here. Per-product price entry and model deletion read lines by code
-- across all lists, so the code gets an index of its own.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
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
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_PR_BASFIYATLISTE' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_pr_basfiyatliste ADD parabirimi VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_PR_BASFIYATLISTE' AND rdb$field_name = 'BASTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_pr_basfiyatliste ADD bastarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_PR_BASFIYATLISTE' AND rdb$field_name = 'BITTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_pr_basfiyatliste ADD bittarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_SSS_PR_DETFIYATLISTE_KOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_sss_pr_detfiyatliste_kod ON sss_pr_detfiyatliste (kod)';
END^

SET TERM ; ^
