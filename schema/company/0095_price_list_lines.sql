-- Price-list lines are read by code across all lists (per-product price entry, model and
-- stock card deletion), so the code gets an index of its own. The header and line tables
-- themselves come from earlier scripts with every column the price-list screens use.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_SSS_PR_DETFIYATLISTE_KOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_sss_pr_detfiyatliste_kod ON sss_pr_detfiyatliste (kod)';
END^

SET TERM ; ^
