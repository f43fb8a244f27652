-- The record rights list price lists by number and title; the price-list screens add
-- their other columns in their own scripts, so only a missing table is made here.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_BASFIYATLISTE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_basfiyatliste (
      listeno   INTEGER NOT NULL,
      aciklama  VARCHAR(200),
      CONSTRAINT pk_sss_pr_basfiyatliste PRIMARY KEY (listeno))';
END^

SET TERM ; ^
