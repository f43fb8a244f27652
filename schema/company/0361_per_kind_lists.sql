-- The per-kind lists of the sewing instructions: the sizes of a kind in their order, its
-- variant names and its measurement points. No key: a form rewrites the rows of all kinds.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_BEDENOLCULERI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_bedenolculeri (
      sirano   INTEGER,
      cinskod  VARCHAR(50),
      unvan    VARCHAR(100))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_VARYANTLAR')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_varyantlar (
      sirano   INTEGER,
      cinskod  VARCHAR(50),
      unvan    VARCHAR(100))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_OLCUBIRIMLERI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_olcubirimleri (
      cinskod  VARCHAR(50),
      unvan    VARCHAR(100))';
END^

SET TERM ; ^
