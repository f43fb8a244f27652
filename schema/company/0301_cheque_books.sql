-- The company's own cheque books: the issue document lists the books of its cheque account
-- and moves a book's last issued number on. Made only when missing; each column added only
-- when missing (the cheque-book screen extends the table later).

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_PR_CEKKARNE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_pr_cekkarne (
      karneno  VARCHAR(5) NOT NULL,
      CONSTRAINT pk_om_pr_cekkarne PRIMARY KEY (karneno))';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'UNVAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD unvan VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'BK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD bk VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'SK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD sk VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'HESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD hesapno VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'KESIDECI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD kesideci VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'BAGLIHESAP')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD baglihesap VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'ILKCEKNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD ilkcekno VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'CEKDEFTERADEDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD cekdefteradedi INTEGER DEFAULT 10';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'AKTIFCEKNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD aktifcekno VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_PR_CEKKARNE' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_pr_cekkarne ADD aktif INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_PR_CEKKARNE_BAGLI')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_om_pr_cekkarne_bagli ON om_pr_cekkarne (baglihesap)';
END^

SET TERM ; ^
